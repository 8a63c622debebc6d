// Tags over the full store (a 2 KB note on every day from 1988 to 2038): the tag index and
// list built with tags in 10% of the notes, a key typed into a tagged note, and a tag held by
// 5,000 days renamed as one command of the undo stack, and that command undone.
#include "calendar/calendar.h"
#include "fullstore.h"
#include "notes/datafile.h"
#include "tags/tagindex.h"
#include "tags/tagrewrite.h"
#include "undo/notechangecommand.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;
constexpr int kRenamedDays = 5000;

// The full store read from its file, as the program's is; every tenth note with three tags
// of some hundred, a number after one of them.
notes::NoteTable storeTaggedInOneNoteOfTen()
{
    notes::NoteTable table;
    notes::readDataFile(benchdata::fullStoreFile(kNoteSize), table);
    int n = 0;
    for (QDate d = notes::firstDay(); d <= notes::lastDay(); d = d.addDays(1), ++n)
        if (n % 10 == 0)
            table.setNote(d,
                QStringLiteral("#topic%1 #Place/%2 #run %3 ").arg(n % 97).arg(n % 13).arg(n % 20)
                    + table.note(d).chopped(40));
    return table;
}

// The full store with #migraine on 5,000 days spread over the years, a tenth of them spelt
// #Migraine.
notes::NoteTable storeWith5000TaggedDays()
{
    notes::NoteTable table;
    notes::readDataFile(benchdata::fullStoreFile(kNoteSize), table);
    const qint64 days = notes::firstDay().daysTo(notes::lastDay()) + 1;
    for (int i = 0; i < kRenamedDays; ++i) {
        const QDate d = notes::firstDay().addDays(i * days / kRenamedDays);
        table.setNote(d,
            table.note(d).chopped(20) + QString::fromUtf16(i % 10 ? u" #migraine" : u" #Migraine"));
    }
    return table;
}

// The index made and the list of every tag sorted, as the pane shows them when it opens.
void BuildTagList(benchmark::State &state)
{
    const notes::NoteTable table = storeTaggedInOneNoteOfTen();
    std::size_t tags = 0;
    for (auto _ : state) {
        tags::TagIndex index;
        index.update(table);
        const auto list = index.tags(table, tags::TagOrder::ByCount);
        tags = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["tags"] = double(tags);
}
BENCHMARK(BuildTagList)->Unit(benchmark::kMillisecond);

// A key typed into a tagged note: the calendar takes the text, and the index reads that one
// note again, as the pane does on the calendar's noteChanged.
void KeyIntoATaggedNote(benchmark::State &state)
{
    calendar::Calendar calendar;
    calendar.reload(storeTaggedInOneNoteOfTen(), QString(), false);
    tags::TagIndex index;
    index.update(calendar.notes());
    QObject::connect(&calendar, &calendar::Calendar::noteChanged,
        [&](QDate day) { index.updateDay(calendar.notes(), day); });
    const QDate day(2002, 9, 22);
    const QString note = QStringLiteral("#typed ") + calendar.note(day);
    bool longer = false;
    for (auto _ : state) {
        calendar.setNote(day, longer ? note + u'x' : note);
        longer = !longer;
    }
    if (index.dayCount(QStringLiteral("typed")) != 1)
        state.SkipWithError("the typed tag is not in the index");
}
BENCHMARK(KeyIntoATaggedNote)->Unit(benchmark::kMicrosecond);

std::unique_ptr<undo::NoteChangeCommand> renameOf5000Days(
    calendar::Calendar &calendar, const tags::TagIndex &index)
{
    const std::vector<QDate> days = index.days(QStringLiteral("migraine"));
    return undo::recordChange(calendar, tags::renameCommandText(QStringLiteral("#Migraine")),
        [&days](notes::NoteTable &table) {
            tags::renameInNotes(table, days, u"migraine", u"#headache");
        });
}

// The rename as the window makes it: the days from the index, the change recorded on a copy
// of the notes, and the command's first redo that writes it into the calendar.
void Rename5000Days(benchmark::State &state)
{
    calendar::Calendar calendar;
    calendar.reload(storeWith5000TaggedDays(), QString(), false);
    tags::TagIndex index;
    index.update(calendar.notes());
    if (index.dayCount(QStringLiteral("migraine")) != kRenamedDays) {
        state.SkipWithError("the store does not hold the tag on 5,000 days");
        return;
    }
    for (auto _ : state) {
        auto command = renameOf5000Days(calendar, index);
        command->redo();
        state.PauseTiming();
        if (command->changedDays() != kRenamedDays)
            state.SkipWithError("the rename did not change 5,000 days");
        command->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(Rename5000Days)->Unit(benchmark::kMillisecond);

// Undo of that rename (redo between the runs, untimed); and the index brought up to date after
// it, which the pane does once it shows.
void UndoRename5000Days(benchmark::State &state, bool timeIndex)
{
    calendar::Calendar calendar;
    calendar.reload(storeWith5000TaggedDays(), QString(), false);
    tags::TagIndex index;
    index.update(calendar.notes());
    const auto command = renameOf5000Days(calendar, index);
    command->redo();
    index.update(calendar.notes());
    for (auto _ : state) {
        if (timeIndex)
            state.PauseTiming();
        command->undo();
        if (timeIndex) {
            state.ResumeTiming();
            index.update(calendar.notes());
        }
        state.PauseTiming();
        if (command->skippedDays() != 0)
            state.SkipWithError("a day was skipped");
        command->redo();
        index.update(calendar.notes());
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(UndoRename5000Days, undo, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoRename5000Days, index_after_undo, true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
