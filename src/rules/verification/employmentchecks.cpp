// Employment history and the affidavit-of-support pages of a sponsor, a
// joint sponsor, a sponsor's spouse or the beneficiary.
#include "rules/verification/pagecheck.h"

#include "case/clock.h"

#include <QDate>

namespace Kestmar::verification {

bool checkEmploymentInfo(PageCheck& c)
{
    if (c.prefix().isEmpty()) {
        const QString status = c.ownText("DovavezurovStatus");
        if (!same(status, "LPR") && !same(status, "USC") && !same(status, "USN")) {
            c.requireOwn("WillIncomeContinue");
            c.requireOwn("fourtycredits");
        }
    }

    const QString group = QStringLiteral("Previous Employment");
    for (int n = 0; c.has(entry(group, n, "Unique")); ++n) {
        const double from = c.since(entry(group, n, "fromdate"));
        if (from <= 0 || (from > c.since("DOB") && !c.empty("DOB")))
            return false;
        const double to = c.since(entry(group, n, "todate"));
        if (to != 0 && to > from)
            return false;
        c.require({entry(group, n, "employerOrSchool"), entry(group, n, "occupation")});
        if (c.is(entry(group, n, "country"), "USA")
            && !usAddressComplete(c, entry(group, n, "zip"), entry(group, n, "state")))
            return false;
    }
    return true;
}

bool checkAffOfSupportEmployment(PageCheck& c)
{
    c.require("EmpSelfEmpRetOrUnemp");
    if (c.isAny("EmpSelfEmpRetOrUnemp", {"0", "1"}))
        c.require("Occupation");
    if (c.isAny("EmpSelfEmpRetOrUnemp", {"0", "2"}))
        c.require("Employer1");
    const QString tail = c.prefix().right(8);
    if (!same(tail, "Joint 0-") && !same(tail, "Joint 1-"))
        c.require("ActiveDuty");
    return true;
}

bool checkAffOfSupportFinances(PageCheck& c)
{
    if (c.prefix().isEmpty() && !(c.ownWhole("DOB") >= 14 && c.ownIs("WillIncomeContinue", "1")))
        return true;

    c.require({"CurrentIncome", "IncomeIsOnW2", "FiledTaxReturn"});
    if (c.is("FiledTaxReturn", "2")) {
        // The latest tax year counts from April on.
        const QDate day = today();
        const int latest = day.year() - (day.month() <= 3 ? 2 : 1);
        for (int year = latest; year > latest - 3; --year)
            c.require(QStringLiteral("TaxReturnIncomeYear ") + QString::number(year));
    }
    return true;
}

bool checkAffOfSupportHousehold(PageCheck& c)
{
    c.require({"DependentChildren", "OtherDependents", "NumOfPeopleSponsoredBefore"});
    if (!same(c.prefix().left(6), "Spouse"))
        c.require("BenefIsCountedDep");
    return true;
}

} // namespace Kestmar::verification
