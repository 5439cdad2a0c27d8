#include "forms/pdfdocument.h"

#include "forms/pdfbackend.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

#include <variant>
#include <vector>

namespace {

// Text is laid out and drawn in twentieths of a point (a 1440 dpi device), so
// font sizes keep a precision of 0.05 pt.
constexpr double kUnit = 20.0;

struct FontChoice {
    QString family;
    int style = 0;
    double size = 10;
};

QFont makeFont(const FontChoice& desc, double size)
{
    QFont font(desc.family);
    font.setPixelSize(qMax(1, qRound(size * kUnit)));
    const int weight = (desc.style >> 20) & 0x3FF;
    if (weight > 0)
        font.setWeight(QFont::Weight(qBound(1, weight, 1000)));
    font.setItalic(desc.style & PdfDocument::StyleItalic);
    font.setUnderline(desc.style & PdfDocument::StyleUnderline);
    font.setStrikeOut(desc.style & PdfDocument::StyleStrikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor colourOf(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

struct TextOp {
    std::shared_ptr<QTextLayout> layout;
    int line = 0;
    QPointF pos;   // device units
    QRectF clip;   // device units; empty: none
};

struct PathOp {
    QPainterPath path; // points
    QColor fill, stroke;
    bool fillIt = false, strokeIt = false;
};

using Op = std::variant<TextOp, PathOp>;

struct Page {
    std::shared_ptr<pdfbackend::Source> source;
    int index = -1;
    QSizeF size{612, 792};
    std::vector<Op> ops;
};

struct Field {
    std::shared_ptr<Page> page;
    QString name;
    QRectF rect;
    bool multiLine = false;
    FontChoice font;
    double size = 10; // 0: fitted
    double border = 1;
    QString value;
    bool flattened = false;
};

// One paragraph of flowed text, split into runs of equal format.
struct Run {
    QString text;
    int font = 0;
    bool underline = false;
    QColor colour;
};

struct Paragraph {
    int align = 0;
    int listNumber = 0;
    double listIndent = 0;
    std::vector<Run> runs;
};

// Reads "[digits]" or "[digits,digits]" at `pos`; returns the length read, 0 when none.
int readBracket(const QString& text, int pos, QList<qint64>& numbers)
{
    if (pos >= text.size() || text[pos] != u'[')
        return 0;
    const int close = text.indexOf(u']', pos);
    if (close < 0)
        return 0;
    numbers.clear();
    for (const QString& part : text.mid(pos + 1, close - pos - 1).split(u',')) {
        bool ok = false;
        const qint64 n = part.trimmed().toLongLong(&ok);
        if (!ok)
            return 0;
        numbers.append(n);
    }
    return close - pos + 1;
}

std::vector<Paragraph> parseMarkup(const QString& text, int align, int font, int fontCount)
{
    std::vector<Paragraph> paragraphs;
    Paragraph current;
    current.align = align;
    bool underline = false;
    QColor colour = Qt::black;

    auto add = [&](QChar c) {
        if (current.runs.empty() || current.runs.back().font != font
            || current.runs.back().underline != underline || current.runs.back().colour != colour)
            current.runs.push_back(Run{QString(), font, underline, colour});
        current.runs.back().text.append(c);
    };
    auto breakParagraph = [&] {
        paragraphs.push_back(current);
        Paragraph next;
        next.align = current.align;
        current = next;
    };
    auto startsWith = [&](int i, const char* command) {
        return QStringView(text).mid(i).startsWith(QLatin1String(command), Qt::CaseInsensitive);
    };

    QList<qint64> numbers;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            breakParagraph();
        } else if (c == u'\n') {
            breakParagraph();
        } else if (c == u'\\') {
            int newAlign = -1;
            if (startsWith(i, "\\ul#")) {
                underline = !underline;
                i += 3;
            } else if (startsWith(i, "\\le#")) {
                newAlign = PdfDocument::AlignLeft;
            } else if (startsWith(i, "\\ce#")) {
                newAlign = PdfDocument::AlignCenter;
            } else if (startsWith(i, "\\re#")) {
                newAlign = PdfDocument::AlignRight;
            } else if (startsWith(i, "\\ju#")) {
                newAlign = PdfDocument::AlignJustify;
            } else if (startsWith(i, "\\EL#")) {
                breakParagraph();
                i += 3;
            } else if (int n = startsWith(i, "\\FT") ? readBracket(text, i + 3, numbers) : 0;
                       n && numbers.size() == 1) {
                if (numbers[0] >= 0 && numbers[0] < fontCount)
                    font = int(numbers[0]);
                i += 2 + n;
            } else if (int m = startsWith(i, "\\FC") ? readBracket(text, i + 3, numbers) : 0;
                       m && numbers.size() == 1) {
                colour = colourOf(quint32(numbers[0]));
                i += 2 + m;
            } else if (int k = startsWith(i, "\\LI") ? readBracket(text, i + 3, numbers) : 0;
                       k && numbers.size() == 2) {
                if (!current.runs.empty())
                    breakParagraph();
                current.listIndent = double(numbers[0]);
                current.listNumber = int(numbers[1] > 1000 ? numbers[1] - 1000 : numbers[1]);
                i += 2 + k;
            } else {
                add(c);
            }
            if (newAlign >= 0) {
                if (!current.runs.empty())
                    breakParagraph();
                current.align = newAlign;
                i += 3;
            }
        } else {
            add(c);
        }
    }
    // A line end at the very end of the text leaves no further line.
    if (!current.runs.empty() || current.listNumber || paragraphs.empty())
        paragraphs.push_back(current);
    return paragraphs;
}

Qt::Alignment qtAlignment(int align)
{
    switch (align) {
    case PdfDocument::AlignCenter: return Qt::AlignHCenter;
    case PdfDocument::AlignRight: return Qt::AlignRight;
    case PdfDocument::AlignJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// Lays a text out in lines of `width` device units (0: one unbroken line).
std::shared_ptr<QTextLayout> layoutText(const QString& text, const QFont& font,
                                        const QList<QTextLayout::FormatRange>& formats, int align,
                                        double width, double tabStop)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setAlignment(qtAlignment(align));
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (tabStop > 0)
        option.setTabStopDistance(tabStop);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        if (width > 0)
            line.setLineWidth(width);
        else
            line.setNumColumns(qMax(1, int(text.size())));
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

QString singleLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString multiLineText(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// Padding between a field's edge and its text, in points.
constexpr double kFieldPad = 1.0;

double linesHeight(const QTextLayout& layout)
{
    double h = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        h += layout.lineAt(i).height();
    return h;
}

bool fieldFits(const Field& f, double size)
{
    const QFont font = makeFont(f.font, size);
    if (!f.multiLine) {
        auto layout = layoutText(singleLine(f.value), font, {}, 0, 0, 0);
        const QTextLine line = layout->lineAt(0);
        return line.naturalTextWidth() + 2 * kFieldPad * kUnit <= f.rect.width() * kUnit
               && line.ascent() + line.descent() <= f.rect.height() * kUnit;
    }
    auto layout = layoutText(multiLineText(f.value), font, {}, 0,
                             (f.rect.width() - 2 * kFieldPad) * kUnit, 0);
    for (int i = 0; i < layout->lineCount(); ++i)
        if (layout->lineAt(i).naturalTextWidth() > (f.rect.width() - 2 * kFieldPad) * kUnit + 0.5)
            return false; // a word broken inside
    return linesHeight(*layout) <= (f.rect.height() - 2 * kFieldPad) * kUnit;
}

// The largest size, not above the field's font size, at which the value fits.
double fittedSize(const Field& f)
{
    const double most = f.font.size > 0 ? f.font.size : 12;
    if (fieldFits(f, most))
        return most;
    double low = 1, high = most;
    while (high - low > 0.05) {
        const double mid = (low + high) / 2;
        if (fieldFits(f, mid))
            low = mid;
        else
            high = mid;
    }
    return low;
}

void flattenField(Field& f)
{
    if (f.flattened || !f.page)
        return;
    f.flattened = true;
    const QRectF clip(f.rect.x() * kUnit, f.rect.y() * kUnit, f.rect.width() * kUnit,
                      f.rect.height() * kUnit);
    if (f.border > 0) {
        PathOp box;
        box.path.addRect(f.rect);
        box.stroke = Qt::black;
        box.strokeIt = true;
        f.page->ops.emplace_back(box);
    }
    if (f.value.isEmpty())
        return;
    const double size = f.size > 0 ? f.size : fittedSize(f);
    const QFont font = makeFont(f.font, size);
    if (!f.multiLine) {
        auto layout = layoutText(singleLine(f.value), font, {}, 0, 0, 0);
        const QTextLine line = layout->lineAt(0);
        const double y = clip.y() + (clip.height() - (line.ascent() + line.descent())) / 2;
        f.page->ops.emplace_back(TextOp{layout, 0, QPointF(clip.x() + kFieldPad * kUnit, y), clip});
        return;
    }
    auto layout = layoutText(multiLineText(f.value), font, {}, 0,
                             (f.rect.width() - 2 * kFieldPad) * kUnit, 0);
    double y = clip.y() + kFieldPad * kUnit;
    for (int i = 0; i < layout->lineCount(); ++i) {
        f.page->ops.emplace_back(TextOp{layout, i, QPointF(clip.x() + kFieldPad * kUnit, y), clip});
        y += layout->lineAt(i).height();
    }
}

const char* const kInfoKeys[] = {"/Author", "/Creator", "/Keywords", "/Producer",
                                 "/Subject", "/Title", "/Company"};

} // namespace

struct PdfDocument::Private {
    bool open = true;
    std::vector<std::shared_ptr<Page>> pages;
    std::shared_ptr<Page> current;
    std::shared_ptr<pdfbackend::Source> importSource;
    std::vector<FontChoice> fonts;
    int currentFont = -1;
    double tabLen = 36;
    double leading = 0;
    QRectF textRect{50, 50, 512, 692};
    QColor fill = Qt::black;
    QColor stroke = Qt::black;
    QPainterPath path;
    std::vector<Field> fields;
    QMap<int, QString> info;
    QString version;
    std::unique_ptr<QSaveFile> output;

    FontChoice currentChoice() const
    {
        if (currentFont >= 0)
            return fonts[currentFont];
        return FontChoice{QStringLiteral("Helvetica"), 0, 10};
    }
    int pageNumber(const std::shared_ptr<Page>& page) const
    {
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i] == page)
                return int(i) + 1;
        return 0;
    }
};

PdfDocument::PdfDocument() : d(std::make_unique<Private>()) {}

PdfDocument::~PdfDocument() = default;

void PdfDocument::reportError(int type, const QString& message)
{
    Event_Error(0, message, type);
}

int PdfDocument::Event_Error(int, const QString&, int)
{
    return 0;
}

int PdfDocument::Event_PageBreak(double, double, bool)
{
    return 0;
}

int PdfDocument::Event_EnumHostFont(const QString&, const QString&, int)
{
    return 0;
}

// --- Set-up -------------------------------------------------------------------

bool PdfDocument::CreateNewPDF()
{
    d = std::make_unique<Private>();
    return true;
}

bool PdfDocument::SetPDFVersion(int version)
{
    if (version < 0 || version > 6) {
        reportError(ErrValue, QStringLiteral("SetPDFVersion: unknown version %1").arg(version));
        return false;
    }
    d->version = QStringLiteral("1.%1").arg(version + 1);
    return true;
}

bool PdfDocument::SetUseStdFonts(bool)
{
    return true;
}

bool PdfDocument::SetUseSystemFonts(bool)
{
    return true;
}

bool PdfDocument::SetDocInfo(int key, const QString& value)
{
    if (key < 0 || key > 6) {
        reportError(ErrValue, QStringLiteral("SetDocInfo: unknown key %1").arg(key));
        return false;
    }
    d->info[key] = value;
    return true;
}

bool PdfDocument::SetViewerPreferences(int, int)
{
    return d->open;
}

bool PdfDocument::SetPageFormat(int)
{
    return true;
}

bool PdfDocument::SetPageCoords(int coords)
{
    return coords == 1;
}

// --- Pages ----------------------------------------------------------------------

int PdfDocument::OpenImportBuffer(const QByteArray& data, int, const QString&)
{
    std::string error;
    auto source = pdfbackend::open(data.toStdString(), error);
    if (!source) {
        reportError(ErrFile, QStringLiteral("OpenImportBuffer: %1").arg(QString::fromStdString(error)));
        return -1;
    }
    d->importSource = std::move(source);
    return 0;
}

int PdfDocument::ImportPDFFile(int page, double, double)
{
    if (!d->importSource) {
        reportError(ErrValue, QStringLiteral("ImportPDFFile: no import source"));
        return -1;
    }
    const int count = pdfbackend::pageCount(*d->importSource);
    size_t at = (page >= 1 && page <= GetPageCount()) ? size_t(page - 1) : d->pages.size();
    const size_t first = at;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<Page>();
        p->source = d->importSource;
        p->index = i;
        const pdfbackend::PageBox box = pdfbackend::pageBox(*d->importSource, i);
        p->size = QSizeF(box.width, box.height);
        d->pages.insert(d->pages.begin() + at++, p);
    }
    return int(first) + count;
}

bool PdfDocument::EditPage(int page)
{
    if (page < 1 || page > GetPageCount()) {
        reportError(ErrValue, QStringLiteral("EditPage: there is no page %1").arg(page));
        return false;
    }
    d->current = d->pages[page - 1];
    return true;
}

bool PdfDocument::EndPage()
{
    if (!d->current)
        return false;
    d->current.reset();
    d->path = QPainterPath();
    return true;
}

bool PdfDocument::Append()
{
    auto p = std::make_shared<Page>();
    d->pages.push_back(p);
    d->current = p;
    return true;
}

int PdfDocument::GetPageCount() const
{
    return int(d->pages.size());
}

int PdfDocument::GetOpenPage() const
{
    return d->current ? d->pageNumber(d->current) : 0;
}

// --- Fonts and text ----------------------------------------------------------------

int PdfDocument::SetFont(const QString& family, int style, double size, bool, int)
{
    if (size <= 0) {
        reportError(ErrValue, QStringLiteral("SetFont: invalid size %1").arg(size));
        return -1;
    }
    for (size_t i = 0; i < d->fonts.size(); ++i) {
        const FontChoice& f = d->fonts[i];
        if (f.family == family && f.style == style && f.size == size) {
            d->currentFont = int(i);
            return d->currentFont;
        }
    }
    d->fonts.push_back(FontChoice{family, style, size});
    d->currentFont = int(d->fonts.size()) - 1;
    return d->currentFont;
}

double PdfDocument::GetTextWidth(const QString& text)
{
    const FontChoice desc = d->currentChoice();
    return QFontMetricsF(makeFont(desc, desc.size)).horizontalAdvance(text) / kUnit;
}

bool PdfDocument::SetTabLen(int length)
{
    if (length <= 0)
        return false;
    d->tabLen = length;
    return true;
}

bool PdfDocument::SetLeading(double leading)
{
    if (leading < 0)
        return false;
    d->leading = leading;
    return true;
}

bool PdfDocument::SetTextRect(double x, double y, double width, double height)
{
    if (width <= 0 || height <= 0) {
        reportError(ErrValue, QStringLiteral("SetTextRect: empty rectangle"));
        return false;
    }
    d->textRect = QRectF(x, y, width, height);
    return true;
}

bool PdfDocument::WriteFText(int align, const QString& text)
{
    if (!d->current) {
        reportError(ErrValue, QStringLiteral("WriteFText: no page is open"));
        return false;
    }
    if (d->currentFont < 0)
        SetFont(QStringLiteral("Helvetica"), 0, 10, true, 2);
    const int startFont = d->currentFont;
    const std::vector<Paragraph> paragraphs =
        parseMarkup(text, align, startFont, int(d->fonts.size()));
    const QRectF rect(d->textRect.x() * kUnit, d->textRect.y() * kUnit,
                      d->textRect.width() * kUnit, d->textRect.height() * kUnit);
    const double leading = d->leading * kUnit;
    double y = 0;         // top of the next line within the rectangle
    bool pageHasLine = false;

    auto newPage = [&]() -> bool {
        auto before = d->current;
        Event_PageBreak(d->textRect.x(), d->textRect.y() + y / kUnit, true);
        if (!d->current || d->current == before) {
            reportError(ErrValue, QStringLiteral("WriteFText: the text rectangle is full and no new page was opened"));
            return false;
        }
        y = 0;
        pageHasLine = false;
        return true;
    };

    for (const Paragraph& para : paragraphs) {
        QString plain;
        QList<QTextLayout::FormatRange> formats;
        for (const Run& run : para.runs) {
            const FontChoice& desc = d->fonts[run.font];
            QTextCharFormat format;
            format.setFont(makeFont(desc, desc.size), QTextCharFormat::FontPropertiesAll);
            format.setFontUnderline(run.underline || (desc.style & StyleUnderline));
            format.setForeground(run.colour);
            formats.append(QTextLayout::FormatRange{int(plain.size()), int(run.text.size()), format});
            plain += run.text;
        }
        const FontChoice& firstChoice = d->fonts[para.runs.empty() ? d->currentFont : para.runs.front().font];
        const QFont baseFont = makeFont(firstChoice, firstChoice.size);

        double indent = 0;
        std::shared_ptr<QTextLayout> label;
        if (para.listNumber) {
            label = layoutText(QString::number(para.listNumber) + u'.', baseFont, {}, 0, 0, 0);
            indent = para.listIndent * kUnit
                     + qMax(QFontMetricsF(baseFont).horizontalAdvance(QStringLiteral("00. ")), 0.0);
        }
        auto layout = layoutText(plain, baseFont, formats, para.align, rect.width() - indent,
                                 d->tabLen * kUnit);
        // Every paragraph ends the line; an empty one is an empty line of its font.
        d->currentFont = para.runs.empty() ? d->currentFont : para.runs.back().font;
        const double ascent = 0.8 * firstChoice.size * kUnit;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Lines are set on typographic metrics of the paragraph's font: the
            // baseline 0.8 of the size below the line's top, lines 1.2 of the
            // size apart unless a leading is set. A line fits while its baseline
            // lies in the rectangle (a two-line title of 14 points fits in 30).
            if (pageHasLine && y + ascent > rect.height() + 0.5) {
                if (!newPage())
                    return false;
            }
            const double top = rect.y() + y + ascent - line.ascent();
            d->current->ops.emplace_back(TextOp{layout, i, QPointF(rect.x() + indent, top), QRectF()});
            if (i == 0 && label)
                d->current->ops.emplace_back(TextOp{
                    label, 0, QPointF(rect.x() + para.listIndent * kUnit, rect.y() + y + ascent - label->lineAt(0).ascent()),
                    QRectF()});
            pageHasLine = true;
            y += leading > 0 ? leading : 1.2 * firstChoice.size * kUnit;
        }
    }
    return true;
}

