#include "case/fixedstrings.h"

#include <QFontDatabase>
#include <QStringList>

namespace fixedstrings {

namespace {

// True when the family is installed. QFontDatabase lists some families with
// their foundry ("Nimbus Sans [UKWN]") and lists no aliases, so the alias
// "Helvetica" alone proves nothing.
bool installed(const QStringList& families, const QString& family)
{
    for (const QString& f : families)
        if (f.compare(family, Qt::CaseInsensitive) == 0 || f.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive))
            return true;
    return false;
}

QString chooseFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"}) {
        const QString family = QString::fromLatin1(candidate);
        if (installed(families, family))
            return family;
    }
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return general.isEmpty() ? QStringLiteral("Sans Serif") : general;
}

const QString& family()
{
    static const QString chosen = chooseFamily();
    return chosen;
}

} // namespace

QString MainTextFont() { return family(); }
QString SmallTextFont() { return family(); }
int MainTextSize() { return 13; }
int SmallTextSize() { return 11; }

} // namespace fixedstrings
