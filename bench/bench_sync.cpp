// The sync folder on the full store of 2 KB notes (a note on every day from 1988 to 2038):
// the first sync into an empty folder, a Save after one day changed (the out pass and the
// state kept), the first Save after a restart (the synced texts known by their hashes only),
// and reading the folder when nothing changed.
#include "calendar/calendar.h"
#include "fullstore.h"
#include "sync/foldersync.h"
#include "sync/icalitemformat.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;
const QString kDiaryId = QStringLiteral("5b0c4f5e-1111-4a4a-9c9c-0123456789ab");

struct Synced
{
    Synced()
        : format(syncfolder::makeICalendarFormat(kDiaryId))
        , files(state.path(), QStringLiteral("/home/someone/diary.cal"))
    {
        notes::NoteTable table;
        benchdata::fillFullStore(table, kNoteSize);
        diary.reload(std::move(table), benchdata::sampleToDo(), false);
    }
    QString folder() const { return dir.path(); }

    QTemporaryDir dir;
    QTemporaryDir state;
    std::unique_ptr<syncfolder::ItemFormat> format;
    syncfolder::StateFiles files;
    calendar::Calendar diary;
};

Synced &synced()
{
    // One folder of the whole store, written once and shared by the benchmarks after the first.
    static Synced s;
    static const bool written = [] {
        syncfolder::FolderSync first(s.folder(), *s.format);
        (void)first.syncOut(s.diary);
        return s.files.store(s.folder(), first.state()).ok();
    }();
    (void)written;
    return s;
}

void BM_SyncFirstIntoEmptyFolder(benchmark::State &state)
{
    Synced &s = synced();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir empty;
        state.ResumeTiming();
        syncfolder::FolderSync sync(empty.path(), *s.format);
        const syncfolder::SyncReport report = sync.syncOut(s.diary);
        (void)s.files.store(empty.path(), sync.state());
        state.counters["files"] = report.written;
        state.PauseTiming();
        empty.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SyncFirstIntoEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

// A Save's share: one day changed, its file written, the state kept.
void BM_SyncSaveAfterOneDayChanged(benchmark::State &state)
{
    Synced &s = synced();
    syncfolder::FolderSync sync(s.folder(), *s.format, s.files.load(s.folder()));
    (void)sync.syncOut(s.diary); // the texts known from here on, as after the first Save
    const QDate day(2002, 9, 22);
    int n = 0;
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.diary.setNote(day, benchdata::sampleNote(kNoteSize, ++n));
        state.ResumeTiming();
        const syncfolder::SyncReport report = sync.syncOut(s.diary);
        (void)s.files.store(s.folder(), sync.state());
        written += report.written;
    }
    state.counters["files_written"]
        = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SyncSaveAfterOneDayChanged)->Unit(benchmark::kMillisecond);

// The first Save after the program started, the synced texts known by their hashes only: with
// them found in the notes first (as the window does on a thread at start-up), and without.
void BM_SyncFirstSaveAfterStart(benchmark::State &state)
{
    const bool found = state.range(0) == 1;
    Synced &s = synced();
    const QDate day(2002, 9, 23);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        syncfolder::FolderSync sync(s.folder(), *s.format, s.files.load(s.folder()));
        if (found)
            sync.takeSyncedTexts(
                syncfolder::FolderSync::syncedTexts(s.diary.notes(), sync.syncedHashes()));
        s.diary.setNote(day, benchdata::sampleNote(kNoteSize, ++n));
        state.ResumeTiming();
        (void)sync.syncOut(s.diary);
        (void)s.files.store(s.folder(), sync.state());
    }
}
BENCHMARK(BM_SyncFirstSaveAfterStart)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The finding itself, on the window's thread of its own.
void BM_SyncFindSyncedTexts(benchmark::State &state)
{
    Synced &s = synced();
    const syncfolder::FolderSync sync(s.folder(), *s.format, s.files.load(s.folder()));
    const std::map<QDate, QByteArray> hashes = sync.syncedHashes();
    for (auto _ : state)
        benchmark::DoNotOptimize(syncfolder::FolderSync::syncedTexts(s.diary.notes(), hashes));
}
BENCHMARK(BM_SyncFindSyncedTexts)->Unit(benchmark::kMillisecond);

// At start-up, on activation, on a change in the folder: nothing changed, nothing parsed.
void BM_SyncInUnchangedFolder(benchmark::State &state)
{
    Synced &s = synced();
    syncfolder::FolderSync sync(s.folder(), *s.format, s.files.load(s.folder()));
    for (auto _ : state) {
        const syncfolder::SyncReport report = sync.syncIn(s.diary);
        if (!report.daysIn.isEmpty())
            state.SkipWithError("days came in");
    }
    state.counters["files"] = double(QDir(s.folder()).count());
}
BENCHMARK(BM_SyncInUnchangedFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
