#pragma once
// The affidavit-of-support rules: whether a petitioning relative needs an
// affidavit of support, on which form, who sponsors and which incomes and
// assets have to be counted to reach the poverty-guideline threshold.
#include "case/dictionary.h"

#include <QString>
#include <QStringList>
#include <array>

namespace Kestmar {

// The answer of AffOfSupport: nine texts, compared by readers without regard
// to case.
//   0 form: "I864W" (no affidavit needed), "I864EZ", "I864" or "False" (nobody suffices)
//   1 the sponsor's person prefix (the petitioner's, or it followed by "Joint 0-"); empty for "False"
//   2 "true" when the sponsor met the threshold only at 100 % (active duty), else "false"
//   3 "I864" only: "true" when the joint sponsor sponsors, "false" when the petitioner does
//   4 to 8, "I864" only: "true" when counted: 4 the sponsor's assets, 5 the sponsor's spouse's
//     income, 6 the sponsor's spouse's assets, 7 the beneficiary's income, 8 the beneficiary's assets
// Elements that do not apply are empty.
class AffidavitResult {
public:
    enum Element { Form, Sponsor, ActiveDutyThreshold, JointSponsor, SponsorAssets,
                   SpouseIncome, SpouseAssets, BeneficiaryIncome, BeneficiaryAssets, Size };

    AffidavitResult() = default;
    explicit AffidavitResult(const std::array<QString, Size>& items) : items_(items) {}

    const QString& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
    const QString& form() const { return items_[Form]; }
    const QString& sponsor() const { return items_[Sponsor]; }
    // Element i read as a flag: "true" in any case of letters.
    bool flag(int i) const { return (*this)[i].compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0; }
    QStringList toList() const { return QStringList(items_.begin(), items_.end()); }

    bool operator==(const AffidavitResult& other) const { return items_ == other.items_; }

private:
    std::array<QString, Size> items_;
};

// The poverty-guideline threshold in whole dollars for a household size, at
// 125 % (use125) or 100 %, for a state ("AK" and "HI" have their own rows).
// A household below 2 gets the threshold of 2.
qint64 PovertyG(int householdSize, bool use125, const QString& state);

// The affidavit result for the relative whose answers lie under the person
// prefix petitioner ("father", "father-", "Spouse 0", "mother-Spouse 0", ...).
AffidavitResult AffOfSupport(const Dictionary& info, const QString& petitioner);

} // namespace Kestmar
