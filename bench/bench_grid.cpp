// drawMonth of a 6-row month whose every day holds a note with colour marks (120 characters or
// 2 KB), at the grid's default size and at full-HD size.
#include "grid/monthdrawing.h"
#include "grid/retainedcanvas.h"
#include "platform/twips.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// January 1999 starts on a Friday: 31 days in 6 rows.
void fillMonth(notes::NoteTable &table, qsizetype noteSize)
{
    const char *marks[] = {"", "!", "!!", "!!!", "!!!!", "!!!!!"};
    for (int day = 1; day <= 31; ++day) {
        QString note;
        while (note.size() < noteSize - 10)
            note += QStringLiteral("Meeting at ten, bring the papers. Call back! ");
        // The mark near the end, so the searches walk most of the note.
        note += QString::fromLatin1(marks[day % 6]) + QStringLiteral(" done");
        table.setCell(1, day, 1999, note);
    }
}

void drawMonth(benchmark::State &state, QSize pixels)
{
    notes::NoteTable table;
    fillMonth(table, state.range(0));
    grid::RetainedCanvas grid;
    grid.resize(pixels);
    for (auto _ : state) {
        grid::drawMonth(grid, QDate(1999, 1, 13), table, Qt::Sunday);
        benchmark::DoNotOptimize(grid.image().constBits());
    }
    state.counters["note_chars"] = double(table.text(1, 1, 1999).size());
}

void defaultSize(benchmark::State &state)
{
    // 2160 x 1860 twips.
    drawMonth(state, QSize(platform::pixelsX(2160), platform::pixelsY(1860)));
}
BENCHMARK(defaultSize)
    ->Arg(120)
    ->Arg(2048)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

void fullHd(benchmark::State &state)
{
    drawMonth(state, QSize(1920, 1080));
}
BENCHMARK(fullHd)
    ->Arg(120)
    ->Arg(2048)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace
