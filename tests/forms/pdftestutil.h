#pragma once
// Helpers of the PDF tests: small PDFs made with Qt, and written PDFs read
// back with pdftotext (word boxes in points, y from the top edge).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace pdftest {

struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double height() const { return yMax - yMin; }
};
using Page = QVector<Word>;

// A US Letter PDF with one page per entry, each showing its text at (72, 60).
QByteArray makePdf(const QStringList& pageTexts);

// The words of every page of a PDF file.
QVector<Page> readWords(const QString& path);
// The text of one page, words joined by single spaces.
QString pageText(const Page& page);
// All words equal to `text`.
QVector<Word> find(const Page& page, const QString& text);
// The number of pages of a PDF file (QPDF's count).
int pageCount(const QString& path);

// Writes data to a file in the folder; returns its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data);

} // namespace pdftest
