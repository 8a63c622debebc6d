// Annual events across all years with notes of 120 characters and of 2 KB in every cell of the
// month, and replaceRepeatedly on pathological texts of 100,000 and 1,000,000 characters.
#include "events/annualevent.h"
#include "events/replacerepeatedly.h"

#include <benchmark/benchmark.h>

namespace {

// A note of about noteSize characters in every slot of the month, in every year.
notes::NoteTable monthOfNotes(int month, qsizetype noteSize)
{
    notes::NoteTable table;
    const QString line = QStringLiteral("Meeting with the team about the budget\r\n");
    QString note;
    while (note.size() < noteSize)
        note += line;
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            table.setCell(month, d, y, note);
    return table;
}

void AddAnnualEventTo51Years(benchmark::State &state)
{
    const notes::NoteTable filled = monthOfNotes(5, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        notes::NoteTable table = filled;
        state.ResumeTiming();
        events::addAnnualEvent(table, events::EventKind::NthLastWeekday, QDate(1998, 5, 25),
            QStringLiteral("Memorial Day"));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(AddAnnualEventTo51Years)->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);

void RemoveAnnualEventFrom31x51Cells(benchmark::State &state)
{
    notes::NoteTable filled = monthOfNotes(5, state.range(0));
    events::addAnnualEvent(filled, events::EventKind::NthLastWeekday, QDate(1998, 5, 25),
        QStringLiteral("Memorial Day"));
    for (auto _ : state) {
        state.PauseTiming();
        notes::NoteTable table = filled;
        state.ResumeTiming();
        events::removeAnnualEvent(table, 5, QStringLiteral("Memorial Day"));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(RemoveAnnualEventFrom31x51Cells)->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);

struct ReplaceCase
{
    QString source;
    QString search;
    QString replacement;
};

// Each case is made for a length n of the source text.
void ReplaceRepeatedlyPathological(benchmark::State &state, ReplaceCase (*make)(qsizetype n))
{
    const ReplaceCase c = make(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(events::replaceRepeatedly(c.source, c.search, c.replacement));
    state.SetBytesProcessed(state.iterations() * c.source.size() * qsizetype(sizeof(QChar)));
}

void sourceLengths(benchmark::internal::Benchmark *b)
{
    b->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(
    ReplaceRepeatedlyPathological, remove_a_from_a_run,
    +[](qsizetype n) {
        return ReplaceCase{QString(n, u'a'), QStringLiteral("a"), QString()};
    })
    ->Apply(sourceLengths);
BENCHMARK_CAPTURE(
    ReplaceRepeatedlyPathological, aa_by_a_in_a_run,
    +[](qsizetype n) {
        return ReplaceCase{QString(n, u'a'), QStringLiteral("aa"), QStringLiteral("a")};
    })
    ->Apply(sourceLengths);
BENCHMARK_CAPTURE(
    ReplaceRepeatedlyPathological, remove_ab_from_a_run_then_b_run,
    +[](qsizetype n) {
        return ReplaceCase{
            QString(n / 2, u'a') + QString(n - n / 2, u'b'), QStringLiteral("ab"), QString()};
    })
    ->Apply(sourceLengths);
// A long search text whose every proper border is a run of a's.
BENCHMARK_CAPTURE(
    ReplaceRepeatedlyPathological, remove_a999b_from_mixed,
    +[](qsizetype n) {
        return ReplaceCase{QString(n, u'a').replace(999, 1, u'b'),
            QString(999, u'a') + QStringLiteral("b"), QString()};
    })
    ->Apply(sourceLengths);
// No occurrence at all: the usual case of the removal passes.
BENCHMARK_CAPTURE(
    ReplaceRepeatedlyPathological, absent,
    +[](qsizetype n) {
        return ReplaceCase{QString(n, u'x'), QStringLiteral("Memorial Day"), QString()};
    })
    ->Apply(sourceLengths);

} // namespace

BENCHMARK_MAIN();
