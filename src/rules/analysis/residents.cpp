// Permanent residents: reasons to see an attorney before applying for
// citizenship, and when the application can be filed.
#include "case/clock.h"
#include "case/dates.h"
#include "case/kestmar.h"
#include "resources/resources.h"
#include "rules/analysis/analysisstate.h"
#include "rules/naturalization.h"
#include "rules/relations.h"

namespace Kestmar::analysis {

namespace {

// The web site of the Selective Service System.
const char* const kSelectiveService = "https://www.sss.gov";

// A trip of a year or more abroad without a reentry permit, begun as a
// permanent resident and over.
bool longTripWithoutPermit(const State& s)
{
    const double sinceResidence = age(s.value(QStringLiteral("LPRDate")), false);
    for (int n = 0;; ++n) {
        const QString trip = QStringLiteral("Trip %1-").arg(n);
        if (s.empty(trip + QStringLiteral("countrylist")))
            return false;
        const CaseValue document = s.value(trip + QStringLiteral("I131orN470"));
        if (document.is(QStringLiteral("0")) || document.is(QStringLiteral("2")))
            continue;
        const double from = age(s.value(trip + QStringLiteral("fromdate")), false);
        const double to = age(s.value(trip + QStringLiteral("todate")), false);
        const double days = (from - to) * 31556926.0 / 86400.0;
        if (sinceResidence >= from && from > 0 && to > 0 && days >= 365)
            return true;
    }
}

} // namespace

void naturalization(State& s)
{
    const QString lawyer = adviceText(&Resources::GotoLawyerAdvice);
    auto attorney = [&](const QString& text) { s.outcome(0, text, lawyer); };
    auto yes = [&](const QString& key) { return s.is(key, "1"); };

    if (longTripWithoutPermit(s))
        attorney(QStringLiteral("^0^ spent more than one year overseas while a permanent resident without being in "
                                "possession of an advance parole document. ^0^ should consult with an experienced "
                                "immigration attorney to make sure that ^2^ did not lose permanent resident status "
                                "during ^5^ trip abroad."));

    const CaseValue lprDate = s.value(QStringLiteral("LPRDate"));
    const QString category = s.text(QStringLiteral("LPRCategory"));
    if (inList(MarriedAdmissionClasses(), category) && !lprDate.isEmpty()) {
        const int spouse = spouseIndexAt(s.info, lprDate);
        if (MaritalStatus(s.info, QString(), lprDate) != QLatin1String("M")
            || s.is(QStringLiteral("Spouse %1-marriagestatus").arg(spouse), "2"))
            attorney(QStringLiteral("^0^ was unmarried at the time ^2^ became a permanent resident, but being married "
                                    "was a necessary condition for permanent residence. ^0^ should consult with an "
                                    "experienced immigration attorney to make sure that ^2^ was indeed admitted to "
                                    "permanent resident status lawfully."));
    } else if (inList(UnmarriedAdmissionClasses(), category) && !lprDate.isEmpty()
               && MaritalStatus(s.info, QString(), lprDate) == QLatin1String("M")) {
        attorney(QStringLiteral("^0^ was married at the time ^2^ became a permanent resident, but being unmarried was "
                                "a necessary condition for permanent residence. ^0^ should consult with an "
                                "experienced immigration attorney to make sure that ^2^ was indeed admitted to "
                                "permanent resident status lawfully."));
    }

    const double years = age(s.value(QStringLiteral("DOB")), true);
    if (years >= 18) {
        if (yes(QStringLiteral("N400Q25")) || yes(QStringLiteral("N400Q26")))
            attorney(QStringLiteral("^0^ has or previously had proceedings pending against ^7^. ^0^ should consult with "
                                    "an experienced immigration attorney to make sure that ^2^ is eligible to be "
                                    "naturalized as a US citizen."));
        if (s.is(QStringLiteral("N400QA"), "0"))
            attorney(QStringLiteral("Based on ^0^'s responses to the questions asked, it appears that ^0^ may not be "
                                    "eligible to be naturalized as a US citizen. ^0^ should consult with an "
                                    "experienced immigration attorney to make sure that ^2^ is eligible to be "
                                    "naturalized as a US citizen."));
        if (yes(QStringLiteral("N400Q30")) || yes(QStringLiteral("N400Q31")) || yes(QStringLiteral("N400Q32")))
            attorney(QStringLiteral("^0^ has a complicated history concerning ^5^ military service. ^0^ should consult "
                                    "with an experienced immigration attorney to make sure that ^2^ is eligible to be "
                                    "naturalized as a US citizen."));
        if (yes(QStringLiteral("N400Q5")))
            attorney(QStringLiteral("^0^ owes taxes that are overdue. ^0^ should first pay ^5^ taxes before applying "
                                    "for citizenship and correct ^5^ responses accordingly or should consult with an "
                                    "experienced immigration attorney to make sure that ^2^ is eligible to be "
                                    "naturalized as a US citizen."));
        if (years < 26 && s.is(QStringLiteral("Gender"), "M") && yes(QStringLiteral("N400Q33"))
            && s.is(QStringLiteral("RegSelServ"), "0"))
            attorney(QStringLiteral("^0^ has not registered with the selective service. ^0^ should first register with "
                                    "selective service at ")
                     + QString::fromLatin1(kSelectiveService)
                     + QStringLiteral(" before applying for citizenship and correct ^5^ responses accordingly or "
                                      "should consult with an experienced immigration attorney to make sure that ^2^ "
                                      "is eligible to be naturalized as a US citizen."));
        bool criminalHistory = false;
        for (int q = 15; q <= 21 && !criminalHistory; ++q)
            criminalHistory = yes(QStringLiteral("N400Q%1").arg(q));
        if (criminalHistory && yes(QStringLiteral("Inadmissible")))
            attorney(QStringLiteral("^0^ needs professional assistance to verify whether there are any issues that can "
                                    "render ^7^ inadmissible or deportable from the United States."));
    }

    const QDateTime moment = now();
    const std::optional<QDateTime> lenient = NaturalizationDate(s.info, true);
    const std::optional<QDateTime> strict = NaturalizationDate(s.info, false);
    s.keep(kIntegerMessage == 1 ? 2 : 1);

    if (s.allGood == 0)
        return;

    auto due = [&](const std::optional<QDateTime>& d) { return !d || *d <= moment; };
    auto written = [](const std::optional<QDateTime>& d) { return d ? textfromdate(CaseValue(*d)) : QString(); };
    const bool lenientDue = due(lenient);
    const bool strictDue = due(strict);
    const bool special = yes(QStringLiteral("N400Q29")) || yes(QStringLiteral("N400Special1"))
                         || yes(QStringLiteral("N400Special5"));

    if (lenientDue && strictDue) {
        s.outcome(1,
                  QStringLiteral("^0^ can apply for US Citizenship today. Kestmar Dovavezurov can assist ^0^ prepare "
                                 "all the necessary paperwork."),
                  adviceText(&Resources::N400Advice));
    } else if (years >= 18 && special) {
        s.outcome(0,
                  QStringLiteral("^0^ may be eligible to apply for naturalization under special provisions of the "
                                 "Dovavezurov and Nationality Act and should contact a professional for further "
                                 "advice.Kestmar Dovavezurov does not cover special naturalization circumstances at "
                                 "this time."),
                  lawyer);
    } else if (lenientDue && !strictDue) {
        s.outcome(1,
                  QStringLiteral("^0^ can apply for US Citizenship today. However, some USCIS offices consider absences "
                                 "over six months to constitute a break in the continuity of residence. ^0^ will need "
                                 "to provide proof that any absences from the US lasting over six months did not "
                                 "break the continuity of ^5^ residence, such as proof that ^2^ maintained bank "
                                 "accounts in the US, a residence in the US, a car in the US or other similar "
                                 "evidence. Without these documents, ^0^ may need to wait until ")
                      + written(strict) + QStringLiteral(" if this application is rejected. ")
                      + QStringLiteral("In any case, Kestmar Dovavezurov can assist you prepare all the necessary "
                                       "paperwork."),
                  adviceText(&Resources::N400Advice));
    } else if ((yes(QStringLiteral("N400Special2")) || yes(QStringLiteral("N400Special3"))
                || yes(QStringLiteral("N400Special4")))
               && age(lprDate, false) > 2.7) {
        s.outcome(0,
                  QStringLiteral("^0^ may be eligible to apply for naturalization under special provisions of the "
                                 "Dovavezurov and Nationality Act and should contact a professional for further "
                                 "advice."),
                  lawyer);
    } else if (!strictDue && lenient == strict) {
        s.outcome(0,
                  QStringLiteral("^0^ is not eligible to apply for citizenship at this time. Provided that all general "
                                 "requirements for citizenship are satisfied, ^0^ will be eligible to apply for "
                                 "citizenship on ")
                      + written(lenient) + QStringLiteral("."),
                  adviceText(&Resources::N400Advice2));
    } else if (!strictDue) {
        s.outcome(0,
                  QStringLiteral("^0^ will have to wait until ") + written(lenient)
                      + QStringLiteral(" to apply for US citizenship. Some USCIS offices consider absences over six "
                                       "months to constitute a break in the continuity of residence. ")
                      + QStringLiteral("^0^ will need to provide proof that any absences from the US lasting over six "
                                       "months did not break the continuity of ^5^ residence, such as proof that ^2^ "
                                       "maintained bank accounts in the US, ")
                      + QStringLiteral("a residence in the US, a car in the US or other similar evidence. Without "
                                       "these documents, ^0^ may need to wait until ")
                      + written(strict) + QStringLiteral(" if the naturalization application is rejected. "),
                  adviceText(&Resources::N400Advice2));
    }
    // The lenient date ahead while the strict one is due decides nothing.
}

} // namespace Kestmar::analysis
