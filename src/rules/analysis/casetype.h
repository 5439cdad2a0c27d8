#pragma once
// The case analysis: what a case needs, whether forms can be prepared for it,
// and the advice that explains why.
#include "case/dictionary.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Kestmar {

// The result of one analysis.
struct CaseAnalysis {
    // 1 the forms can be prepared; 0 they cannot and the advice says why;
    // -1 no rule decided.
    int AllGood = -1;
    QString ShortAdvice;   // one or two plain sentences, personalised
    QString LongAdvice;    // RTF
    QString PrefRelAdvice; // RTF, the preference-relative advice
    // Petitioner records (see rules/petitioners.h), in the order of the walk.
    QStringList EligiblePrefPets;
    QStringList CurPrefPets;
    QStringList EligibleImRelPets;
    // Present only when an immediate relative can petition and the route
    // (adjustment of status, consular processing) is open.
    std::optional<QString> I485Advice;
    std::optional<QString> DS230Advice;

    // The kept section numbers, in the order the rules kept them (for tests
    // and for the record of how the advice was made).
    QList<int> keptSections;
};

// What the analysis needs from outside the case record.
struct AnalysisServices {
    // Verifies the answers of every page: expandAll opens every folder of the
    // page list first; with honourToggle false every row is marked, with it
    // true the marks follow the Verify toggle. True when every page passed.
    std::function<bool(bool honourToggle, bool expandAll)> verifyAll;
    // Pushes or releases the Verify toggle of the case window.
    std::function<void(bool pushed)> setVerifyPushed;
    // The running program's short version ("1.0") and the date its forms
    // were built with.
    QString shortVersion;
    QDateTime releaseDate;
    // The preference record (update check, visa bulletin); null: kprefs().
    const Dictionary* prefs = nullptr;
};

// The program's own short version and build date, and a verification that
// judges every page of the case's page list without a window (nothing to
// mark, no toggle to set). A case window passes its own: verifyAll over its
// page list with its Verify toggle, and the toggle's setter.
AnalysisServices defaultAnalysisServices(const Dictionary& info);

// Every page row id of the case's page list, top rows first, then the rows
// inside the folders.
QStringList pageRowIds(const Dictionary& info);

// The date this program was built (local midnight).
QDateTime buildDate();

// Whether the built-in forms count as outdated: only when they are more than
// 0.15 years old and an update check ("datelastupdatecheck") has reported a
// newer version ("LatestVersion") than the running one.
bool formsOutdated(const Dictionary& prefs, const QString& shortVersion, const QDateTime& releaseDate);

// Analyses the case afresh. Reads the record and the preferences only.
CaseAnalysis CaseType(const Dictionary& info, const AnalysisServices& services);
CaseAnalysis CaseType(const Dictionary& info);

} // namespace Kestmar
