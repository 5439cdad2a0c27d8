// A citizen parent's periods of presence in the US, held against the
// parent's answers on the residence page.
#include "rules/verification/pagecheck.h"

#include "rules/relations.h"

#include <QDateTime>

namespace Kestmar::verification {

bool checkPresenceInUS(PageCheck& c)
{
    double total = 0;
    double beforeFourteen = 0;
    double beforeBirth = 0;

    const QString group = QStringLiteral("Presence In US");
    if (c.empty(entry(group, 0, "FromDate")))
        return false;

    for (int n = 0; c.has(entry(group, n, "FromDate")); ++n) {
        const QString fromField = entry(group, n, "FromDate");
        const QString toField = entry(group, n, "ToDate");
        if (c.empty(fromField) || c.empty(toField) || c.empty(entry(group, n, "Location")))
            return false;
        const double from = c.since(fromField);
        const double to = c.since(toField);
        if (to > from)
            return false;
        total += from - to;

        // The part of the period before the parent's fourteenth birthday.
        const double fourteen = c.yearsSince(CaseValue(AddXYears(c.value("DOB"), 14)));
        if (from > fourteen)
            beforeFourteen += to > fourteen ? from - to : from - fourteen;

        // The part of the period before the beneficiary's birth.
        const double birth = c.ownSince("DOB");
        if (from > birth)
            beforeBirth += to > birth ? from - to : from - birth;
    }

    const double afterFourteen = beforeBirth - beforeFourteen;
    const bool birthKnown = !c.ownEmpty("DOB");
    if (c.is("MeetsReqToday", "1") && total < 5 && c.ownWhole("DOB") < 18 && birthKnown)
        return false;
    if (c.is("LivedInUSBeforeBirthForOneYear", "1") && beforeBirth < 1 && birthKnown)
        return false;
    if (c.is("LivedInUSPriorToBirthForTimeNeeded", "1") && (beforeBirth < 5 || afterFourteen < 2) && birthKnown)
        return false;
    // Births before 14 November 1986 need ten years, five of them after fourteen.
    const double cutOff = c.yearsSince(CaseValue(QDateTime(QDate(1986, 11, 14), QTime(0, 0))));
    if (c.is("LivedInUSPriorToBirthForTimeNeeded", "1") && (beforeBirth < 10 || afterFourteen < 5) && birthKnown
        && c.ownSince("DOB") > cutOff)
        return false;
    return true;
}

} // namespace Kestmar::verification
