// The recovery subsystem on the full store of 2 KB notes (a note on every day from 1988 to
// 2038): writing the recovery file, split into what the GUI thread does (taking the state) and
// what the writer's thread does; the merge of two copies that differ in 1% of the days, alone
// and as a whole Save that finds the file changed, against a plain Save; the program's Save,
// the day's first (which keeps the day's backup) against a later one; the change check.
#include "calendar/calendarfile.h"
#include "calendar/datafilesave.h"
#include "fullstore.h"
#include "notes/datafile.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/changecheck.h"
#include "recovery/merge.h"
#include "recovery/recoveryfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;
const notes::WindowGeometry kGeometry{1335, 870, 12000, 7000};
const QString kToDo = benchdata::sampleToDo();

// The full store read from its file, as the program holds it after start-up.
const notes::NoteTable &fullStore()
{
    static const notes::NoteTable store = [] {
        notes::NoteTable t;
        notes::readDataFile(benchdata::fullStoreFile(kNoteSize), t);
        return t;
    }();
    return store;
}

// The full store with one day in a hundred changed, beginning at the given day.
notes::NoteTable changedStore(int firstDay, const QString &mark)
{
    notes::NoteTable t = fullStore();
    int n = 0;
    for (QDate d(notes::kFirstYear, 1, 1); d.year() <= notes::kLastYear; d = d.addDays(1), ++n)
        if (n % 100 == firstDay)
            t.setNote(d, t.note(d) + mark);
    return t;
}

void fileCounters(benchmark::State &state, qsizetype bytes)
{
    state.counters["file_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

// The GUI thread's part of a recovery write: the state taken, its texts shared, not copied.
void BM_RecoverySnapshot(benchmark::State &state)
{
    const notes::NoteTable &store = fullStore();
    for (auto _ : state) {
        recovery::CalendarState s{store, kToDo, kGeometry};
        benchmark::DoNotOptimize(s.notes.text(12, 31, notes::kLastYear).size());
    }
}

// The writer thread's part: the recovery file written with QSaveFile.
void BM_WriteRecoveryFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QString path = recovery::recoveryFilePath(dataFile, dir.path());
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        if (!recovery::writeRecoveryFile(path, dataFile, now, fullStore(), kToDo, kGeometry).ok())
            state.SkipWithError("the recovery file could not be written");
    fileCounters(state, QFile(path).size());
}

// The baseline of the merge: a plain Save of the same store.
void BM_PlainSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    for (auto _ : state)
        if (!calendar::saveDataFile(path, fullStore(), kToDo, kGeometry).ok())
            state.SkipWithError("save failed");
    fileCounters(state, QFile(path).size());
}

// The merge alone: this copy and the other each changed a different 1% of the days.
void BM_MergeFullStores(benchmark::State &state)
{
    const notes::NoteTable mine = changedStore(0, QStringLiteral(" (here)"));
    // The other copy read from its file, so that none of its texts is shared with the base.
    notes::NoteTable theirs;
    notes::readDataFile(
        notes::writeDataFile(changedStore(50, QStringLiteral(" (there)")), kToDo, kGeometry),
        theirs);
    const QString theirToDo = kToDo + QStringLiteral("\r\nWater the plants");
    for (auto _ : state) {
        const recovery::MergeResult r
            = recovery::mergeNotes({fullStore(), kToDo}, {mine, kToDo}, {theirs, theirToDo});
        benchmark::DoNotOptimize(r.keptBoth.size());
    }
}

// A Save that finds the file changed elsewhere, the change not seen before: the check reads
// the other copy, the reader parses it, the merge and the save of the result.
void BM_SaveWithMerge(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const notes::NoteTable mine = changedStore(0, QStringLiteral(" (here)"));
    const QByteArray theirFile
        = notes::writeDataFile(changedStore(50, QStringLiteral(" (there)")), kToDo, kGeometry);
    for (auto _ : state) {
        state.PauseTiming();
        if (!calendar::saveDataFile(path, theirFile).ok())
            state.SkipWithError("the other copy could not be written");
        const recovery::FileStamp remembered; // the file as read: other than it is now
        state.ResumeTiming();
        const recovery::ChangeCheck check = recovery::checkForChange(path, remembered);
        notes::NoteTable theirs;
        const notes::DataFileHeader header = notes::readDataFile(check.bytes, theirs);
        const recovery::MergeResult r = recovery::mergeNotes(
            {fullStore(), kToDo}, {mine, kToDo}, {theirs, header.toDo.value_or(QString())});
        if (!calendar::saveDataFile(path, r.notes, r.toDo, kGeometry).ok())
            state.SkipWithError("save failed");
    }
    fileCounters(state, theirFile.size());
}

