#pragma once
// Shared helpers of the resource generator.
#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

namespace resgen {

// The house colours: the blue of the case window's side bar and a dark ink.
inline const QColor kBlue(0x05, 0x4C, 0xF8);
inline const QColor kDarkBlue(0x0B, 0x2A, 0x6F);
inline const QColor kInk(0x22, 0x22, 0x22);
inline const QColor kGreen(0x1E, 0x9E, 0x5A);
inline const QColor kRed(0xD0, 0x2B, 0x2B);

// A sans-serif face with Helvetica metrics where installed.
QFont sansFont(double pointSize, bool bold = false);

// A PDF page set in points: US Letter, no margins, y from the top. Drawing
// goes through the painter in points (the writer's resolution is hidden).
class PdfPages {
public:
    // Fails (ok() false) when the file cannot be written.
    PdfPages(const QString& path, const QString& title);
    ~PdfPages();
    bool ok() const { return painter_ && painter_->isActive(); }
    void newPage();
    bool finish();

    // Points -> device units.
    static double u(double pt) { return pt * kScale; }
    QPainter& painter() { return *painter_; }

    // Draws text with its line box's top-left corner at (x, y); a positive
    // width wraps the text within it. Returns the height used, in points.
    double text(double x, double y, const QString& s, double size, bool bold = false, double width = 0,
                const QColor& colour = kInk, Qt::Alignment align = Qt::AlignLeft);
    void box(double x, double y, double w, double h, double lineWidth = 0.75, const QColor& fill = Qt::transparent,
             const QColor& stroke = kInk);
    void line(double x1, double y1, double x2, double y2, double width = 0.75, const QColor& colour = kInk);

    static constexpr double kPageWidth = 612;
    static constexpr double kPageHeight = 792;

private:
    static constexpr int kDpi = 1440;
    static constexpr double kScale = kDpi / 72.0;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

// Generators; each returns 0 on success and prints its complaint otherwise.
int makePictures(const QString& outDir);
int makeLetterhead(const QString& outFile);
int makeForm(const QString& dataFile, const QString& outFile);
int makeDocuments(const QString& listFile, const QString& outDir);

} // namespace resgen
