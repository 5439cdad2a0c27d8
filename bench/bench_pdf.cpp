// Filling, flattening and writing 30 template pages of 100 fields each, beside
// a plain copy of the same 30 pages (import and write, no fields) through the
// PDF parser library as the baseline.
#include "forms/mydynapdfmbs.h"
#include "forms/pdffields.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 30;
constexpr int kFields = 100;

// A form template of 30 US Letter pages with printed labels and boxes.
const QByteArray& templatePdf()
{
    static const QByteArray data = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("Helvetica"));
        font.setPixelSize(7);
        painter.setFont(font);
        for (int p = 0; p < kPages; ++p) {
            if (p > 0)
                writer.newPage();
            painter.drawText(QPointF(36, 30), QStringLiteral("Form X-%1, page %2").arg(p + 1).arg(p + 1));
            for (int f = 0; f < kFields; ++f) {
                const QRectF box = QRectF(36 + (f % 4) * 136, 50 + (f / 4) * 28, 130, 25);
                painter.drawRect(box);
                painter.drawText(box.topLeft() + QPointF(2, 7), QStringLiteral("%1. Label").arg(f + 1));
            }
        }
        return bytes;
    }();
    return data;
}

void BM_FillFlattenAndWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("filled.pdf"));
    for (auto _ : state) {
        MyDynapdfMBS doc;
        doc.CreateNewPDF();
        doc.OpenImportBuffer(templatePdf(), 0, QString());
        doc.ImportPDFFile(1, 1.0, 1.0);
        for (int p = 1; p <= kPages; ++p) {
            doc.EditPage(p);
            for (int f = 0; f < kFields; ++f) {
                const QString value = f % 10 == 0
                    ? QStringLiteral("A longer answer that needs two lines or more in its box %1").arg(f)
                    : QStringLiteral("Answer %1-%2").arg(p).arg(f);
                Forms::MakePdfField(doc, QStringLiteral("X-%1").arg(f), value, QStringLiteral("Courier"),
                                    f % 3 ? 10 : 9, 36 + (f % 4) * 136, 50 + (f / 4) * 28, 130, 25, true);
            }
            doc.EndPage();
        }
        doc.FlattenForm();
        doc.OpenOutputFile(out);
        if (!doc.CloseFile())
            state.SkipWithError("writing failed");
    }
    state.counters["pages"] = kPages;
    state.counters["fields"] = kPages * kFields;
}
BENCHMARK(BM_FillFlattenAndWrite)->Unit(benchmark::kMillisecond);

void BM_PlainCopyBaseline(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("copy.pdf"));
    for (auto _ : state) {
        MyDynapdfMBS doc;
        doc.CreateNewPDF();
        doc.OpenImportBuffer(templatePdf(), 0, QString());
        doc.ImportPDFFile(1, 1.0, 1.0);
        doc.OpenOutputFile(out);
        if (!doc.CloseFile())
            state.SkipWithError("writing failed");
    }
    state.counters["pages"] = kPages;
}
BENCHMARK(BM_PlainCopyBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