// The program's Save when the change elsewhere was seen before it (by the watch of the file or
// the window's activation) and read in the background then: the merge and the save.
void BM_CalendarFileSaveOfAChangeSeen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const notes::NoteTable mine = changedStore(0, QStringLiteral(" (here)"));
    const QByteArray theirFile
        = notes::writeDataFile(changedStore(50, QStringLiteral(" (there)")), kToDo, kGeometry);
    calendar::Calendar document;
    calendar::CalendarFile file(path, document,
        {dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")), path});
    const QDate today(2026, 12, 22);
    platform::setToday(today);
    for (auto _ : state) {
        state.PauseTiming();
        if (!calendar::saveDataFile(path, fullStore(), kToDo, kGeometry).ok()
            || !calendar::saveDataFile(dir.filePath(QStringLiteral("other.cal")), theirFile).ok())
            state.SkipWithError("the files could not be written");
        // Today's backup is made before the first iteration's Save; a Save's own cost here.
        if (!recovery::backUpBeforeSave(path, file.folders().backups, today, path))
            state.SkipWithError("the backup could not be made");
        document.reload(mine, kToDo, true);
        document.setGeometry(kGeometry);
        file.remember(fullStore(), kToDo, recovery::stampOf(path));
        document.changeCells([](notes::NoteTable &) {}); // the typing, unsaved
        QFile::remove(path);
        QFile::rename(dir.filePath(QStringLiteral("other.cal")), path);
        file.checkNow();
        file.waitForWrites();
        state.ResumeTiming();
        const calendar::SaveOutcome saved = file.save();
        if (!saved.outcome.ok() || !saved.merged)
            state.SkipWithError("the Save did not merge");
    }
    platform::setToday(QDate());
    fileCounters(state, theirFile.size());
}

// The program's Save of one day changed, through the file service: with an argument of 1 the
// day's first, which keeps the file it replaces as the day's backup; with 0 a later one.
void BM_CalendarFileSave(benchmark::State &state)
{
    const bool firstOfDay = state.range(0) != 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    if (!calendar::saveDataFile(path, fullStore(), kToDo, kGeometry).ok())
        state.SkipWithError("the file could not be written");
    calendar::Calendar document;
    calendar::CalendarFile file(path, document,
        {dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")), path});
    const QDate today(2026, 12, 22);
    platform::setToday(today);
    const QString backup
        = file.folders().backups + u'/' + recovery::backupFileName(path, today, path);
    document.reload(fullStore(), kToDo, false);
    document.setGeometry(kGeometry);
    file.remember(fullStore(), kToDo, recovery::stampOf(path), kGeometry);
    if (!firstOfDay && !recovery::backUpBeforeSave(path, file.folders().backups, today, path))
        state.SkipWithError("the backup could not be made");
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (firstOfDay)
            QFile::remove(backup);
        document.setNote(today, QStringLiteral("Save %1").arg(++n));
        state.ResumeTiming();
        if (!file.save().outcome.ok())
            state.SkipWithError("the Save failed");
    }
    if (!QFileInfo::exists(backup))
        state.SkipWithError("no backup of the day");
    platform::setToday(QDate());
    fileCounters(state, QFile(path).size());
}

// The check at every Save and window activation when nothing changed on disk: no read.
void BM_ChangeCheckUnchanged(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QByteArray bytes = notes::writeDataFile(fullStore(), kToDo, kGeometry);
    if (!calendar::saveDataFile(path, bytes).ok())
        state.SkipWithError("the file could not be written");
    const recovery::FileStamp remembered = recovery::stampOf(path, bytes);
    for (auto _ : state) {
        const recovery::ChangeCheck check = recovery::checkForChange(path, remembered);
        if (check.change != recovery::DiskChange::Unchanged)
            state.SkipWithError("the check saw a change");
    }
    fileCounters(state, bytes.size());
}

// The check when the file's time changed but not its bytes: read whole and hashed.
void BM_ChangeCheckTouched(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QByteArray bytes = notes::writeDataFile(fullStore(), kToDo, kGeometry);
    if (!calendar::saveDataFile(path, bytes).ok())
        state.SkipWithError("the file could not be written");
    recovery::FileStamp remembered = recovery::stampOf(path, bytes);
    remembered.modified = remembered.modified.addSecs(-60);
    for (auto _ : state) {
        const recovery::ChangeCheck check = recovery::checkForChange(path, remembered);
        if (check.change != recovery::DiskChange::Unchanged)
            state.SkipWithError("the check saw a change");
    }
    fileCounters(state, bytes.size());
}

} // namespace

BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecoveryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeFullStores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWithMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarFileSaveOfAChangeSeen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarFileSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeCheckUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeCheckTouched)->Unit(benchmark::kMillisecond);

// The guard's watch of the file and its threads want an application object.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
