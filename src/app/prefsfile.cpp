#include "app/prefsfile.h"

#include "app/filetypes.h"
#include "app/msgbox.h"
#include "case/casefile.h"
#include "case/kestmar.h"
#include "case/prefs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Kestmar {

namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString prefsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void setPrefsFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString prefsFilePath()
{
    return QDir(prefsFolder())
        .filePath(QStringLiteral("Kestmar Dovavezurov Preferences")
                  + FileTypes::KestmarDovavezurovFile().extensions);
}

Dictionary defaultPrefs()
{
    Dictionary prefs;
    prefs.SetValue(QStringLiteral("DocType"), QStringLiteral("US Dovavezurov Prefs"));
    prefs.SetValue(QStringLiteral("showlicense"), QStringLiteral("1"));
    return prefs;
}

int loadprefs()
{
    Dictionary& prefs = kprefs();
    prefs.Clear();
    QDir().mkpath(prefsFolder());
    const QString path = prefsFilePath();

    if (!QFileInfo::exists(path)) {
        prefs = defaultPrefs();
        kerror = 0;
        saveprefs();
        return 0;
    }

    std::optional<Dictionary> read = readfile(path);
    const int error = kerror;
    if (read)
        prefs = *read;
    // Whatever could be read stays; what is missing gets its default.
    const Dictionary defaults = defaultPrefs();
    for (const QString& key : defaults.Keys()) {
        if (!prefs.HasKey(key))
            prefs.SetValue(key, defaults.Value(key));
    }
    kerror = error;
    return error;
}

void saveprefs()
{
    if (!QFileInfo(prefsFolder()).isDir())
        return;
    if (writefile(prefsFilePath(), kprefs()) != 0) {
        MessageInfo desc;
        desc.message = QStringLiteral("Preferences could not be saved due to an error.");
        desc.icon = MsgIcon::Caution;
        ShowMessage(desc);
    }
}

void mergeVisaBulletinDefaults()
{
    // Cut-off dates of the January 2011 visa bulletin.
    static const struct {
        const char* key;
        int y, m, d;
    } dates[] = {
        {"all_1st_201101", 2005, 1, 1},   {"all_2a_201101", 2008, 1, 1},
        {"all_2b_201101", 2003, 4, 15},   {"all_3rd_201101", 2001, 1, 1},
        {"all_4th_201101", 2002, 1, 1},   {"domr_2b_201101", 2002, 3, 1},
        {"mex_1st_201101", 1993, 1, 8},   {"mex_2a_201101", 2005, 4, 1},
        {"mex_2b_201101", 1992, 6, 22},   {"mex_3rd_201101", 1992, 10, 22},
        {"mex_4th_201101", 1995, 12, 22}, {"phil_1st_201101", 1994, 6, 1},
        {"phil_2b_201101", 1999, 5, 15},  {"phil_3rd_201101", 1991, 10, 22},
        {"phil_4th_201101", 1988, 1, 1},
    };
    Dictionary& prefs = kprefs();
    for (const auto& entry : dates)
        prefs.SetValue(QString::fromLatin1(entry.key), QDate(entry.y, entry.m, entry.d));
}

} // namespace Kestmar
