// Searching the full store (a 2 KB note on every day from 1988 to 2038, 18,628 notes) for a
// word in no note and for a word in every note, with the notes' search forms kept from an
// earlier search or made ahead, and made afresh; the same with an accent in every note; On This
// Day.
#include "find/matcher.h"
#include "find/onthisday.h"
#include "fullstore.h"
#include "notes/datafile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;

// The store is read from its file, as the program's is at start-up, so its notes lie in memory
// as they do there.
const notes::NoteTable &fullStore()
{
    static const notes::NoteTable table = [] {
        notes::NoteTable t;
        notes::readDataFile(benchdata::fullStoreFile(kNoteSize), t);
        return t;
    }();
    return table;
}

// The same store with "Café" in the first line of every note, so every note is folded.
const notes::NoteTable &accentedStore()
{
    static const notes::NoteTable table = [] {
        notes::NoteTable t = fullStore();
        for (QDate d(notes::kFirstYear, 1, 1); d.year() <= notes::kLastYear; d = d.addDays(1))
            t.setNote(d, QStringLiteral("Café ") + t.note(d).chopped(5));
        return t;
    }();
    return table;
}

const char16_t *const kWords[] = {u"zebra", u"milk"}; // in no note, in every note

void countDays(benchmark::State &state, std::size_t days)
{
    state.counters["days"] = double(days);
    state.SetLabel(QString::fromUtf16(kWords[state.range(0)]).toStdString());
}

// A search after an earlier one: the search forms are kept, as they are while a person types.
void searchRepeated(benchmark::State &state, const notes::NoteTable &table)
{
    const find::Query query(kWords[state.range(0)]);
    find::NoteSearch search;
    search.searchAll(table, query);
    std::size_t days = 0;
    for (auto _ : state) {
        const auto matches = search.searchAll(table, query);
        days = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    countDays(state, days);
}

// The first search after the file was read: every note looked at, and folded if need be.
void searchFirst(benchmark::State &state, const notes::NoteTable &table)
{
    const find::Query query(kWords[state.range(0)]);
    std::size_t days = 0;
    for (auto _ : state) {
        find::NoteSearch search;
        const auto matches = search.searchAll(table, query);
        days = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    countDays(state, days);
}

void BM_Search(benchmark::State &state)
{
    searchRepeated(state, fullStore());
}

void BM_FirstSearch(benchmark::State &state)
{
    searchFirst(state, fullStore());
}

void BM_SearchAccentedNotes(benchmark::State &state)
{
    searchRepeated(state, accentedStore());
}

void BM_FirstSearchAccentedNotes(benchmark::State &state)
{
    searchFirst(state, accentedStore());
}

// The search forms made ahead of the first search, while the first text is typed.
void BM_PrepareAllDays(benchmark::State &state)
{
    for (auto _ : state) {
        find::NoteSearch search;
        search.prepareDays(
            fullStore(), QDate(notes::kFirstYear, 1, 1), QDate(notes::kLastYear, 12, 31));
        benchmark::DoNotOptimize(search);
    }
}

// The longest slice of a search that runs a year at a time between keystrokes.
void BM_SearchOneYear(benchmark::State &state)
{
    const find::Query query(kWords[state.range(0)]);
    find::NoteSearch search;
    search.searchAll(fullStore(), query);
    std::vector<find::DayMatch> matches;
    for (auto _ : state) {
        matches.clear();
        search.searchDays(fullStore(), query, QDate(2000, 1, 1), QDate(2000, 12, 31), matches);
        benchmark::DoNotOptimize(matches.data());
    }
    countDays(state, matches.size());
}

// Baseline: the same notes searched with Qt's case-insensitive indexOf, nothing folded.
void BM_BaselineQtIndexOf(benchmark::State &state)
{
    const QString word = QString::fromUtf16(kWords[state.range(0)]);
    const notes::NoteTable &table = fullStore();
    std::size_t days = 0;
    for (auto _ : state) {
        days = 0;
        for (QDate d(notes::kFirstYear, 1, 1); d.year() <= notes::kLastYear; d = d.addDays(1))
            days += table.note(d).indexOf(word, 0, Qt::CaseInsensitive) >= 0;
        benchmark::DoNotOptimize(days);
    }
    countDays(state, days);
}

void BM_OnThisDay(benchmark::State &state)
{
    std::size_t days = 0;
    for (auto _ : state) {
        const std::vector<QDate> found = find::onThisDay(fullStore(), QDate(2002, 9, 22));
        QStringList shown;
        for (const QDate d : found)
            shown << find::firstLines(fullStore().note(d), 2);
        days = found.size();
        benchmark::DoNotOptimize(shown.size());
    }
    state.counters["days"] = double(days);
}

} // namespace

BENCHMARK(BM_Search)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSearch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAccentedNotes)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSearchAccentedNotes)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareAllDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOneYear)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineQtIndexOf)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnThisDay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
