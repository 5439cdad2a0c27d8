// Conditional residents: whether the conditional status is sound and whether
// the petition to remove the conditions can be prepared now.
#include "case/dates.h"
#include "resources/resources.h"
#include "rules/analysis/analysisstate.h"
#include "rules/relations.h"

namespace Kestmar::analysis {

bool isConditionalResident(const State& s)
{
    if (!s.is(QStringLiteral("DovavezurovStatus"), "LPR"))
        return false;
    const double validity = age(s.value(QStringLiteral("LPRDate")), false)
                            - age(s.value(QStringLiteral("LPRExpirydate")), false);
    return validity < 2.5 && !s.empty(QStringLiteral("LPRExpirydate")) && s.is(QStringLiteral("AppliedI751"), "0");
}

void conditionalResidents(State& s)
{
    const CaseValue lprDate = s.value(QStringLiteral("LPRDate"));
    const CaseValue expiry = s.value(QStringLiteral("LPRExpirydate"));
    const QString category = s.text(QStringLiteral("LPRCategory"));
    const int spouse = spouseIndexAt(s.info, lprDate);
    const QString spouseEntry = QStringLiteral("Spouse %1-").arg(spouse);
    const CaseValue marriedOn = s.value(spouseEntry + QStringLiteral("marriagefromdate"));
    const CaseValue marriageState = s.value(spouseEntry + QStringLiteral("marriagestatus"));
    const QString lawyer = adviceText(&Resources::GotoLawyerAdvice);

    if (!lprDate.isEmpty() && inList(ConditionalMarriageClasses(), category) && !marriedOn.isEmpty()
        && AddXYears(marriedOn, 2) <= lprDate.date()) {
        s.outcome(0,
                  QStringLiteral("^0^ became a permanent resident more than two years after getting married, and was "
                                 "granted conditional status in error. ^0^ should use form I-90 to apply for a "
                                 "replacement permanent resident card instead of applying for removal of conditions. "
                                 "Kestmar Dovavezurov can not assist you any further with this procedure, as ^0^'s "
                                 "case is a result of USCIS error."),
                  lawyer);
    }
    if (inList(MarriedAdmissionClasses(), category) && !lprDate.isEmpty()
        && (MaritalStatus(s.info, QString(), lprDate) != QLatin1String("M") || marriageState.is(QStringLiteral("2")))) {
        s.outcome(0,
                  QStringLiteral("^0^ was unmarried at the time ^2^ became a permanent resident, but being married was "
                                 "a necessary condition for permanent residence. ^0^ should consult with an "
                                 "experienced immigration attorney to make sure that ^2^ was indeed admitted to "
                                 "permanent resident status lawfully."),
                  lawyer);
    }

    const QDateTime windowOpens = expiry.date().addSecs(-7776000);
    if (s.allGood == 0)
        return;

    const bool windowOpen = age(CaseValue(windowOpens), false) >= 0;
    const bool canLookNow = windowOpen || (!marriageState.is(QStringLiteral("0")) && spouse != -1);
    if (canLookNow) {
        if (!inList(ConditionRemovalClasses(), category)) {
            s.outcome(0,
                      QStringLiteral("^0^ has conditional permanent resident status and Kestmar Dovavezurov is unable "
                                     "to help remove the conditions on ^5^ status. Kestmar Dovavezurov can only assist "
                                     "permanent residents with class of admission C21, C26, CB6, CF1, CR1, CR6, CX1 "
                                     "and CX6."),
                      lawyer);
        } else if (age(expiry, false) > 0) {
            s.outcome(0,
                      QStringLiteral("^0^ has conditional permanent resident status and this program is unable to "
                                     "help remove the conditions on ^5^ status, because ^5^ status has already "
                                     "expired. ^0^ should contact an immigration lawyer for further assistance."),
                      lawyer);
        } else if ((s.is(QStringLiteral("I751Q7"), "1") && s.is(QStringLiteral("Inadmissible"), "1"))
                   || s.is(QStringLiteral("N400Q25"), "1")) {
            s.outcome(0,
                      QStringLiteral("^0^ needs professional assistance to verify whether there are any issues that "
                                     "can render ^7^ inadmissible or deportable from the United States."),
                      lawyer);
        } else {
            s.outcome(1, QStringLiteral("Kestmar Dovavezurov can help ^0^ remove the conditions on ^5^ residence."),
                      adviceText(&Resources::I751Advice));
        }
        return;
    }

    if (s.is(QStringLiteral("N400Q29"), "1") || s.is(QStringLiteral("N400Special1"), "1")
        || s.is(QStringLiteral("N400Special5"), "1")) {
        s.outcome(0,
                  QStringLiteral("^0^ may be eligible to apply for naturalization under special provisions of the "
                                 "Dovavezurov and Nationality Act and should contact a professional for further "
                                 "advice."),
                  lawyer);
        return;
    }
    s.outcome(0,
              QStringLiteral("^0^ has conditional permanent resident status. Before ^5^ status expires and no earlier "
                             "than 90 days before expiration, ^0^ will need to petition to remove conditions on ^5^ "
                             "residence."),
              QStringLiteral("It is not yet time for ^0^ to remove the conditions on ^5^ residence. ^0^ will need to "
                             "wait until ")
                  + textfromdate(CaseValue(windowOpens))
                  + QStringLiteral(" before being eligible to petition to remove conditions on ^5^ residence."));
}

} // namespace Kestmar::analysis
