// The application's pictures, drawn with QPainter and saved as PNG.
#include "resgen.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <functional>

namespace resgen {
namespace {

using Draw = std::function<void(QPainter&, QSizeF)>;

bool save(const QString& dir, const QString& file, QSize size, const Draw& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p, QSizeF(size));
    }
    const QString path = QDir(dir).filePath(file);
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << path << ": cannot write\n";
        return false;
    }
    return true;
}

QFont pixelFont(int pixels, bool bold)
{
    QFont f = sansFont(10, bold);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferDefaultHinting);
    return f;
}

QPen roundPen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void tick(QPainter& p, const QRectF& r, const QColor& c, double width)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.82);
    path.lineTo(r.left() + r.width() * 0.90, r.top() + r.height() * 0.18);
    p.setPen(roundPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void cross(QPainter& p, const QRectF& r, const QColor& c, double width)
{
    p.setPen(roundPen(c, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// Backdrop of the back and forward arrows under the page list.
Draw navButton(bool forward, bool enabled)
{
    return [=](QPainter& p, QSizeF s) {
        const QRectF frame(0.5, 0.5, s.width() - 1, s.height() - 1);
        QLinearGradient g(frame.topLeft(), frame.bottomLeft());
        if (enabled) {
            g.setColorAt(0, QColor(0x6E, 0x9C, 0xFF));
            g.setColorAt(1, kBlue);
            p.setPen(QPen(kDarkBlue, 1));
        } else {
            g.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
            g.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
            p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
        }
        p.setBrush(g);
        p.drawRoundedRect(frame, 5, 5);
        const double cx = s.width() / 2, cy = s.height() / 2;
        const double dx = forward ? 1 : -1;
        QPolygonF arrow;
        arrow << QPointF(cx + dx * 5, cy) << QPointF(cx - dx * 3.5, cy - 6.5) << QPointF(cx - dx * 3.5, cy + 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(Qt::white) : QColor(0xA8, 0xA8, 0xA8));
        p.drawPolygon(arrow);
    };
}

void banner(QPainter& p, QSizeF s)
{
    QLinearGradient g(0, 0, s.width(), 0);
    g.setColorAt(0, kDarkBlue);
    g.setColorAt(0.65, kBlue);
    g.setColorAt(1, QColor(0x4F, 0x86, 0xFF));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    // Soft rings on the right.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 28 + 6 * i), 10));
        const double r = 40 + 28 * i;
        p.drawEllipse(QPointF(s.width() - 70, s.height() * 0.5), r, r);
    }
    p.setPen(Qt::white);
    p.setFont(pixelFont(34, true));
    p.drawText(QPointF(28, 58), QStringLiteral("Kestmar Dovavezurov"));
    p.setPen(QColor(0xDD, 0xE8, 0xFF));
    p.setFont(pixelFont(16, false));
    p.drawText(QPointF(30, 88), QStringLiteral("Family immigration and citizenship paperwork, step by step"));
    p.fillRect(QRectF(0, s.height() - 3, s.width(), 3), QColor(255, 255, 255, 90));
}

// A shield-shaped verdict badge (95 x 113) with a tick or a cross.
Draw verdict(bool good)
{
    return [=](QPainter& p, QSizeF s) {
        const double w = s.width(), h = s.height();
        QPainterPath shield;
        shield.moveTo(w / 2, 3);
        shield.cubicTo(w * 0.72, 12, w * 0.85, 13, w - 4, 14);
        shield.lineTo(w - 4, h * 0.50);
        shield.cubicTo(w - 4, h * 0.78, w * 0.70, h * 0.90, w / 2, h - 3);
        shield.cubicTo(w * 0.30, h * 0.90, 4, h * 0.78, 4, h * 0.50);
        shield.lineTo(4, 14);
        shield.cubicTo(w * 0.15, 13, w * 0.28, 12, w / 2, 3);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, kBlue);
        g.setColorAt(1, good ? kGreen : kRed);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        p.setBrush(g);
        p.drawPath(shield);
        const QRectF mark(w * 0.24, h * 0.28, w * 0.52, w * 0.52);
        if (good)
            tick(p, mark, Qt::white, 9);
        else
            cross(p, mark.adjusted(4, 4, -4, -4), Qt::white, 9);
    };
}

void printer(QPainter& p, QSizeF s)
{
    const double w = s.width();
    const QColor body(0x4A, 0x55, 0x68), edge(0x2E, 0x36, 0x44);
    // Paper going in.
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.25, 4.5, w * 0.5, 22));
    p.setPen(QPen(QColor(0xBB, 0xBB, 0xBB), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(w * 0.31, 10.5 + 5 * i), QPointF(w * 0.69, 10.5 + 5 * i));
    // Body.
    QLinearGradient g(0, 22, 0, 50);
    g.setColorAt(0, body.lighter(130));
    g.setColorAt(1, body);
    p.setPen(QPen(edge, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(5, 22, w - 10, 27), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xFC, 0x9C));
    p.drawEllipse(QPointF(w - 14, 30), 2.5, 2.5);
    // Printed sheet coming out.
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.22, 40.5, w * 0.56, 20));
    p.setPen(QPen(kBlue, 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(w * 0.28, 46 + 5 * i), QPointF(w * (i == 2 ? 0.55 : 0.72), 46 + 5 * i));
    p.setPen(QPen(edge, 2));
    p.drawLine(QPointF(w * 0.18, 41), QPointF(w * 0.82, 41));
}

