#include "rules/affidavit.h"

#include "case/dates.h"
#include "case/keyresolver.h"
#include "rules/petitioners.h"
#include "rules/relations.h"
#include "rules/ruleutil.h"

#include <array>

namespace Kestmar {

namespace {

using ruleutil::addSaturating;
using ruleutil::amount;
using ruleutil::wholeAmount;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

QString tf(bool b) { return b ? kTrue : kFalse; }

// The poverty guidelines: base for a household of two and the step for each
// further person, by state and percentage.
struct GuidelineRow {
    const char* state; // nullptr: any other state
    bool use125;
    qint64 base;
    qint64 step;
};
constexpr std::array<GuidelineRow, 6> kGuidelines{{
    {"AK", true, 22762, 5850},
    {"AK", false, 18210, 4680},
    {"HI", true, 20950, 5375},
    {"HI", false, 16760, 4300},
    {nullptr, true, 18212, 4675},
    {nullptr, false, 14570, 3740},
}};

// One way of meeting the threshold: which incomes are counted besides the
// sponsor's own, and which assets. The I-864 rows of the petitioner and of the
// joint sponsor are tried in this order.
struct SufficiencyRow {
    bool spouseIncome, beneficiaryIncome;
    bool sponsorAssets, beneficiaryAssets, spouseAssets;
};
constexpr std::array<SufficiencyRow, 24> kRows{{
    // incomes only
    {false, false, false, false, false},
    {false, true, false, false, false},
    {true, false, false, false, false},
    {true, true, false, false, false},
    // sponsor's income with assets
    {false, false, false, true, false},
    {false, false, true, false, false},
    {false, false, false, false, true},
    {false, false, true, true, false},
    {false, false, true, true, true},
    // with the beneficiary's income
    {false, true, false, true, false},
    {false, true, true, false, false},
    {false, true, false, false, true},
    {false, true, true, true, false},
    {false, true, true, true, true},
    // with the spouse's income
    {true, false, false, true, false},
    {true, false, true, false, false},
    {true, false, false, false, true},
    {true, false, true, true, false},
    {true, false, true, true, true},
    // with both
    {true, true, false, true, false},
    {true, true, true, false, false},
    {true, true, false, false, true},
    {true, true, true, true, false},
    {true, true, true, true, true},
}};

// The resources of one sponsor's household.
struct Household {
    int size = 0;
    bool beneficiaryIncomeAllowed = false;
    QString spousePrefix; // empty: no spouse counted
};

struct Amounts {
    double sponsorIncome = 0, spouseIncome = 0, beneficiaryIncome = 0;
    qint64 sponsorAssets = 0, spouseAssets = 0, beneficiaryAssets = 0;
};

// The three asset answers of a person added up: an empty answer adds nothing.
qint64 assetsOf(const Dictionary& info, const QString& prefix, bool follow)
{
    qint64 sum = 0;
    for (const char* key : {"BankAccounts", "RealEstateHoldings", "Stocks"}) {
        const CaseValue v = keyvalue(info, prefix + QLatin1String(key), follow);
        if (!v.isEmpty())
            sum = addSaturating(sum, wholeAmount(v));
    }
    return sum;
}

Amounts amountsOf(const Dictionary& info, const QString& sponsor, const QString& spouse)
{
    Amounts a;
    a.sponsorIncome = amount(keyvalue(info, sponsor + QStringLiteral("CurrentIncome"), false));
    a.beneficiaryIncome = amount(keyvalue(info, QStringLiteral("CurrentIncome"), false));
    if (!spouse.isEmpty())
        a.spouseIncome = amount(keyvalue(info, spouse + QStringLiteral("CurrentIncome"), true));
    a.sponsorAssets = assetsOf(info, sponsor, false);
    a.beneficiaryAssets = assetsOf(info, QString(), false);
    if (!spouse.isEmpty())
        a.spouseAssets = assetsOf(info, spouse, true);
    return a;
}

bool rowApplies(const SufficiencyRow& row, const Household& h)
{
    return (!row.spouseIncome || !h.spousePrefix.isEmpty()) && (!row.beneficiaryIncome || h.beneficiaryIncomeAllowed);
}

bool rowSuffices(const SufficiencyRow& row, const Amounts& a, qint64 threshold, int multiplier)
{
    double incomes = a.sponsorIncome;
    if (row.spouseIncome)
        incomes += a.spouseIncome;
    if (row.beneficiaryIncome)
        incomes += a.beneficiaryIncome;
    const bool assetRow = row.sponsorAssets || row.beneficiaryAssets || row.spouseAssets;
    if (!assetRow)
        return incomes >= static_cast<double>(threshold);
    qint64 assets = 0;
    if (row.sponsorAssets)
        assets = addSaturating(assets, a.sponsorAssets);
    if (row.beneficiaryAssets)
        assets = addSaturating(assets, a.beneficiaryAssets);
    if (row.spouseAssets)
        assets = addSaturating(assets, a.spouseAssets);
    return static_cast<double>(assets) >= (static_cast<double>(threshold) - incomes) * multiplier;
}

AffidavitResult i864Result(const QString& sponsor, bool atHundred, bool joint, const SufficiencyRow& row)
{
    return AffidavitResult({QStringLiteral("I864"), sponsor, tf(atHundred), tf(joint), tf(row.sponsorAssets),
                            tf(row.spouseIncome), tf(row.spouseAssets), tf(row.beneficiaryIncome),
                            tf(row.beneficiaryAssets)});
}

// The number of fields of a prefix split at "-" (the empty text after a final
// "-" counts as one).
int fieldCount(const QString& prefix) { return static_cast<int>(prefix.count(QLatin1Char('-'))) + 1; }

bool startsWithWord(const QString& prefix, const char* word)
{
    return prefix.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// Adds the three counts of dependents and earlier sponsorships.
int withCounts(const Dictionary& info, const QString& prefix, int size)
{
    for (const char* key : {"DependentChildren", "OtherDependents", "NumOfPeopleSponsoredBefore"}) {
        const CaseValue v = keyvalue(info, prefix + QLatin1String(key), false);
        if (!v.isEmpty())
            size += ruleutil::leadingNumber(v.text());
    }
    return size;
}

// Whether the case holds any answer of the person under the prefix.
bool recorded(const Dictionary& info, const QString& prefix)
{
    const QStringList keys = info.Keys();
    for (const QString& k : keys)
        if (k.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

AffidavitResult nothingSuffices()
{
    return AffidavitResult({QStringLiteral("False"), {}, {}, {}, {}, {}, {}, {}, {}});
}

// The joint sponsor's rows: own household, 125 % only, multiplier 5.
AffidavitResult jointSponsor(const Dictionary& info, const QString& petitioner, const QString& state)
{
    const QString joint = petitioner + QStringLiteral("Joint 0-");
    // Without any answer about a joint sponsor there is nobody to name.
    if (!recorded(info, joint))
        return nothingSuffices();

    const bool incomeContinues = keyvalue(info, QStringLiteral("WillIncomeContinue"), false).is(QStringLiteral("1"));
    const CaseValue spouseMark = keyvalue(info, joint + QStringLiteral("Spouse 0-Unique"), false);
    Household h;
    if (spouseMark.is(QStringLiteral("See elsewhere"))) {
        // The joint sponsor is married to the beneficiary.
        h.size = 2;
        h.beneficiaryIncomeAllowed = incomeContinues;
    } else {
        h.size = spouseMark.isEmpty() ? 2 : 3;
        if (!spouseMark.isEmpty())
            h.spousePrefix = joint + QStringLiteral("Spouse 0-");
        if (keyvalue(info, joint + QStringLiteral("BenefIsCountedDep"), false).is(QStringLiteral("1")))
            h.size -= 1;
        h.beneficiaryIncomeAllowed =
            incomeContinues && keyvalue(info, joint + QStringLiteral("SameHousehold"), false).is(QStringLiteral("1"));
    }
    h.size = withCounts(info, joint, h.size);

    const qint64 threshold = PovertyG(h.size, true, state);
    const Amounts a = amountsOf(info, joint, h.spousePrefix);
    for (const SufficiencyRow& row : kRows)
        if (rowApplies(row, h) && rowSuffices(row, a, threshold, 5))
            return i864Result(joint, false, true, row);
    return nothingSuffices();
}

} // namespace

qint64 PovertyG(int householdSize, bool use125, const QString& state)
{
    for (const GuidelineRow& row : kGuidelines) {
        if (row.use125 != use125)
            continue;
        if (row.state && state.compare(QLatin1String(row.state), Qt::CaseInsensitive) != 0)
            continue;
        const qint64 extra = householdSize > 2 ? householdSize - 2 : 0;
        return row.base + row.step * extra;
    }
    return 0; // not reached: the last two rows take any state
}

AffidavitResult AffOfSupport(const Dictionary& info, const QString& petitioner)
{
    const QString prefix = normalisedPrefix(petitioner);

    // The exemption depends on the beneficiary alone.
    const QString code = affidavitCode(info);
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return AffidavitResult({QStringLiteral("I864W"), prefix, kTrue, {}, {}, {}, {}, {}, {}});

    const QString state =
        keyvalue(info, QStringLiteral("Previous Address 0-country"), false).is(QStringLiteral("USA"))
            ? keyvalue(info, QStringLiteral("Previous Address 0-state"), false).text()
            : keyvalue(info, QStringLiteral("USAddress-state"), false).text();

    const bool spousePetitioner = startsWithWord(prefix, "Spouse") && fieldCount(prefix) == 2;
    const bool parentPetitioner =
        (startsWithWord(prefix, "father") || startsWithWord(prefix, "mother")) && fieldCount(prefix) == 2;
    const bool married = MaritalStatus(info, prefix) == QLatin1String("M");
    const bool incomeContinues = keyvalue(info, QStringLiteral("WillIncomeContinue"), false).is(QStringLiteral("1"));
    const bool sameHousehold = keyvalue(info, prefix + QStringLiteral("SameHousehold"), false).is(QStringLiteral("1"));
    const bool countedDependent =
        keyvalue(info, prefix + QStringLiteral("BenefIsCountedDep"), false).is(QStringLiteral("1"));

    Household h;
    if (married && spousePetitioner) {
        h.size = 2;
        h.beneficiaryIncomeAllowed = incomeContinues;
    } else if (married) {
        h.size = countedDependent ? 2 : 3;
        h.beneficiaryIncomeAllowed = incomeContinues && sameHousehold;
        const QVector<int> spouses = SpouseList(info, prefix);
        if (!spouses.isEmpty())
            h.spousePrefix = prefix + QStringLiteral("Spouse %1-").arg(spouses.last());
    } else {
        h.size = countedDependent ? 1 : 2;
        h.beneficiaryIncomeAllowed = incomeContinues && sameHousehold;
    }
    h.size = withCounts(info, prefix, h.size);

    bool activeDuty = false;
    int multiplier = 5;
    const bool onDuty = keyvalue(info, prefix + QStringLiteral("ActiveDuty"), false).is(QStringLiteral("1"));
    if (spousePetitioner
        || (parentPetitioner && age(keyvalue(info, QStringLiteral("DOB"), false), true) < 21 && !married)) {
        activeDuty = onDuty;
        multiplier = 3;
    }

    const CaseValue employment = keyvalue(info, prefix + QStringLiteral("EmpSelfEmpRetOrUnemp"), false);
    const bool ezRoute = keyvalue(info, prefix + QStringLiteral("IncomeIsOnW2"), false).is(QStringLiteral("1"))
                         && (employment.is(QStringLiteral("0")) || employment.is(QStringLiteral("2")));

    const qint64 at125 = PovertyG(h.size, true, state);
    const qint64 at100 = PovertyG(h.size, false, state);
    const Amounts a = amountsOf(info, prefix, h.spousePrefix);

    if (ezRoute) {
        const qint64 income = wholeAmount(keyvalue(info, prefix + QStringLiteral("CurrentIncome"), false));
        if (income >= at125)
            return AffidavitResult({QStringLiteral("I864EZ"), prefix, kFalse, {}, {}, {}, {}, {}, {}});
        if (activeDuty && income >= at100)
            return AffidavitResult({QStringLiteral("I864EZ"), prefix, kTrue, {}, {}, {}, {}, {}, {}});
    }
    for (const SufficiencyRow& row : kRows) {
        if (!rowApplies(row, h))
            continue;
        if (rowSuffices(row, a, at125, multiplier))
            return i864Result(prefix, false, false, row);
        if (activeDuty && rowSuffices(row, a, at100, multiplier))
            return i864Result(prefix, true, false, row);
    }
    return jointSponsor(info, prefix, state);
}

} // namespace Kestmar
