// Preference relatives: the category, the visa-bulletin cut-off date and the
// waiting period of each relative who can petition in a preference category.
#include "case/clock.h"
#include "case/dates.h"
#include "rules/analysis/analysisstate.h"
#include "rules/analysis/vbdate.h"
#include "rules/relations.h"

#include <cmath>

namespace Kestmar::analysis {

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Years from the date to now, rounded to a tenth and written without a
// trailing ".0" ("6.5", "3").
QString waitingYears(const QDateTime& cutoff)
{
    const double years = static_cast<double>(cutoff.msecsTo(now())) / 1000.0 / 31556926.0;
    const double tenths = std::floor(years * 10.0 + 0.5);
    return QString::number(tenths / 10.0, 'g', 15);
}

struct CategoryRow {
    const char* relation;
    const char* bulletin;
    int section; // 0: none
};

// The first row of the category table that matches, or none.
const CategoryRow* categoryRow(const QString& category, const QString& relative)
{
    static const CategoryRow first{
        " is a US citizen parent, so this petition falls under the 1st preference category. At the moment, "
        "petitions filed before ",
        " are processed for the 1st preference category, so there is a waiting period of about ", 0};
    static const CategoryRow spouse2A{
        " is a permanent resident spouse, so this petition falls under preference category 2A. At the moment, "
        "petitions filed before ",
        " are processed for preference category 2A, so there is a waiting period of about ", 14};
    static const CategoryRow parent2A{
        " is a permanent resident parent, so this petition falls under preference category 2A. At the moment, "
        "petitions filed before ",
        " are processed for preference category 2A, so there is a waiting period of about ", 14};
    static const CategoryRow parent2B{
        " is a permanent resident parent, so this petition falls under preference category 2B. At the moment, "
        "petitions filed before ",
        " are processed for preference category 2B, so there is a waiting period of about ", 14};
    static const CategoryRow third{
        " is a US citizen parent, so this petition falls under the 3rd preference category. At the moment, "
        "petitions filed before ",
        " are processed for the 3rd preference category, so there is a waiting period of about ", 0};
    static const CategoryRow fourth{
        " is a US citizen sibling, so this petition falls under the 4th preference category. At the moment, "
        "petitions filed before ",
        " are processed for the 4th preference category, so there is a waiting period of about ", 0};

    if (same(category, "1st"))
        return &first;
    if (same(category, "2A"))
        return same(relative, "Spouse 0") ? &spouse2A : &parent2A;
    if (same(category, "2B"))
        return &parent2B;
    if (same(category, "3rd"))
        return &third;
    if (same(category, "4th"))
        return &fourth;
    return nullptr;
}

} // namespace

void preferenceRelative(State& s, const QString& record)
{
    const QStringList fields = record.split(QLatin1Char(','));
    const QString p = fields.value(0);
    const QString category = fields.value(1);
    const bool attorney = same(fields.value(5), "true");
    const QString first = s.text(p + QStringLiteral("-firstName"));

    QString& arg = s.prefRelArgument;
    arg += par() + QStringLiteral(" * \\b ") + first + QLatin1Char(' ') + s.text(p + QStringLiteral("-LastName"))
           + QStringLiteral(" \\b0 ");

    if (s.is(p + QStringLiteral("-EverFiledPetition"), "1") || s.is(p + QStringLiteral("-EverFiledPetition"), "2")) {
        const QString cutoff = textfromdate(CaseValue(VBDate(s.info, category, s.prefs)));
        arg += par2() + QStringLiteral("\\b ^0^ can not immigrate based on the relationship with ") + first
               + QStringLiteral(" until ^5^ priority date becomes current. At the moment, petitions filed before ")
               + cutoff + QStringLiteral(" are processed and ^0^'s petition was filed on ")
               + textfromdate(s.value(p + QStringLiteral("-DatePetFiled"))) + QStringLiteral(". \\b0 ");
    } else if (attorney) {
        arg += par2()
               + QStringLiteral("\\b Kestmar Dovavezurov is unable to help ^0^ immigrate based on the relationship "
                                "with ")
               + first
               + QStringLiteral(". You should contact an experienced immigration attorney for further assistance. "
                                "\\b0 ");
    } else {
        s.eligiblePrefPets.append(record);
        s.keep(12);
        if (s.eligiblePrefPets.size() >= 2)
            s.keep(13);
        if ((same(p, "father") || same(p, "mother")) && MaritalStatus(s.info, QString()) != QLatin1String("M"))
            s.keep(15);
        if (const CategoryRow* row = categoryRow(category, p)) {
            const QDateTime cutoff = VBDate(s.info, category, s.prefs);
            arg += par2() + QStringLiteral("\\b ") + first + QString::fromLatin1(row->relation)
                   + textfromdate(CaseValue(cutoff)) + QString::fromLatin1(row->bulletin) + waitingYears(cutoff)
                   + QStringLiteral(" years. \\b0 ");
            if (row->section)
                s.keep(row->section);
        }
    }
    arg += par();
}

} // namespace Kestmar::analysis
