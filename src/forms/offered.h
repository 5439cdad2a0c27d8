#pragma once
// The documents the Forms page offers for a case, decided by the
// beneficiary's status: one of five fixed packages, the family route (the
// user picks the petitioning relative, and the route list builds the rows),
// or nothing.
#include "case/dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Forms {

// How a row of the document list starts.
enum class RowKind {
    Ticked,  // a document, produced unless the user unticks it
    Offered, // a document, produced only when the user ticks it
    Header,  // a centred title above a group of documents; row tag "ignore"
};

struct DocumentRow {
    QString title;
    QString tag; // the document's form tag (see assembly.h)
    RowKind kind = RowKind::Offered;
};

enum class Package {
    None,             // a citizen who applied for a passport, a national, a resident without a residence date
    CitizenChild,     // report of birth abroad and passport
    Passport,         // passport
    Naturalization,   // N-400 and its guides
    ConditionRemoval, // I-751
    TravelAndWork,    // I-131 and I-765 while an adjustment is pending
    FamilyRoute,      // the relative chooser and the route list
};

// Which outcome the case's answers give; the tests run in a fixed order and
// the first that holds decides.
Package ChoosePackage(const Dictionary& info);

struct PackageOffer {
    Package package = Package::None;
    // The rows of a fixed package, in list order; empty for the family route and for none.
    QList<DocumentRow> rows;
    // The form tags the cover letter lists (naturalization, condition
    // removal, travel and work); empty for the others.
    QStringList coverLetterForms;
    // True for the packages that carry a cover letter: the page then shows
    // its cover-letter controls and keeps coverLetterForms.
    bool hasCoverLetter = false;
};

// The outcome and, for a fixed package, its rows and cover-letter list.
// The naturalization package asks the naturalization rules for the filing
// reason (which sets Kestmar::kIntegerMessage).
PackageOffer OfferedDocuments(const Dictionary& info);

// True when the beneficiary can be notified electronically: a mobile phone
// or an e-mail address, and a present address in the United States.
bool WantsENotification(const Dictionary& info);

// The text a relative's chooser entry shows for a petitioner record:
// "<first name> <last name>" of the relative the record's first field names.
QString PetitionerEntryText(const Dictionary& info, const QString& petitionerRecord);

} // namespace Forms
