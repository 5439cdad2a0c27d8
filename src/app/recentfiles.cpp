#include "app/recentfiles.h"

#include "case/prefs.h"

#include <QFileInfo>

namespace Kestmar {

namespace {
QString keyFor(int index)
{
    return QStringLiteral("RecentFile ") + QString::number(index);
}

QString normalised(const QString& filePath)
{
    return QFileInfo(filePath).absoluteFilePath();
}
} // namespace

void addtorecent(const QString& filePath)
{
    RecentFiles::instance().add(filePath);
}

RecentFiles& RecentFiles::instance()
{
    static RecentFiles* files = new RecentFiles; // lives for the whole run
    return *files;
}

void RecentFiles::add(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    const QString path = normalised(filePath);
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > MaxEntries)
        files_.removeLast();
    storeInPrefs();
    emit changed();
}

void RecentFiles::remove(const QString& filePath)
{
    if (files_.removeAll(normalised(filePath)) == 0)
        return;
    storeInPrefs();
    emit changed();
}

void RecentFiles::clear()
{
    files_.clear();
    emit changed();
}

void RecentFiles::loadFromPrefs()
{
    files_.clear();
    const Dictionary& prefs = kprefs();
    for (int i = 0; i < MaxEntries; ++i) {
        const QString path = prefs.Value(keyFor(i)).text();
        if (!path.isEmpty() && !files_.contains(normalised(path)))
            files_.append(normalised(path));
    }
    emit changed();
}

void RecentFiles::storeInPrefs() const
{
    Dictionary& prefs = kprefs();
    for (int i = 0; prefs.HasKey(keyFor(i)) || i < MaxEntries; ++i)
        prefs.Remove(keyFor(i));
    for (int i = 0; i < files_.size(); ++i)
        prefs.SetValue(keyFor(i), files_.at(i));
}

} // namespace Kestmar
