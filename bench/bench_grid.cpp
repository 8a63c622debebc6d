// DrawMonth of a 6-row month whose every day holds a 2 KB note with colour marks, at the
// designed grid size and at full-HD size.
#include "grid/monthgrid.h"
#include "platform/twips.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// January 1999 starts on a Friday: 31 days in 6 rows.
void fillMonth(notes::NoteTable &table)
{
    const char *marks[] = {"", "!", "!!", "!!!", "!!!!", "!!!!!"};
    for (int day = 1; day <= 31; ++day) {
        QString note;
        while (note.size() < 2000)
            note += QStringLiteral("Meeting at ten, bring the papers. Call back! ");
        // The mark near the end, so the searches walk most of the note.
        note += QString::fromLatin1(marks[day % 6]) + QStringLiteral(" done");
        table.setCell(1, day, 1999, note);
    }
}

void drawMonth(benchmark::State &state, QSize pixels)
{
    notes::NoteTable table;
    fillMonth(table);
    platform::PictureBox grid;
    grid.resize(pixels);
    grid.setTag(QStringLiteral("January 13, 1999"));
    for (auto _ : state) {
        Calendar3::DrawMonth(grid, table);
        benchmark::DoNotOptimize(grid.image().constBits());
    }
}

void designedSize(benchmark::State &state)
{
    // 2160 x 1860 twips.
    drawMonth(state, QSize(platform::pixelsX(2160), platform::pixelsY(1860)));
}
BENCHMARK(designedSize)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void fullHd(benchmark::State &state)
{
    drawMonth(state, QSize(1920, 1080));
}
BENCHMARK(fullHd)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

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
