// Reading and writing a full note store (a note on every day from 1988 to 2038) against the bare
// cost of splitting the same bytes into lines and of saving them with QSaveFile.
#include "calendar/datafilesave.h"
#include "fullstore.h"
#include "notes/datafile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const notes::WindowGeometry kGeometry{1335, 870, 12000, 7000};

// A note of the given size on every day of the range, built once per size. The store is read
// from its file, as the program's is at start-up, so its notes lie in memory as they do there.
const notes::NoteTable &fullStore(qsizetype noteSize)
{
    static std::map<qsizetype, notes::NoteTable> stores;
    auto [it, added] = stores.try_emplace(noteSize);
    if (added)
        notes::readDataFile(benchdata::fullStoreFile(noteSize), it->second);
    return it->second;
}

const QString kToDo = benchdata::sampleToDo();

QByteArray fullFile(qsizetype noteSize)
{
    return notes::writeDataFile(fullStore(noteSize), kToDo, kGeometry);
}

void setBytes(benchmark::State &state, qsizetype perIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * perIteration);
    state.counters["file_bytes"] = double(perIteration);
}

void BM_WriteDataFile(benchmark::State &state)
{
    const notes::NoteTable &t = fullStore(state.range(0));
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = notes::writeDataFile(t, kToDo, kGeometry);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    setBytes(state, size);
}

void BM_ReadDataFile(benchmark::State &state)
{
    const QByteArray bytes = fullFile(state.range(0));
    for (auto _ : state) {
        notes::NoteTable t;
        const notes::DataFileHeader h = notes::readDataFile(bytes, t);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(t.text(12, 31, notes::kLastYear).size());
    }
    setBytes(state, bytes.size());
}

// A hand-merged file with many records for the same day, read into one note: linear in the
// number of records (10 times the records, about 10 times the time).
void BM_ReadManyRecordsForOneDay(benchmark::State &state)
{
    QByteArray bytes = "\r\n\r\n\r\n\r\n\r\n";
    for (int64_t i = 0; i < state.range(0); ++i)
        bytes += "<b>>\r\nSep 22, 2002\r\nA record of the same day, number " + QByteArray::number(i)
            + "\r\n";
    for (auto _ : state) {
        notes::NoteTable t;
        notes::readDataFile(bytes, t);
        benchmark::DoNotOptimize(t.text(9, 22, 2002).size());
    }
    setBytes(state, bytes.size());
}

// Baseline for reading: the same bytes cut into lines, nothing decoded or stored.
void BM_BaselineSplitLines(benchmark::State &state)
{
    const QByteArray bytes = fullFile(state.range(0));
    for (auto _ : state) {
        const QList<QByteArray> lines = bytes.split('\n');
        benchmark::DoNotOptimize(lines.size());
    }
    setBytes(state, bytes.size());
}

void BM_SaveDataFile(benchmark::State &state)
{
    const notes::NoteTable &t = fullStore(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    for (auto _ : state) {
        if (!calendar::saveDataFile(path, t, kToDo, kGeometry).ok())
            state.SkipWithError("save failed");
    }
    setBytes(state, notes::writeDataFile(t, kToDo, kGeometry).size());
}

// Baseline for saving: the finished bytes written with QSaveFile, nothing formatted.
void BM_BaselineSaveFile(benchmark::State &state)
{
    const QByteArray bytes = fullFile(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.cal"));
    for (auto _ : state) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            state.SkipWithError("save failed");
    }
    setBytes(state, bytes.size());
}

// The start-up's whole read: the file from disk, then parsed into the table.
void BM_LoadAndReadDataFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QByteArray bytes = fullFile(state.range(0));
    if (!calendar::saveDataFile(path, bytes).ok())
        state.SkipWithError("the file could not be written");
    for (auto _ : state) {
        notes::NoteTable t;
        const notes::LoadResult file = notes::loadDataFile(path);
        const notes::DataFileHeader h = notes::readDataFile(file.bytes, t);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(t.text(12, 31, notes::kLastYear).size());
    }
    setBytes(state, bytes.size());
}

// Baseline for the start-up's read: the same file read with QFile and cut into lines.
void BM_BaselineReadAndSplitLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.cal"));
    const QByteArray bytes = fullFile(state.range(0));
    if (!calendar::saveDataFile(path, bytes).ok())
        state.SkipWithError("the file could not be written");
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("the file could not be read");
        const QList<QByteArray> lines = f.readAll().split('\n');
        benchmark::DoNotOptimize(lines.size());
    }
    setBytes(state, bytes.size());
}

// Note sizes: a short note of a few lines, and a long one of 2 KB.
void noteSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_WriteDataFile)->Apply(noteSizes);
BENCHMARK(BM_ReadDataFile)->Apply(noteSizes);
BENCHMARK(BM_ReadManyRecordsForOneDay)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineSplitLines)->Apply(noteSizes);
BENCHMARK(BM_LoadAndReadDataFile)->Apply(noteSizes);
BENCHMARK(BM_BaselineReadAndSplitLines)->Apply(noteSizes);
BENCHMARK(BM_SaveDataFile)->Apply(noteSizes);
BENCHMARK(BM_BaselineSaveFile)->Apply(noteSizes);

BENCHMARK_MAIN();
