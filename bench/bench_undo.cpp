// Undo and redo of an annual event removed from all 1,581 days of a 31-day month over the full
// store of 2 KB notes, and the recording of that removal when it is made, against the removal
// alone.
#include "events/annualevent.h"
#include "fullstore.h"
#include "undo/notechangecommand.h"

#include <benchmark/benchmark.h>

namespace {

const QString kEvent = QStringLiteral("Memorial Day");

// The full store with the event in front of the note of every day of May.
notes::NoteTable storeWithEventInMay(qsizetype noteSize)
{
    notes::NoteTable table;
    benchdata::fillFullStore(table, noteSize);
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year)
        for (int day = 1; day <= 31; ++day)
            table.setCell(5, day, year, events::withEventAdded(table.text(5, day, year), kEvent));
    return table;
}

std::unique_ptr<undo::NoteChangeCommand> removalFromMay(calendar::Calendar &calendar)
{
    return undo::recordChange(calendar, undo::removeEventCommandText(kEvent),
        [](notes::NoteTable &t) { events::removeAnnualEvent(t, 5, kEvent); });
}

// The removal alone, on a copy as the recording makes it: what the recording adds is the
// difference to the next benchmark.
void RemovalFrom1581DaysOnACopy(benchmark::State &state)
{
    const notes::NoteTable table = storeWithEventInMay(state.range(0));
    for (auto _ : state) {
        notes::NoteTable copy = table;
        events::removeAnnualEvent(copy, 5, kEvent);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(RemovalFrom1581DaysOnACopy)->Arg(2048)->Unit(benchmark::kMillisecond);

void RecordRemovalFrom1581Days(benchmark::State &state)
{
    calendar::Calendar calendar;
    calendar.reload(storeWithEventInMay(state.range(0)), QString(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(removalFromMay(calendar));
}
BENCHMARK(RecordRemovalFrom1581Days)->Arg(2048)->Unit(benchmark::kMillisecond);

// Undo and redo alternate; each benchmark times its own half.
void UndoOrRedo(benchmark::State &state, bool timeUndo)
{
    calendar::Calendar calendar;
    calendar.reload(storeWithEventInMay(state.range(0)), QString(), false);
    const auto command = removalFromMay(calendar);
    if (!command || command->changedDays() != 31 * notes::kYears) {
        state.SkipWithError("the removal did not change every day of May");
        return;
    }
    command->redo();
    for (auto _ : state) {
        if (!timeUndo)
            state.PauseTiming();
        command->undo();
        if (!timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        command->redo();
        if (timeUndo)
            state.ResumeTiming();
        if (command->skippedDays() != 0)
            state.SkipWithError("a day was skipped");
    }
}
BENCHMARK_CAPTURE(UndoOrRedo, undo_removal_from_1581_days, true)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoOrRedo, redo_removal_from_1581_days, false)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