// 24 x 24 toolbar pictures.
void editIcon(QPainter& p, QSizeF)
{
    p.translate(12, 12);
    p.rotate(45);
    p.setPen(QPen(kDarkBlue, 1.2));
    p.setBrush(QColor(0xF5, 0xB7, 0x31));
    p.drawRect(QRectF(-3, -11, 6, 15));
    p.setBrush(QColor(0xF0, 0x9E, 0xA0));
    p.drawRect(QRectF(-3, -11, 6, 3));
    QPolygonF point;
    point << QPointF(-3, 4) << QPointF(3, 4) << QPointF(0, 10);
    p.setBrush(QColor(0xF3, 0xDC, 0xB0));
    p.drawPolygon(point);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF() << QPointF(-1.2, 7.8) << QPointF(1.2, 7.8) << QPointF(0, 10));
}

void verifyIcon(QPainter& p, QSizeF)
{
    p.setPen(QPen(kDarkBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.75, 2.75, 18.5, 18.5), 3, 3);
    tick(p, QRectF(5, 5, 17, 14), kGreen, 3);
}

void adviceIcon(QPainter& p, QSizeF)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 21, 15), 5, 5);
    QPainterPath tail;
    tail.moveTo(6, 16);
    tail.lineTo(5, 22);
    tail.lineTo(12, 16.5);
    p.setPen(QPen(kDarkBlue, 1.2));
    p.setBrush(kBlue);
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 6.3), 1.6, 1.6);
    p.drawRoundedRect(QRectF(10.6, 8.8, 2.8, 6.4), 1, 1);
}

void formsIcon(QPainter& p, QSizeF)
{
    QPainterPath page;
    page.moveTo(4.5, 1.5);
    page.lineTo(15, 1.5);
    page.lineTo(19.5, 6);
    page.lineTo(19.5, 22.5);
    page.lineTo(4.5, 22.5);
    page.closeSubpath();
    p.setPen(QPen(kDarkBlue, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xD6, 0xE2, 0xFF));
    p.drawPolygon(QPolygonF() << QPointF(15, 1.5) << QPointF(15, 6) << QPointF(19.5, 6));
    p.setPen(QPen(kBlue, 1.5));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(7.5, 9.5 + 3.5 * i), QPointF(i == 3 ? 12.5 : 16.5, 9.5 + 3.5 * i));
}

void helpIcon(QPainter& p, QSizeF)
{
    QRadialGradient g(QPointF(9, 8), 14);
    g.setColorAt(0, QColor(0x6E, 0x9C, 0xFF));
    g.setColorAt(1, kBlue);
    p.setPen(QPen(kDarkBlue, 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(Qt::white);
    p.setFont(pixelFont(17, true));
    p.drawText(QRectF(1.5, 1.5, 21, 21), Qt::AlignCenter, QStringLiteral("?"));
}

void familyIcon(QPainter& p, QSizeF)
{
    auto person = [&](double cx, double top, double scale, const QColor& c) {
        p.setPen(QPen(c.darker(140), 0.8));
        p.setBrush(c);
        p.drawEllipse(QPointF(cx, top + 3 * scale), 3 * scale, 3 * scale);
        QPainterPath body;
        body.moveTo(cx - 5 * scale, top + 14 * scale);
        body.cubicTo(cx - 5 * scale, top + 7 * scale, cx + 5 * scale, top + 7 * scale, cx + 5 * scale, top + 14 * scale);
        body.closeSubpath();
        p.drawPath(body);
    };
    person(7, 3, 1.35, kBlue);
    person(17, 3, 1.35, kGreen);
    person(12, 11.5, 0.85, QColor(0xF0, 0x8A, 0x24));
}

} // namespace

int makePictures(const QString& outDir)
{
    struct Picture {
        const char* file;
        QSize size;
        Draw draw;
    };
    const Picture pictures[] = {
        {"BWtick14.png", {14, 14}, [](QPainter& p, QSizeF) { tick(p, QRectF(1, 1.5, 12, 11), kGreen, 2.4); }},
        {"BWcross14.png", {14, 14}, [](QPainter& p, QSizeF) { cross(p, QRectF(3.5, 3.5, 7, 7), kRed, 2.4); }},
        {"NavBackButton.png", {27, 23}, navButton(false, true)},
        {"NavBackButtonDisabled.png", {27, 23}, navButton(false, false)},
        {"NavForwardButton.png", {27, 23}, navButton(true, true)},
        {"NavForwardButtonDisabled.png", {27, 23}, navButton(true, false)},
        {"KIHeadline2.png", {800, 118}, banner},
        {"BWblue-green-check.png", {95, 113}, verdict(true)},
        {"BWblue-red-cross.png", {95, 113}, verdict(false)},
        {"document-print.png", {65, 65}, printer},
        {"BWEdit24.png", {24, 24}, editIcon},
        {"BWVerify24.png", {24, 24}, verifyIcon},
        {"BWAdvice24.png", {24, 24}, adviceIcon},
        {"BWForms24.png", {24, 24}, formsIcon},
        {"BWHelp24.png", {24, 24}, helpIcon},
        {"BWFamily24.png", {24, 24}, familyIcon},
    };
    for (const Picture& pic : pictures)
        if (!save(outDir, QString::fromLatin1(pic.file), pic.size, pic.draw))
            return 1;
    return 0;
}

} // namespace resgen
