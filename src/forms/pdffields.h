#pragma once
// Placing answers on form pages: text fields, attachment tables of long lists,
// and the official instruction documents copied into the output.
#include <QList>
#include <QString>
#include <QStringList>

class PdfDocument;
class MyDynapdfMBS;

namespace Forms {

// Creates a borderless text field holding `value` on the page being written
// (nothing for an empty value). A multi-line box 25 high whose value fits on
// one line becomes a one-line field 15 high at the foot of the box; a value
// that does not fit gets the automatic size. Returns 1 when done (or nothing
// to do), 0 when the field could not be made or filled.
int MakePdfField(MyDynapdfMBS& document, const QString& name, const QString& value,
                 const QString& font, double size, double x, double y, double width,
                 double height, bool multiLine);

// Lines the text needs at that width in the document's current font (at least 1).
int NumberOfLines(MyDynapdfMBS& document, const QString& text, double width);

// Appends the pages of an attachment table (25 rows a page) at the end of the
// document and returns page + the number of pages appended.
int PrepareAttachment(MyDynapdfMBS& document, int page, const QString& font, const QString& title,
                      const QStringList& captions, const QStringList& values,
                      const QList<int>& widths);

// Draws the frame, the grey caption band and the rules of a table with a
// caption row and `rows` data rows, its top-left corner at (x, y).
void DrawListboxFrame(PdfDocument& document, int x, int y, int rows, const QList<int>& widths);

// Copies the instruction or publication PDF of the code ("I864P", "M476",
// "DS2029" ...) into the document, its first page at `page`. Returns the page
// after its last page, or 0 when the code is unknown or the PDF cannot be opened.
int PrepareInstructions(MyDynapdfMBS& document, int page, const QString& code);

} // namespace Forms