int PdfDocument::EnumHostFonts()
{
    QSet<QString> seen;
    int count = 0;
    for (QString family : QFontDatabase::families()) {
        const int bracket = family.indexOf(QLatin1String(" ["));
        if (bracket > 0)
            family.truncate(bracket);
        if (seen.contains(family))
            continue;
        seen.insert(family);
        ++count;
        Event_EnumHostFont(family, QString(), 0);
    }
    return count;
}

// --- Form fields -------------------------------------------------------------------

int PdfDocument::CreateTextField(const QString& name, int, bool multiLine, int, double x, double y,
                                 double width, double height)
{
    if (!d->current) {
        reportError(ErrValue, QStringLiteral("CreateTextField: no page is open"));
        return -1;
    }
    if (name.isEmpty() || width <= 0 || height <= 0) {
        reportError(ErrValue, QStringLiteral("CreateTextField: invalid field \"%1\"").arg(name));
        return -1;
    }
    Field f;
    f.page = d->current;
    f.name = name;
    f.rect = QRectF(x, y, width, height);
    f.multiLine = multiLine;
    f.font = d->currentChoice();
    f.size = f.font.size;
    d->fields.push_back(f);
    return int(d->fields.size()) - 1;
}

bool PdfDocument::SetFieldBorderWidth(int field, double width)
{
    if (field < 0 || field >= int(d->fields.size()) || width < 0)
        return false;
    d->fields[field].border = width;
    return true;
}

