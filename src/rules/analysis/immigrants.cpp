// Intending immigrants: two special cases that settle the advice at once,
// then the walk over every relative who could petition.
#include "case/dates.h"
#include "resources/resources.h"
#include "rules/analysis/analysisstate.h"
#include "rules/analysis/vbdate.h"
#include "rules/petitioners.h"

namespace Kestmar::analysis {

namespace {

// The State Department's guidance on children born abroad to a permanent
// resident mother (immigrant travel without a visa).
const char* const kChildOfResidentMotherGuide = "https://fam.state.gov/fam/09FAM/09FAM020102.html";

QString field(const QStringList& fields, int n)
{
    return n >= 1 && n <= fields.size() ? fields.at(n - 1) : QString();
}

bool childOfResidentMother(const State& s)
{
    const CaseValue dob = s.value(QStringLiteral("DOB"));
    return age(dob, true) < 2 && s.is(QStringLiteral("mother-DovavezurovStatus"), "LPR")
           && age(s.value(QStringLiteral("mother-LPRDate")), false) - age(dob, false) > 0;
}

bool pendingAdjustment(const State& s)
{
    return s.is(QStringLiteral("EverAppliedForLPR"), "3") && !s.is(QStringLiteral("DovavezurovStatus"), "ALIEN");
}

} // namespace

void intendingImmigrants(State& s)
{
    if (childOfResidentMother(s)) {
        s.outcome(0,
                  QStringLiteral("There are special provisions for children born abroad to permanent resident "
                                 "mothers. ^0^ should read the FAM at ")
                      + QString::fromLatin1(kChildOfResidentMotherGuide)
                      + QStringLiteral(" for instructions or should contact a professional for furtheradvice."),
                  adviceText(&Resources::GotoLawyerAdvice));
        return;
    }
    if (pendingAdjustment(s)) {
        s.outcome(1, QStringLiteral("^0^ has an application for adjustment of status to permanent resident pending. If "
                                    "^0^ will need to renew ^5^ employment authorization or advance parole document, "
                                    "Kestmar Dovavezurov can prepare an application for a renewed employment "
                                    "authorization and/or advance parole document."));
        return;
    }

    const QStringList records = ListOfPetitioners(s.info);
    s.immRelArgument.clear();
    s.prefRelArgument.clear();
    for (const QString& record : records) {
        const QStringList fields = record.split(QLatin1Char(','));
        const QString p = field(fields, 1);
        const QString category = field(fields, 2);
        const bool immediate = category.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;

        const bool current = !immediate && !category.isEmpty()
                             && age(CaseValue(VBDate(s.info, category, s.prefs)), false)
                                    < age(s.value(p + QStringLiteral("-DatePetFiled")), false) + 1.0
                             && (s.is(p + QStringLiteral("-EverFiledPetition"), "1")
                                 || s.is(p + QStringLiteral("-EverFiledPetition"), "2"));
        if (current) {
            const QString first = s.text(p + QStringLiteral("-firstName"));
            s.prefRelArgument += par() + QStringLiteral(" * \\b ") + first + QLatin1Char(' ')
                                 + s.text(p + QStringLiteral("-LastName")) + QStringLiteral(" \\b0 ") + par2()
                                 + QStringLiteral("\\b Kestmar Dovavezurov is unable to help ^0^ immigrate based on "
                                                  "the relationship with ")
                                 + first
                                 + QStringLiteral(" at this time. A future version of Kestmar Dovavezurov will be "
                                                  "able to cover cases such as these. \\b0 ")
                                 + par();
            s.curPrefPets.append(record);
        } else if (immediate) {
            immediateRelative(s, record);
        } else if (!category.isEmpty()) {
            preferenceRelative(s, record);
        }
    }

    admissibility(s);
    immigrantVerdict(s);
}

} // namespace Kestmar::analysis
