// The annual-event dialog's preview of a removal over the full store of 2 KB notes: an event on
// one day of each year, on every day of the month, and a text that no day holds.
#include "events/annualevent.h"
#include "events/eventpreview.h"
#include "fullstore.h"

#include <benchmark/benchmark.h>

namespace {

const QString kEvent = QStringLiteral("Memorial Day");

// The full store with the event added on the last Monday of May, or in front of the note of
// every day of May.
notes::NoteTable storeWithEvent(qsizetype noteSize, bool everyDay)
{
    notes::NoteTable table;
    benchdata::fillFullStore(table, noteSize);
    if (!everyDay) {
        events::addAnnualEvent(table, events::EventKind::NthLastWeekday, {1998, 5, 25}, kEvent);
        return table;
    }
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year)
        for (int day = 1; day <= 31; ++day)
            table.setCell(5, day, year, events::withEventAdded(table.text(5, day, year), kEvent));
    return table;
}

void PreviewRemoval(benchmark::State &state, bool everyDay, QString text, int days)
{
    const notes::NoteTable table = storeWithEvent(state.range(0), everyDay);
    for (auto _ : state) {
        const events::RemovalPreview preview = events::previewRemoval(table, 5, text);
        const events::PreviewText shown = events::removalPreviewText(preview, 5, text);
        if (int(preview.days.size()) != days)
            state.SkipWithError("the preview did not find the days expected");
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK_CAPTURE(PreviewRemoval, from_51_days, false, kEvent, 51)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewRemoval, from_1581_days, true, kEvent, 1581)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreviewRemoval, held_by_no_day, false, QStringLiteral("Not there"), 0)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
