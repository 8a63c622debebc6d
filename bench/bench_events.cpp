// Annual events across all years with 1 KB notes, and ReplaceAll on pathological texts.
#include "events/annualevent.h"
#include "events/replaceall.h"

#include <benchmark/benchmark.h>

namespace {

// A note of about 1 KB in every slot of the month, in every year.
notes::NoteTable monthOfKilobyteNotes(int month)
{
    notes::NoteTable table;
    const QString line = QStringLiteral("Meeting with the team about the budget\r\n");
    QString note;
    while (note.size() < 1000)
        note += line;
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            table.setCell(month, d, y, note);
    return table;
}

void AddAnnualEventTo51Years(benchmark::State &state)
{
    const notes::NoteTable filled = monthOfKilobyteNotes(5);
    for (auto _ : state) {
        state.PauseTiming();
        notes::NoteTable table = filled;
        state.ResumeTiming();
        events::addAnnualEvent(
            table, events::EventKind::Last, QDate(1998, 5, 25), QStringLiteral("Memorial Day"));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(AddAnnualEventTo51Years)->Unit(benchmark::kMillisecond);

void RemoveAnnualEventFrom31x51Cells(benchmark::State &state)
{
    notes::NoteTable filled = monthOfKilobyteNotes(5);
    events::addAnnualEvent(
        filled, events::EventKind::Last, QDate(1998, 5, 25), QStringLiteral("Memorial Day"));
    for (auto _ : state) {
        state.PauseTiming();
        notes::NoteTable table = filled;
        state.ResumeTiming();
        events::removeAnnualEvent(table, 5, QStringLiteral("Memorial Day"));
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(RemoveAnnualEventFrom31x51Cells)->Unit(benchmark::kMillisecond);

void ReplaceAllPathological(
    benchmark::State &state, QString source, QString search, QString replacement)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Settings::ReplaceAll(source, search, replacement));
    state.SetBytesProcessed(state.iterations() * source.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK_CAPTURE(ReplaceAllPathological, remove_a_from_1M_a, QString(1000000, u'a'),
    QStringLiteral("a"), QString())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAllPathological, aa_by_a_in_100K_a, QString(100000, u'a'),
    QStringLiteral("aa"), QStringLiteral("a"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAllPathological, remove_ab_from_500K_a_500K_b,
    QString(500000, u'a') + QString(500000, u'b'), QStringLiteral("ab"), QString())
    ->Unit(benchmark::kMillisecond);
// A long search text whose every proper border is a run of a's.
BENCHMARK_CAPTURE(ReplaceAllPathological, remove_a999b_from_1M_mixed,
    QString(1000000, u'a').replace(999, 1, u'b'), QString(999, u'a') + QStringLiteral("b"),
    QString())
    ->Unit(benchmark::kMillisecond);
// No occurrence at all: the usual case of the removal passes.
BENCHMARK_CAPTURE(ReplaceAllPathological, absent_in_1M, QString(1000000, u'x'),
    QStringLiteral("Memorial Day"), QString())
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
