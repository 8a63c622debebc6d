// drawMonthGrid of a six-row month whose every day holds a note (120 characters or 2 KB), to a
// recording page canvas and to a PDF file; and to PDF with one note a long run without blanks.
#include "printing/pagecanvas.h"
#include "printing/printcommands.h"
#include "printing/printmonth.h"
#include "printing/recordingpagecanvas.h"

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
        printing::RecordingPageCanvas canvas;
        canvas.setPageSize(QSizeF(11, 8.5));
        if (!printing::drawMonthGrid(canvas, notes, kDate, 0.5f, 0.5f, 10, 7.5f, true))
            state.SkipWithError("the month could not be drawn");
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

// The same month with one day's note a pasted run without blanks (an address, a code) of
// 16,000 or 1,000,000 characters among the others.
void BM_MonthPagePdfLongRun(benchmark::State &state)
{
    notes::NoteTable notes = fullMonth(120);
    QString run;
    for (qsizetype i = 0; run.size() < state.range(0); ++i)
        run += QChar(char16_t(u'a' + i % 26));
    notes.setCell(3, 15, 2002, run);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    for (auto _ : state) {
        if (!printing::writeMonthPdf(path, kDate, notes, true))
            state.SkipWithError("the PDF file could not be written");
    }
}
BENCHMARK(BM_MonthPagePdfLongRun)->Arg(16'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
