#include "resgen.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextStream>

namespace resgen {

QFont sansFont(double pointSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                   QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

QByteArray xmlEscaped(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

QByteArray xmpPacket(const QString& title)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
        + xmlEscaped(title)
        + "</rdf:li></rdf:Alt></dc:title>\n"
          "   <dc:creator><rdf:Seq><rdf:li>Kestmar Dovavezurov</rdf:li></rdf:Seq></dc:creator>\n"
          "   <xmp:CreatorTool>Kestmar Dovavezurov resource generator</xmp:CreatorTool>\n"
          "  </rdf:Description>\n"
          " </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>";
}

} // namespace

PdfPages::PdfPages(const QString& path, const QString& title)
    : writer_(std::make_unique<QPdfWriter>(path))
{
    writer_->setResolution(kDpi);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Kestmar Dovavezurov resource generator"));
    // Uncompressed XMP metadata naming the program: every generated PDF thus
    // carries "Metadata" and "Kestmar" besides its "FlateDecode" streams, the
    // marks by which the program knows plain resource data.
    writer_->setDocumentXmpMetadata(xmpPacket(title));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        QTextStream(stderr) << "cannot write " << path << "\n";
    else
        painter_->setRenderHint(QPainter::Antialiasing);
}

PdfPages::~PdfPages()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

void PdfPages::newPage() { writer_->newPage(); }

bool PdfPages::finish() { return painter_->isActive() && painter_->end(); }

double PdfPages::text(double x, double y, const QString& s, double size, bool bold, double width,
                      const QColor& colour, Qt::Alignment align)
{
    QPainter& p = *painter_;
    const QFont font = sansFont(size, bold);
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF fm(font, writer_.get());
    if (width <= 0) {
        double left = u(x);
        if (align & Qt::AlignHCenter)
            left -= fm.horizontalAdvance(s) / 2;
        else if (align & Qt::AlignRight)
            left -= fm.horizontalAdvance(s);
        p.drawText(QPointF(left, u(y) + fm.ascent()), s);
        return fm.height() / kScale;
    }
    const QRectF area(u(x), u(y), u(width), u(kPageHeight));
    const int flags = Qt::TextWordWrap | static_cast<int>(align) | Qt::AlignTop;
    const QRectF used = fm.boundingRect(area, flags, s);
    p.drawText(area, flags, s);
    return used.height() / kScale;
}

void PdfPages::box(double x, double y, double w, double h, double lineWidth, const QColor& fill, const QColor& stroke)
{
    QPainter& p = *painter_;
    p.setPen(lineWidth > 0 ? QPen(stroke, u(lineWidth)) : QPen(Qt::NoPen));
    p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(u(x), u(y), u(w), u(h)));
}

void PdfPages::line(double x1, double y1, double x2, double y2, double width, const QColor& colour)
{
    QPainter& p = *painter_;
    p.setPen(QPen(colour, u(width), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(u(x1), u(y1)), QPointF(u(x2), u(y2)));
}

} // namespace resgen
