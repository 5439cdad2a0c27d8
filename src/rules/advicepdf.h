#pragma once
// Advice text on paper: the RTF-to-markup conversion, the layout on letterhead
// pages, saving or printing a one-text PDF, printing a PDF file, and the
// installed-font test used to choose fonts.
#include <QPointer>
#include <QProcess>
#include <QString>

class MyDynapdfMBS;

namespace Kestmar {

// Converts an advice text from RTF into the flowed-text markup of the PDF
// document, with font commands for the regular and bold faces given.
QString RTFToDyna(const QString& rtf, int regular, int bold, int italic);

// Writes the text (RTF, or markup already) on letterhead pages of the
// document, the first at `page`. Returns the page after the last one written,
// 0 (nothing written) when the letterhead cannot be opened.
int PrepareAdvice(MyDynapdfMBS& document, int page, const QString& text);

// Makes a one-text PDF of `text` on letterhead pages. An empty name prints it;
// any other name offers to save it under that name followed by ".pdf".
void SaveOrPrint(const QString& name, const QString& text);

// Prints a PDF file with the system print command (without a shell). The user
// is told when the command is missing or fails. The flag is not used.
void PrintPDF(const QString& file, bool flag);

// True when an installed font of that family exists (letter case ignored).
bool FontAvailable(MyDynapdfMBS& document, const QString& family);

// A new, empty file for one print run in the program's private temporary
// folder, listed in TempFiles (deleted at quit). Empty when it cannot be made.
QString NewPrintFile();

// The process of the last print.
extern QPointer<QProcess> MyShell;

// The print command, "lpr" (a setting for tests and unusual systems).
QString& PrintCommand();

} // namespace Kestmar
