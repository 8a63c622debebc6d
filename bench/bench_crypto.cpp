// The encrypted diary on the full store of 2 KB notes (39 MB): Save encrypted against plain,
// scrypt's work once a session, opening the file at start-up, the recovery file encrypted;
// and the age tool on that store, both ways (a check, run once, timed as a whole).
#include "calendar/datafilesave.h"
#include "crypto/passphrasekey.h"
#include "fullstore.h"
#include "notes/datafile.h"
#include "recovery/recoveryfile.h"
#include "support/agetool.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kNoteSize = 2048;
constexpr QByteArrayView kPassphrase = "a walk by the river";
const notes::WindowGeometry kGeometry{1335, 870, 12000, 7000};
const QString kToDo = benchdata::sampleToDo();

const QByteArray &fullStoreBytes()
{
    static const QByteArray bytes = benchdata::fullStoreFile(kNoteSize);
    return bytes;
}

const notes::NoteTable &fullStore()
{
    static const notes::NoteTable store = [] {
        notes::NoteTable t;
        notes::readDataFile(fullStoreBytes(), t);
        return t;
    }();
    return store;
}

// The session's key, derived once as at the start of a session.
const calendar::SessionKey &sessionKey()
{
    static const calendar::SessionKey key = crypto::PassphraseKey::derive(kPassphrase);
    return key;
}

void fileCounters(benchmark::State &state, qsizetype bytes)
{
    state.counters["file_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

// Save of the full store, plain (0) or encrypted with the session's key (1).
void BM_SaveFullStore(benchmark::State &state)
{
    const crypto::PassphraseKey *key = state.range(0) ? sessionKey().get() : nullptr;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    for (auto _ : state)
        if (!calendar::saveDataFile(path, fullStore(), kToDo, kGeometry, {}, nullptr, nullptr, key)
                 .ok())
            state.SkipWithError("save failed");
    fileCounters(state, QFile(path).size());
}

// The recovery file of the full store, plain (0) or encrypted (1): the writer thread's part.
void BM_WriteRecoveryFile(benchmark::State &state)
{
    const crypto::PassphraseKey *key = state.range(0) ? sessionKey().get() : nullptr;
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("DendraCal2.cal"));
    const QString path = recovery::recoveryFilePath(dataFile, dir.path());
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        if (!recovery::writeRecoveryFile(path, dataFile, now, fullStore(), kToDo, kGeometry, key)
                 .ok())
            state.SkipWithError("the recovery file could not be written");
    fileCounters(state, QFile(path).size());
}

// scrypt at the work factor the program writes with: once a session.
void BM_DeriveSessionKey(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto::PassphraseKey::derive(kPassphrase).get());
}

// Start-up's extra work: the encrypted full store opened with its passphrase (scrypt, then
// all of it authenticated and decrypted), and the decryption alone with the session's key.
void BM_OpenFullStore(benchmark::State &state)
{
    const QByteArray file = sessionKey()->encrypt(fullStoreBytes());
    const bool withScrypt = state.range(0) != 0;
    for (auto _ : state) {
        QByteArray plain;
        const crypto::Refusal refusal = withScrypt
            ? crypto::PassphraseKey::open(file, kPassphrase).refusal
            : sessionKey()->decrypt(file, plain);
        if (refusal != crypto::Refusal::None)
            state.SkipWithError("the file did not open");
    }
    fileCounters(state, file.size());
}

// The age tool on the full store: our file decrypted by `age -d`, and `age -p`'s file opened
// here, each byte for byte.
void BM_AgeToolOnFullStore(benchmark::State &state)
{
    if (!test_support::ageAvailable()) {
        state.SkipWithError("the age tool is not installed");
        return;
    }
    QTemporaryDir dir;
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString ours = dir.filePath(QStringLiteral("ours.cal"));
    const QString plain = dir.filePath(QStringLiteral("plain.cal"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.cal"));
    const QString back = dir.filePath(QStringLiteral("back.cal"));
    for (auto _ : state) {
        QFile::remove(back);
        QFile::remove(theirs);
        if (!write(ours, sessionKey()->encrypt(fullStoreBytes())) || !write(plain, fullStoreBytes())
            || test_support::ageDecrypt(ours, back, kPassphrase.toByteArray()).exitCode != 0
            || read(back) != fullStoreBytes()) {
            state.SkipWithError("age -d did not give the plain file back");
            return;
        }
        if (test_support::ageEncrypt(plain, theirs, kPassphrase.toByteArray()).exitCode != 0
            || crypto::PassphraseKey::open(read(theirs), kPassphrase).plain != fullStoreBytes()) {
            state.SkipWithError("age -p's file did not open here");
            return;
        }
    }
    state.counters["file_bytes"] = double(fullStoreBytes().size());
}

} // namespace

BENCHMARK(BM_SaveFullStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecoveryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeriveSessionKey)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenFullStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeToolOnFullStore)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