bool PdfDocument::SetTextFieldValue(int field, const QString& value, const QString&, int)
{
    if (field < 0 || field >= int(d->fields.size()) || d->fields[field].flattened)
        return false;
    d->fields[field].value = value;
    return true;
}

bool PdfDocument::SetFieldFontSize(int field, double size)
{
    if (field < 0 || field >= int(d->fields.size()) || size < 0)
        return false;
    d->fields[field].size = size;
    return true;
}

int PdfDocument::GetFieldCount() const
{
    return int(d->fields.size());
}

bool PdfDocument::GetFieldInfo(int field, FieldInfo& info) const
{
    if (field < 0 || field >= int(d->fields.size()))
        return false;
    const Field& f = d->fields[field];
    info.name = f.name;
    info.value = f.value;
    info.page = d->pageNumber(f.page);
    info.x = f.rect.x();
    info.y = f.rect.y();
    info.width = f.rect.width();
    info.height = f.rect.height();
    info.multiLine = f.multiLine;
    info.fontSize = f.size;
    info.borderWidth = f.border;
    return true;
}

// --- Drawing ---------------------------------------------------------------------

bool PdfDocument::SetFillColor(quint32 colour)
{
    d->fill = colourOf(colour);
    return true;
}

bool PdfDocument::SetStrokeColor(quint32 colour)
{
    d->stroke = colourOf(colour);
    return true;
}

