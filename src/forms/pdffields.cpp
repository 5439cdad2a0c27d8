#include "forms/pdffields.h"

#include "forms/mydynapdfmbs.h"

namespace Forms {

int MakePdfField(MyDynapdfMBS& document, const QString& name, const QString& value,
                 const QString& font, double size, double x, double y, double width,
                 double height, bool multiLine)
{
    if (value.isEmpty())
        return 1;
    document.SetFont(font, 0, size, true, 2);
    const double valueWidth = document.GetTextWidth(value);
    if (multiLine && height == 25 && valueWidth + 1 < width) {
        multiLine = false;
        height = 15;
        y += 10;
    } else if (height == 25 && multiLine) {
        y += 3;
    }
    const int field = document.CreateTextField(name, -1, multiLine, 0, x, y, width, height);
    if (field < 0)
        return 0;
    if (!document.SetFieldBorderWidth(field, 0.0))
        return 0;
    if (!document.SetTextFieldValue(field, value, QString(), 0))
        return 0;
    if ((!multiLine && valueWidth + 3 >= width)
        || (multiLine && NumberOfLines(document, value, width) > 2))
        document.SetFieldFontSize(field, 0.0);
    return 1;
}

int NumberOfLines(MyDynapdfMBS& document, const QString& text, double width)
{
    int lines = 1;
    QString current;
    for (const QString& word : text.split(u' ')) {
        current = current.isEmpty() ? word : current + u' ' + word;
        if (!(document.GetTextWidth(current) + 3 < width)) {
            ++lines;
            current = word;
        }
    }
    const int paragraphs = int(text.count(u'\r')) + 1;
    return qMax(lines, paragraphs);
}

namespace {

// Makes the font current at the largest size, from `size` down in half
// points to 6, at which every line of the text (lines end at CR) fits the
// width, so that a long table title or page label keeps to its rectangle
// instead of wrapping over its foot, which would start a new page.
void SetFittingFont(MyDynapdfMBS& document, const QString& font, int style, double size,
                    const QString& text, double width)
{
    const QStringList lines = text.split(u'\r');
    for (;; size -= 0.5) {
        document.SetFont(font, style, size, true, 2);
        if (size <= 6)
            return;
        bool fits = true;
        for (const QString& line : lines)
            fits = fits && document.GetTextWidth(line) <= width - 1;
        if (fits)
            return;
    }
}

} // namespace

void DrawListboxFrame(PdfDocument& document, int x, int y, int rows, const QList<int>& widths)
{
    int total = 0;
    for (int w : widths)
        total += w + 1;
    document.SetFillColor(0xBBBBBB);
    document.SetStrokeColor(0);
    document.Rectangle(x, y, total - 1, 25, PdfDocument::PathFillStrokeBand);
    document.Rectangle(x, y, total - 1, 25 * rows + 26, PdfDocument::PathOutline);
    document.SetColors(0);
    for (int i = 1; i <= rows; ++i) {
        document.MoveTo(x, y + 25 * i);
        document.LineTo(x + total - 1, y + 25 * i);
    }
    if (!widths.isEmpty()) {
        int cx = x + widths[0];
        for (int k = 1; k < widths.size(); ++k) {
            document.MoveTo(cx, y);
            document.LineTo(cx, y + 25 * rows + 26);
            cx += widths[k] + 1;
        }
    }
    document.StrokePath();
}

int PrepareAttachment(MyDynapdfMBS& document, int page, const QString& font, const QString& title,
                      const QStringList& captions, const QStringList& values,
                      const QList<int>& widths)
{
    const int columns = int(widths.size());
    if (columns == 0)
        return page;
    const int rows = int(values.size()) / columns;
    const int pages = (rows + 24) / 25;
    for (int p = 0; p < pages; ++p) {
        document.Append();
        SetFittingFont(document, font, PdfDocument::StyleUnderline, 14.0, title, 360);
        document.SetTextRect(130, 23, 360, 30);
        document.WriteFText(PdfDocument::AlignCenter, title);

        const int n = (p == pages - 1 && rows % 25 != 0) ? rows % 25 : 25;
        DrawListboxFrame(document, 36, 72, n, widths);

        double x = 36;
        for (int k = 0; k < columns; ++k) {
            const QString caption = captions.value(k);
            MakePdfField(document, title + caption, caption, font, 9, x, 72, widths[k], 25, true);
            x += widths[k] + 1;
        }
        for (int r = 25 * p; r <= qMin(rows - 1, 25 * p + 24); ++r) {
            x = 36;
            for (int k = 0; k < columns; ++k) {
                const int index = r * columns + k;
                MakePdfField(document, title + QString::number(index), values[index], font, 9, x,
                             97 + 25 * (r % 25), widths[k], 25, true);
                x += widths[k] + 1;
            }
        }
        const QString label = QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages);
        SetFittingFont(document, font, 0, 9.0, label, 60);
        document.SetTextRect(525, 756, 60, 16);
        document.WriteFText(PdfDocument::AlignRight, label);
        document.EndPage();
    }
    return page + pages;
}

} // namespace Forms
