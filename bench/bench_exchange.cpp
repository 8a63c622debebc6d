// Notes in and out for the full store of 2 KB notes (18,628 days): the iCalendar export, its
// import into an empty calendar, and the Markdown export, against the data file's own writer
// and reader of the same store.
#include "exchange/icalexport.h"
#include "exchange/icalimport.h"
#include "exchange/markdownexport.h"
#include "fullstore.h"
#include "notes/datafile.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;

const notes::NoteTable &fullStore()
{
    static const notes::NoteTable table = [] {
        notes::NoteTable t;
        notes::readDataFile(benchdata::fullStoreFile(kNoteSize), t);
        return t;
    }();
    return table;
}

exchange::ExportOptions exportOptions()
{
    exchange::ExportOptions o;
    o.calendarId = QStringLiteral("DendraCal2.cal");
    o.stamp = QDateTime(QDate(2026, 12, 22), QTime(8, 0), QTimeZone::utc());
    return o;
}

const QByteArray &fullStoreICalendar()
{
    static const QByteArray ics
        = exchange::exportICalendar(fullStore(), benchdata::sampleToDo(), exportOptions());
    return ics;
}

void setBytes(benchmark::State &state, qsizetype perIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * perIteration);
    state.counters["file_bytes"] = double(perIteration);
}

void BM_ExportICalendar(benchmark::State &state)
{
    const notes::NoteTable &t = fullStore();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray ics
            = exchange::exportICalendar(t, benchdata::sampleToDo(), exportOptions());
        size = ics.size();
        benchmark::DoNotOptimize(ics.constData());
    }
    setBytes(state, size);
}

// The whole import into an empty calendar: the file read and planned, then the plan applied.
void BM_ImportICalendar(benchmark::State &state)
{
    const QByteArray &ics = fullStoreICalendar();
    for (auto _ : state) {
        notes::NoteTable t;
        QString toDo;
        const exchange::ImportResult r = exchange::planImport(ics, t, toDo);
        if (!r.ok() || r.plan.entryCount != 18628)
            state.SkipWithError("the import did not read every note");
        exchange::applyImport(r.plan, t, toDo);
        benchmark::DoNotOptimize(t.note(QDate(notes::kLastYear, 12, 31)).size());
    }
    setBytes(state, ics.size());
}

// The reading alone: libical's parser over the file, nothing placed.
void BM_ParseICalendar(benchmark::State &state)
{
    const QByteArray &ics = fullStoreICalendar();
    for (auto _ : state) {
        const exchange::ParsedFile file = exchange::parseICalendar(ics);
        benchmark::DoNotOptimize(file.entries.size());
    }
    setBytes(state, ics.size());
}

// One event on every day of the range, by a rule: 18,628 occurrences of one entry.
void BM_ImportDailyRule(benchmark::State &state)
{
    const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:daily@bench\r\nDTSTAMP:20200101T000000Z\r\n"
                           "DTSTART:19880101T073000Z\r\nRRULE:FREQ=DAILY\r\n"
                           "EXDATE:20020922T073000Z\r\nSUMMARY:Walk the dog\r\n"
                           "END:VEVENT\r\nEND:VCALENDAR\r\n";
    for (auto _ : state) {
        const exchange::ImportResult r = exchange::planImport(ics, notes::NoteTable(), {});
        if (r.plan.entryCount != 18627)
            state.SkipWithError("not one entry on every day but one");
        benchmark::DoNotOptimize(r.plan.entryCount);
    }
}

void BM_ExportMarkdown(benchmark::State &state)
{
    const notes::NoteTable &t = fullStore();
    for (auto _ : state) {
        const QString md = exchange::exportMarkdown(t, benchdata::sampleToDo(), {});
        benchmark::DoNotOptimize(md.constData());
    }
}

// Baseline: the data file of the same store, written as a save writes it.
void BM_BaselineWriteDataFile(benchmark::State &state)
{
    const notes::NoteTable &t = fullStore();
    for (auto _ : state) {
        const QByteArray bytes = notes::writeDataFile(t, benchdata::sampleToDo(), std::nullopt);
        benchmark::DoNotOptimize(bytes.constData());
    }
}

} // namespace

BENCHMARK(BM_ExportICalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportICalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseICalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDailyRule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMarkdown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineWriteDataFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
