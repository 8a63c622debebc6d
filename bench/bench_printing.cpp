// drawMonthGrid of a six-row month whose every day holds a note (120 characters or 2 KB), to a
// recording page canvas and to a PDF file.
#include "platform/pagecanvas.h"
#include "platform/recordingpagecanvas.h"
#include "printing/printcommands.h"
#include "printing/printmonth.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// March 2002 begins on a Friday and has 31 days: six rows.
const QDate kDate(2002, 3, 15);

// Every day of the month with a note of noteSize characters, built once per size.
const notes::NoteTable &fullMonth(qsizetype noteSize)
{
    static std::map<qsizetype, notes::NoteTable> tables;
    auto [it, added] = tables.try_emplace(noteSize);
    if (added) {
        for (int day = 1; day <= 31; ++day) {
            QString note;
            for (int n = 0; note.size() < noteSize; ++n)
                note += QStringLiteral("Item %1 of day %2: call the garage about the brakes and "
                                       "pick up the parcel\r\n")
                            .arg(n)
                            .arg(day);
            it->second.setCell(3, day, 2002, note.left(noteSize));
        }
    }
    return it->second;
}

void BM_MonthGridRecording(benchmark::State &state)
{
    const notes::NoteTable &notes = fullMonth(state.range(0));
    for (auto _ : state) {
        platform::RecordingPageCanvas canvas;
        canvas.setPageSize(QSizeF(11, 8.5));
        printing::drawMonthGrid(canvas, notes, kDate, 0.5f, 0.5f, 10, 7.5f, true);
        benchmark::DoNotOptimize(canvas.ops().size());
    }
}
BENCHMARK(BM_MonthGridRecording)->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_MonthPagePdf(benchmark::State &state)
{
    const notes::NoteTable &notes = fullMonth(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    for (auto _ : state) {
        if (!printing::writeMonthPdf(path, kDate, notes, true))
            state.SkipWithError("the PDF file could not be written");
    }
}
BENCHMARK(BM_MonthPagePdf)->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);

} // namespace
