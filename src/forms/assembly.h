#pragma once
// Producing the documents ticked on the Forms page as one PDF file: every
// ticked row, in list order, hands the document and the next free page to
// the writer its tag names (advice, cover letter, a form filler, an
// instruction document); the fields are flattened and the file written.
//
// The writer contract: a writer adds its pages to the document, the first at
// the page it is given, and returns the number of the page after the last
// page it added (attachment tables included), or 0 when it failed (its
// template or document could not be opened, a field could not be placed).
#include "case/dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class MyDynapdfMBS;

namespace Forms {

// What the form writers may read besides the tag: the case record and the
// options of the Forms page.
struct FormContext {
    Dictionary info;               // the case record
    bool dateDocs = true;          // "Date documents created": fillers write today's date
    bool useCourier = false;       // courier street addresses in the cover letter
    bool useCustomCover = false;   // the cover letter stored in the case ("CoverLetter")
    QStringList formsInCoverLetter; // the form tags the cover letter lists
    int aosOrCp = 0;               // the route chosen: 0 adjustment of status, 1 consular processing
};

// A form writer: (document, page, font family, the row's whole tag, context)
// -> the page after its last page, or 0 on failure. It takes its arguments
// from the tag's fields (TagField, TagNumber in formtag.h).
using FormWriter = std::function<int(MyDynapdfMBS& document, int page, const QString& font,
                                     const QString& tag, const FormContext& context)>;

// The writer table, by form code ("DS11", "I130", "COVER" ...). Replaces the
// code's writer (an empty writer removes it) and returns the one replaced.
FormWriter setFormWriter(const QString& code, FormWriter writer);
// Puts every code back to the program's own writer (formwriters.cpp).
void resetFormWriters();

// What a tag asks for, tested in this order: "Instructions" (its last twelve
// characters), "Advice" (the whole tag), the form code of field 1, or for the
// bare codes "DS2029" and "I9" the whole tag. Empty when the tag asks for
// nothing (a heading row, an unknown code).
QString WriterCode(const QString& tag);

// One row of the document list, as the assembly sees it.
struct ListRow {
    QString title;
    QString tag;
    bool ticked = false;
};

struct WalkResult {
    int nextPage = 1;          // the page after the last page written
    QStringList failed;        // titles of the documents whose writer failed, in list order
};

// Adds the ticked rows to the document in list order, starting at `page`.
// A writer that fails is named in the result and the rows after it go on at
// the page after the last page the document has; nobody is handed page 0.
WalkResult WriteDocuments(MyDynapdfMBS& document, int page, const QList<ListRow>& rows,
                          const QString& font, const QString& adviceText, const FormContext& context);

// The family handed to every form filler: "Courier", "Lucida Console" or
// "Courier New", the first installed; when none is, the document's standard
// fonts are switched on and "Courier" is taken.
QString ChooseFormFont(MyDynapdfMBS& document);

struct AssemblyResult {
    bool failed = false;        // something went wrong: the file was not written
    QStringList failedDocuments; // the documents whose writer failed
    bool written = false;       // the file holds the whole document
    int pageCount = 0;
};

// A whole run: sets the document up, writes the ticked rows, flattens the
// fields and writes `outputFile`, only when every step worked, so a failed
// run never leaves a partial document there (an older file stays whole).
AssemblyResult AssembleDocuments(const QList<ListRow>& rows, const QString& adviceText,
                                 const FormContext& context, const QString& outputFile);

// The file name the save dialog proposes: "Dovavezurov PDF Documents", then
// " for " and "firstname", then " " and "lastname" when both are recorded
// (a last name alone is not used), then ".pdf".
QString ProposedDocumentsName(const Dictionary& info);

} // namespace Forms
