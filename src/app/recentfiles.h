#pragma once
// The recent-files list behind File > Open Recent: most recent first, each
// file once, at most ten, kept in the preferences under "RecentFile 0" to
// "RecentFile 9".
#include <QObject>
#include <QStringList>

namespace Kestmar {

// Puts the file at the top of the recent-files menu (moving it there when it
// is already listed). It does not open the file and reports no failure.
void addtorecent(const QString& filePath);

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxEntries = 10;
    static RecentFiles& instance();

    QStringList files() const { return files_; }
    void add(const QString& filePath);
    void remove(const QString& filePath);
    void clear();

    // Reads the list from kprefs(), and writes it back there.
    void loadFromPrefs();
    void storeInPrefs() const;

signals:
    void changed();

private:
    RecentFiles() = default;
    QStringList files_;
};

} // namespace Kestmar
