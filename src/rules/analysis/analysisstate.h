#pragma once
// The working values one run of the case analysis hands from stage to stage.
// Internal to rules/analysis.
#include "case/dictionary.h"
#include "rules/analysis/casetype.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Kestmar::analysis {

struct State {
    explicit State(const Dictionary& record, const Dictionary& preferences) : info(record), prefs(preferences) {}

    const Dictionary& info;
    const Dictionary& prefs;

    int allGood = -1;
    QString shortTemplate;
    QString longAdvice;
    QList<int> kept;
    QString immRelArgument;  // fills "^A0^"
    QString prefRelArgument; // fills "^A1^"
    QStringList curPrefPets;
    QStringList eligiblePrefPets;
    QStringList eligibleImRelPets;
    int citizenship = 0;
    int citizenshipReason = 0;
    bool aosOpen = false;
    bool cpOpen = false;
    std::optional<QString> i485Advice;
    std::optional<QString> ds230Advice;

    // Reads of the beneficiary's (or a prefixed) key, relations not followed.
    CaseValue value(const QString& key) const;
    QString text(const QString& key) const { return value(key).text(); }
    bool is(const QString& key, const char* code) const { return value(key).is(QString::fromLatin1(code)); }
    bool empty(const QString& key) const { return text(key).isEmpty(); }

    void keep(int section) { kept.append(section); }
    // Sets the outcome: AllGood, the short template and the long advice.
    void outcome(int good, const QString& shortText, const QString& longText)
    {
        allGood = good;
        shortTemplate = shortText;
        longAdvice = longText;
    }
    // The same with the short text as the long advice.
    void outcome(int good, const QString& shortText) { outcome(good, shortText, shortText); }
};

// An advice resource as plain text (deciphered when stored enciphered).
QString adviceText(QByteArray (*item)());

// An RTF paragraph break: a backslash and a carriage return.
inline QString par() { return QStringLiteral("\\\r"); }
// The two-line break that opens a paragraph of an advice argument.
inline QString par2() { return QStringLiteral("\\\r\r"); }

// Stages, each reading and writing the state.
bool citizensAndNationals(State& s);           // true when it decided the case
bool isConditionalResident(const State& s);
void conditionalResidents(State& s);
void intendingImmigrants(State& s);             // special cases, the walk, admissibility, verdict
void preferenceRelative(State& s, const QString& record);
void immediateRelative(State& s, const QString& record);
void admissibility(State& s);
void immigrantVerdict(State& s);
void naturalization(State& s);

// Class-of-admission lists.
const QStringList& ConditionalMarriageClasses();
const QStringList& ConditionRemovalClasses();
const QStringList& MarriedAdmissionClasses();
const QStringList& UnmarriedAdmissionClasses();
bool inList(const QStringList& list, const QString& code);

// The spouse index: the last entry of SpouseList for the beneficiary at the
// date, or -1.
int spouseIndexAt(const Dictionary& info, const CaseValue& date);

} // namespace Kestmar::analysis
