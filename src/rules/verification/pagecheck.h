#pragma once
// The frame every page check runs in: the record, the person prefix of the
// page's row and the list of keys the page requires. A page check reads
// answers through it, appends required keys and returns false for an answer
// that fails the page at once (the later steps and the presence check then do
// not run). Checks only read the record.
//
// Every date of one check is measured from the moment the check began, so two
// answers on the same day always compare equal, however long the check runs.
#include "case/dictionary.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace Kestmar::verification {

class PageCheck {
public:
    PageCheck(const Dictionary& info, const QString& prefix);

    const Dictionary& info() const { return info_; }
    const QString& prefix() const { return prefix_; }
    const QStringList& required() const { return required_; }

    // The person's key: the prefix followed by the field.
    QString key(const QString& field) const { return prefix_ + field; }

    // Answers of the person (prefix + field), read without following
    // "see elsewhere"; the text form is empty for a missing answer.
    CaseValue value(const QString& field) const;
    QString text(const QString& field) const { return value(field).text(); }
    bool empty(const QString& field) const { return text(field).isEmpty(); }
    bool is(const QString& field, const QString& literal) const;
    bool isAny(const QString& field, std::initializer_list<const char*> literals) const;
    int length(const QString& field) const { return int(text(field).size()); }
    // Whether the record holds the person's key (the probe of a list walk).
    bool has(const QString& field) const { return info_.HasKey(key(field)); }
    // Fractional years from the date to now; 0 for no date.
    double since(const QString& field) const { return yearsSince(value(field)); }
    // The same for a value at hand (a date read otherwise, a worked-out date).
    double yearsSince(const CaseValue& value) const;
    // Completed years from the date to today, never below 0; 0 for no date.
    double wholeYears(const QString& field) const;

    // The same reads of the beneficiary's own answers (no prefix).
    QString ownText(const QString& field) const;
    bool ownIs(const QString& field, const QString& literal) const;
    bool ownEmpty(const QString& field) const { return ownText(field).isEmpty(); }
    double ownSince(const QString& field) const;
    double ownWhole(const QString& field) const;

    // Appends the person's keys (prefix + field) to the required keys.
    void require(std::initializer_list<QString> fields);
    void require(const QString& field) { required_.append(key(field)); }
    // Appends a key as it stands (the beneficiary's own key).
    void requireOwn(const QString& field) { required_.append(field); }

private:
    const Dictionary& info_;
    QString prefix_;
    QDateTime moment_;
    QStringList required_;
};

// The field of entry n of a numbered group: entry("Previous Address", 2, "city")
// is "Previous Address 2-city" (the person prefix is added by the reads).
inline QString entry(const QString& group, int n, const QString& field)
{
    return group + QLatin1Char(' ') + QString::number(n) + QLatin1Char('-') + field;
}

inline bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Every key holds a non-empty text (a date or "see elsewhere" count as present).
bool allPresent(const Dictionary& info, const QStringList& keys);

// A US address of the person: a ZIP code of 5 or 10 characters and a state
// of 2 (an empty one fails).
bool usAddressComplete(const PageCheck& c, const QString& zipField, const QString& stateField);
// The beneficiary's status against the country of the beneficiary's present
// address ("Previous Address 0-country"; an empty country is not "USA"):
// false for "ALIEN" in the US, and for "NIV", "EWI", "PAROLEE" or "LPR" abroad.
bool statusFitsPresentAddress(const PageCheck& c);

// A page check: false is an immediate failure.
using Check = bool (*)(PageCheck&);

// Identity and other names.
bool checkIntro(PageCheck& c);
bool checkOtherNamesInfo(PageCheck& c);
// Addresses and residence history.
bool checkContactInfo(PageCheck& c);
bool checkResidenceInfo(PageCheck& c);
// Employment and the affidavit of support.
bool checkEmploymentInfo(PageCheck& c);
bool checkAffOfSupportEmployment(PageCheck& c);
bool checkAffOfSupportFinances(PageCheck& c);
bool checkAffOfSupportHousehold(PageCheck& c);
// A petitioning relative's status and petitions.
bool checkUSCitizenship(PageCheck& c);
bool checkLPRStatus(PageCheck& c);
bool checkFiledI130(PageCheck& c);
bool checkOldI130(PageCheck& c);
// The walk over a person's list of marriages, the last step of several
// checks. The beneficiary's own list also holds a fiance and asks the
// separation date of an ended marriage.
enum class MaritalList { Relative, Beneficiary };
bool checkMaritalHistory(PageCheck& c, MaritalList list);
// Parents, step-parents, spouse, children and siblings.
bool checkParentInfo(PageCheck& c);
bool checkParentCitizenship(PageCheck& c);
bool checkPresenceInUS(PageCheck& c);
bool checkStepParentInfo(PageCheck& c);
bool checkSpouseInfo(PageCheck& c);
bool checkChildInfo(PageCheck& c);
bool checkSiblingInfo(PageCheck& c);
// Joint sponsors and the beneficiary's status.
bool checkJointSponsor(PageCheck& c);
bool checkJointSponsorInfo(PageCheck& c);
bool checkBDovavezurovStatus(PageCheck& c);
bool checkBCitizenshipCheck(PageCheck& c);
// Background.
bool checkBListOfArrests(PageCheck& c);
bool checkBImpactOfCrimes(PageCheck& c);
bool checkBAffiliations(PageCheck& c);
bool checkBDisabilities(PageCheck& c);
// The beneficiary's parents' marriage, own marriages and good-faith evidence.
bool checkBParents(PageCheck& c);
bool checkBMarriageInfo(PageCheck& c);
bool checkBMarriageProof(PageCheck& c);
// The beneficiary's children and siblings.
bool checkBChildrenInfo(PageCheck& c);
bool checkBSiblingInfo(PageCheck& c);
// Entry, presence in the US, languages and military service.
bool checkBNonResidentInfo(PageCheck& c);
bool checkBPresenceInUS(PageCheck& c);
bool checkBLangAndMil(PageCheck& c);
// Arrival record and visa.
bool checkBI94Info(PageCheck& c);
bool checkBVisaInfo(PageCheck& c);
// Adjustment, immigrant-visa and condition-removal questions.
bool checkBI485Info(PageCheck& c);
bool checkBI485QA(PageCheck& c);
bool checkBI485QB(PageCheck& c);
bool checkBDS230QA(PageCheck& c);
bool checkBI751Info(PageCheck& c);
// Naturalization and passport questions.
bool checkBN400CrimRecordsSearch(PageCheck& c);
bool checkBN400CountriesVisitedInfo(PageCheck& c);
bool checkBN400QA(PageCheck& c);
bool checkBN400QC(PageCheck& c);
bool checkBN400QD(PageCheck& c);
bool checkBN400QE(PageCheck& c);
bool checkBN400Special(PageCheck& c);
bool checkBUSPassport(PageCheck& c);

} // namespace Kestmar::verification