bool PdfDocument::SetColors(quint32 colour)
{
    d->fill = d->stroke = colourOf(colour);
    return true;
}

bool PdfDocument::Rectangle(double x, double y, double width, double height, int mode)
{
    if (!d->current) {
        reportError(ErrValue, QStringLiteral("Rectangle: no page is open"));
        return false;
    }
    PathOp op;
    op.path.addRect(QRectF(x, y, width, height));
    op.fill = d->fill;
    op.stroke = d->stroke;
    op.fillIt = mode == PathFill || mode == PathFillStroke || mode == PathFillStrokeBand;
    op.strokeIt = mode != PathFill;
    d->current->ops.emplace_back(op);
    return true;
}

bool PdfDocument::MoveTo(double x, double y)
{
    d->path.moveTo(x, y);
    return d->current != nullptr;
}

bool PdfDocument::LineTo(double x, double y)
{
    d->path.lineTo(x, y);
    return d->current != nullptr;
}

bool PdfDocument::StrokePath()
{
    if (!d->current) {
        reportError(ErrValue, QStringLiteral("StrokePath: no page is open"));
        return false;
    }
    PathOp op;
    op.path = d->path;
    op.stroke = d->stroke;
    op.strokeIt = true;
    d->current->ops.emplace_back(op);
    d->path = QPainterPath();
    return true;
}

