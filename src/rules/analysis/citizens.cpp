// Citizens and nationals: passport and consular-report advice for citizens
// who never documented their status, referrals for everything else.
#include "case/dates.h"
#include "resources/resources.h"
#include "rules/analysis/analysisstate.h"

namespace Kestmar::analysis {

bool citizensAndNationals(State& s)
{
    const bool usc = s.is(QStringLiteral("DovavezurovStatus"), "USC");
    const bool usn = s.is(QStringLiteral("DovavezurovStatus"), "USN");
    const int cit = s.citizenship;
    const CaseValue passport = s.value(QStringLiteral("AppliedForPassport"));
    const QString lawyer = adviceText(&Resources::GotoLawyerAdvice);

    if (usc && cit == 1 && passport.is(QStringLiteral("0")) && age(s.value(QStringLiteral("DOB")), true) < 18
        && !s.is(QStringLiteral("Previous Employment 0-country"), "USA") && s.citizenshipReason == 2) {
        s.outcome(1,
                  QStringLiteral("^0^ is already a US citizen and Kestmar Dovavezurov can prepare a Consular Report "
                                 "of Birth and a US Passport Application to document ^0^'s status."),
                  adviceText(&Resources::DS11Advice));
        s.keep(2);
        s.keep(5);
        return true;
    }
    if (usc && cit == 1 && passport.is(QStringLiteral("0"))) {
        s.outcome(1,
                  QStringLiteral("^0^ is already a US citizen and Kestmar Dovavezurov can prepare a US Passport "
                                 "Application to document ^0^'s status."),
                  adviceText(&Resources::DS11Advice));
        if (s.citizenshipReason == 0) {
            for (int n : {1, 2, 3, 4})
                s.keep(n);
        } else {
            s.keep(s.citizenshipReason);
            s.keep(5);
        }
        return true;
    }
    if (usc && passport.is(QStringLiteral("4"))) {
        s.outcome(0, QStringLiteral("^0^ is already a US citizen and has previously been issued a US passport. This "
                                    "software can only assist non-citizens or US citizens who have not documented "
                                    "their status previously."));
        return true;
    }
    if (usc && !passport.is(QStringLiteral("0"))) {
        s.outcome(0,
                  QStringLiteral("^0^ has unsuccessfully tried to apply for a US passport previously. ^0^ should "
                                 "contact an immigration lawyer for further evaluation of ^5^ case."),
                  lawyer);
        return true;
    }
    if (usc && (cit == 0 || cit == 3)) {
        s.outcome(0, QStringLiteral("^0^ does not appear to be a US citizen. Please go back and correct ^0^'s status."));
        return true;
    }
    if (cit == 2) {
        s.outcome(0,
                  QStringLiteral("^0^'s case is beyond what this software can do and ^0^ will need professional "
                                 "advice to establish whether there is a possible claim to US citizenship."),
                  lawyer);
        return true;
    }
    if (cit == 3) {
        s.outcome(0,
                  QStringLiteral("^0^ can get naturalized as a US citizen through INA 322, using form N-600K. At "
                                 "present, Kestmar Dovavezurov does not support this function, although we plan to "
                                 "support it in the immediate future."),
                  lawyer);
        return true;
    }
    if (!usc && cit == 1) {
        s.outcome(0, QStringLiteral("^0^ is a US citizen already. Please go back and correct ^0^'s status."));
        return true;
    }
    if (usn) {
        s.outcome(0,
                  QStringLiteral("^0^ is a US National already. At present, this software does not handle "
                                 "non-citizen US Nationals."),
                  lawyer);
        return true;
    }
    return false;
}

} // namespace Kestmar::analysis
