// Reading and writing a full note store against the bare cost of splitting the same bytes into
// lines and of saving them with QSaveFile.
#include "notes/datafile.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A note of about `size` characters in lines of about 60, as a typed list would be.
QString sampleNote(qsizetype size)
{
    static const QString line = QStringLiteral("Call Anna about the garden party, buy bread and "
                                               "milk");
    QString note;
    while (note.size() + line.size() < size)
        note += line + QStringLiteral("\r\n");
    note += line.left(size - note.size());
    return note;
}

// A note on every cell of the table.
const notes::NoteTable &fullStore(qsizetype noteSize)
{
    static std::map<qsizetype, notes::NoteTable> stores;
    notes::NoteTable &t = stores[noteSize];
    if (t.text(1, 1, notes::kFirstYear).isEmpty()) {
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= notes::kDaySlots; ++d)
                for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                    t.setCell(m, d, y, sampleNote(noteSize) + QString::number(y));
    }
    return t;
}

const QString kToDo = QStringLiteral("Renew the passport\r\nBook the dentist\r\nTax return");
const notes::WindowGeometry kGeometry {1335, 870, 12000, 7000};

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
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = notes::writeDataFile(t, kToDo, kGeometry);
        size = bytes.size();
        if (!notes::saveDataFile(path, bytes).ok)
            state.SkipWithError("save failed");
    }
    setBytes(state, size);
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

// Note sizes: a short note of a few lines, and a long one of 2 KB.
void noteSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(120)->Arg(2048)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_WriteDataFile)->Apply(noteSizes);
BENCHMARK(BM_ReadDataFile)->Apply(noteSizes);
BENCHMARK(BM_BaselineSplitLines)->Apply(noteSizes);
BENCHMARK(BM_SaveDataFile)->Apply(noteSizes);
BENCHMARK(BM_BaselineSaveFile)->Apply(noteSizes);

BENCHMARK_MAIN();
