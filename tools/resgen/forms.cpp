// Form templates drawn from a data file (format: docs/form-templates.md).
#include "resgen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace resgen {
namespace {

class DataError {
public:
    QString message;
};

double number(const QJsonObject& o, const char* key, const QString& where, double fallback = qQNaN())
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !qIsNaN(fallback))
        return fallback;
    if (!v.isDouble())
        throw DataError{where + ": \"" + key + "\" must be a number"};
    return v.toDouble();
}

QJsonArray array(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return {};
    if (!v.isArray())
        throw DataError{where + ": \"" + key + "\" must be a list"};
    return v.toArray();
}

QColor gray(double level) { return QColor::fromRgbF(float(level), float(level), float(level)); }

void drawPage(PdfPages& pdf, const QJsonObject& page, const QString& where)
{
    // Shaded areas and boxes first, so that labels stay readable on top of them.
    const QJsonArray boxes = array(page, "boxes", where);
    for (int i = 0; i < boxes.size(); ++i) {
        const QString at = where + " box " + QString::number(i);
        const QJsonObject b = boxes[i].toObject();
        const QColor fill = b.contains("fill") ? gray(number(b, "fill", at)) : QColor(Qt::transparent);
        pdf.box(number(b, "x", at), number(b, "y", at), number(b, "w", at), number(b, "h", at),
                number(b, "line", at, 0.75), fill);
    }
    const QJsonArray lines = array(page, "lines", where);
    for (int i = 0; i < lines.size(); ++i) {
        const QString at = where + " line " + QString::number(i);
        const QJsonObject l = lines[i].toObject();
        pdf.line(number(l, "x1", at), number(l, "y1", at), number(l, "x2", at), number(l, "y2", at),
                 number(l, "width", at, 0.75));
    }
    const QJsonArray texts = array(page, "texts", where);
    for (int i = 0; i < texts.size(); ++i) {
        const QString at = where + " text " + QString::number(i);
        const QJsonObject t = texts[i].toObject();
        if (!t.value("text").isString())
            throw DataError{at + ": \"text\" must be a string"};
        const QString align = t.value("align").toString("left");
        Qt::Alignment a = Qt::AlignLeft;
        if (align == "center")
            a = Qt::AlignHCenter;
        else if (align == "right")
            a = Qt::AlignRight;
        else if (align != "left")
            throw DataError{at + ": \"align\" must be left, center or right"};
        pdf.text(number(t, "x", at), number(t, "y", at), t.value("text").toString(), number(t, "size", at, 9),
                 t.value("bold").toBool(false), number(t, "width", at, 0), kInk, a);
    }
}

void drawFrame(PdfPages& pdf, const QString& form, const QString& title, const QString& note, int page, int pages)
{
    pdf.text(36, 20, "Form " + form, 12, true);
    pdf.text(576, 22, title, 10, false, 0, kInk, Qt::AlignRight);
    pdf.line(36, 40, 576, 40, 1.0);
    if (!note.isEmpty())
        pdf.text(36, 48, note, 9, false, 540);
    pdf.line(36, 758, 576, 758, 0.5);
    pdf.text(36, 762, "Form " + form, 7);
    pdf.text(576, 762, QString("Page %1 of %2").arg(page).arg(pages), 7, false, 0, kInk, Qt::AlignRight);
}

} // namespace

int makeForm(const QString& dataFile, const QString& outFile)
{
    QTextStream err(stderr);
    QFile in(dataFile);
    if (!in.open(QIODevice::ReadOnly)) {
        err << dataFile << ": cannot read\n";
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (!doc.isObject()) {
        err << dataFile << ": not a JSON object (" << parseError.errorString() << " at offset "
            << parseError.offset << ")\n";
        return 1;
    }
    const QJsonObject root = doc.object();
    try {
        const QString form = root.value("form").toString();
        const QString title = root.value("title").toString();
        if (form.isEmpty() || title.isEmpty())
            throw DataError{"\"form\" and \"title\" are required"};
        const QJsonArray pages = array(root, "pages", "form");
        const int count = std::max<int>(pages.size(), int(number(root, "pageCount", "form", 1)));
        const bool frame = root.value("heading").toBool(true);
        const QString note = root.value("note").toString();

        PdfPages pdf(outFile, "Form " + form + ", " + title);
        if (!pdf.ok())
            return 1;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                pdf.newPage();
            if (frame)
                drawFrame(pdf, form, title, note, i + 1, count);
            if (i < pages.size())
                drawPage(pdf, pages[i].toObject(), "page " + QString::number(i + 1));
        }
        if (!pdf.finish()) {
            err << outFile << ": cannot write\n";
            QFile::remove(outFile);
            return 1;
        }
    } catch (const DataError& e) {
        err << dataFile << ": " << e.message << "\n";
        QFile::remove(outFile); // no half-drawn template is left behind
        return 1;
    }
    return 0;
}

} // namespace resgen
