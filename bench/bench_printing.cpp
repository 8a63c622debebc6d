// PrintMonth of a six-row month whose every day holds a 2 KB note, to a recording surface and
// to a PDF file.
#include "platform/printersurface.h"
#include "platform/recordingsurface.h"
#include "printing/printcommands.h"
#include "printing/printmonth.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// March 2002 begins on a Friday and has 31 days: six rows.
const QString kDate = QStringLiteral("March 15, 2002");

const notes::NoteTable &fullMonth()
{
    static const notes::NoteTable table = [] {
        notes::NoteTable t;
        for (int day = 1; day <= 31; ++day) {
            QString note;
            for (int n = 0; note.size() < 2048; ++n)
                note += QStringLiteral("Item %1 of day %2: call the garage about the brakes and "
                                       "pick up the parcel\r\n")
                            .arg(n)
                            .arg(day);
            t.setCell(3, day, 2002, note.left(2048));
        }
        return t;
    }();
    return table;
}

void BM_PrintMonthRecording(benchmark::State &state)
{
    const notes::NoteTable &notes = fullMonth();
    for (auto _ : state) {
        platform::RecordingSurface surface;
        surface.setScale(11, 8.5);
        Calendar3::PrintMonth(surface, notes, kDate, 0.5f, 0.5f, 10, 7.5f, true);
        benchmark::DoNotOptimize(surface.ops().size());
    }
}
BENCHMARK(BM_PrintMonthRecording)->Unit(benchmark::kMillisecond);

void BM_PrintMonthPdf(benchmark::State &state)
{
    const notes::NoteTable &notes = fullMonth();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    for (auto _ : state) {
        if (!printing::writeMonthPdf(path, kDate, notes, true))
            state.SkipWithError("the PDF file could not be written");
    }
}
BENCHMARK(BM_PrintMonthPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