// --- Output ------------------------------------------------------------------------

bool PdfDocument::FlattenForm()
{
    if (!d->open)
        return false;
    for (Field& f : d->fields)
        flattenField(f);
    return true;
}

bool PdfDocument::HaveOpenDoc() const
{
    return d->open;
}

bool PdfDocument::OpenOutputFile(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!d->open || !file->open(QIODevice::WriteOnly)) {
        reportError(ErrFile, QStringLiteral("OpenOutputFile: cannot write \"%1\": %2")
                                 .arg(path, file->errorString()));
        return false;
    }
    d->output = std::move(file);
    return true;
}

bool PdfDocument::CloseFile()
{
    if (!d->open || !d->output) {
        reportError(ErrFile, QStringLiteral("CloseFile: no output file is open"));
        return false;
    }
    FlattenForm();

    pdfbackend::OutputInfo desc;
    QByteArray overlayData;
    {
        QBuffer buffer(&overlayData);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(int(72 * kUnit));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter;
        int overlayPages = 0;
        for (const auto& page : d->pages) {
            pdfbackend::PageFormat ps;
            ps.source = page->source;
            ps.index = page->index;
            ps.box = pdfbackend::PageBox{page->size.width(), page->size.height()};
            if (!page->ops.empty()) {
                writer.setPageSize(QPageSize(page->size, QPageSize::Point, QString(), QPageSize::ExactMatch));
                writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
                if (overlayPages == 0)
                    painter.begin(&writer);
                else
                    writer.newPage();
                for (const Op& op : page->ops) {
                    if (const auto* t = std::get_if<TextOp>(&op)) {
                        painter.save();
                        if (!t->clip.isEmpty())
                            painter.setClipRect(t->clip);
                        t->layout->lineAt(t->line).draw(&painter, t->pos);
                        painter.restore();
                    } else if (const auto* p = std::get_if<PathOp>(&op)) {
                        painter.save();
                        painter.scale(kUnit, kUnit);
                        painter.setPen(p->strokeIt ? QPen(p->stroke, 1.0) : QPen(Qt::NoPen));
                        painter.setBrush(p->fillIt ? QBrush(p->fill) : QBrush(Qt::NoBrush));
                        painter.drawPath(p->path);
                        painter.restore();
                    }
                }
                ps.overlay = overlayPages++;
            }
            desc.pages.push_back(ps);
        }
        if (overlayPages > 0)
            painter.end();
    }
    std::string error;
    if (!overlayData.isEmpty()) {
        desc.overlay = pdfbackend::open(overlayData.toStdString(), error);
        if (!desc.overlay) {
            reportError(ErrFatal, QStringLiteral("CloseFile: page content: %1").arg(QString::fromStdString(error)));
            return false;
        }
    }
    for (auto it = d->info.cbegin(); it != d->info.cend(); ++it)
        desc.info.emplace_back(kInfoKeys[it.key()], it.value().toStdString());
    desc.minimumVersion = d->version.toStdString();

    std::string out;
    if (!pdfbackend::write(desc, out, error)) {
        reportError(ErrFatal, QStringLiteral("CloseFile: %1").arg(QString::fromStdString(error)));
        d->output->cancelWriting();
        d->output.reset();
        return false;
    }
    const bool written = d->output->write(out.data(), qint64(out.size())) == qint64(out.size())
                         && d->output->commit();
    if (!written)
        reportError(ErrFile, QStringLiteral("CloseFile: cannot write \"%1\": %2")
                                 .arg(d->output->fileName(), d->output->errorString()));
    d->output.reset();
    d->open = false;
    return written;
}
