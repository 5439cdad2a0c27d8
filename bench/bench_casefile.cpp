// Reading and writing a case file of 20,000 keys (text and date values, some
// needing escapes), as a large case with many repeated groups would be.
#include "case/casefile.h"
#include "case/kestmar.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

Dictionary largeRecord()
{
    Dictionary record;
    record.SetValue("DocType", "US Dovavezurov");
    for (int i = 0; record.Count() < 20000; ++i) {
        const QString entry = QStringLiteral("Previous Address %1-").arg(i);
        record.SetValue(entry + "StreetNumberAndName", QStringLiteral("%1 Main Street & 5th <Apt %1>").arg(i));
        record.SetValue(entry + "City", QString::fromUtf8("São Paulo"));
        record.SetValue(entry + "FromDate", QDateTime(QDate(1950 + i % 70, 1 + i % 12, 1 + i % 28), QTime(0, 0)));
        record.SetValue(entry + "Notes", QStringLiteral("first line\rsecond line \"quoted\""));
        record.SetValue(entry + "Unique", QString::number(1000000 + i));
    }
    return record;
}

void BM_WriteCaseFile(benchmark::State& state)
{
    const Dictionary record = largeRecord();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.7zi");
    for (auto _ : state) {
        if (Kestmar::writefile(path, record) != 0)
            state.SkipWithError("writefile failed");
    }
    state.SetItemsProcessed(state.iterations() * record.Count());
}
BENCHMARK(BM_WriteCaseFile)->Unit(benchmark::kMillisecond);

void BM_ReadCaseFile(benchmark::State& state)
{
    const Dictionary record = largeRecord();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.7zi");
    if (Kestmar::writefile(path, record) != 0) {
        state.SkipWithError("writefile failed");
        return;
    }
    for (auto _ : state) {
        const auto read = Kestmar::readfile(path);
        if (!read || Kestmar::kerror != 0 || read->Count() != record.Count())
            state.SkipWithError("readfile failed");
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * record.Count());
}
BENCHMARK(BM_ReadCaseFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
