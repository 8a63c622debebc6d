// The file service of a diary with a passphrase: every file it writes for it is an age file,
// it opens them again, and it replaces nothing it could not open.
#include "../recovery/files.h"
#include "crypto/ageformat.h"
#include "filefixture.h"
#include "recovery/backups.h"
#include "support/agetool.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using calendartest::FileFixture;
using calendartest::kToday;
using crypto::Refusal;
using recoverytest::readFile;
using recoverytest::writeFile;

// Checks what the file service does once a key is set: the raw bytes on disk must look like an age
// file and show none of the typed words, and a second service on the same path must open them as
// the next start would. The key comes from a passphrase through setKey, or through unlock when a
// file is opened. A refused passphrase or a damaged file must leave the bytes on disk alone. Where
// the age tool is installed, it decrypts the files independently of the program's own code.
constexpr QByteArrayView kPassphrase = "a walk by the river";
// Quick for the tests; the program writes with crypto::kWorkFactor.
constexpr int kWorkFactor = 10;

// Derives afresh at each call, with a new salt, so two keys of one passphrase are different keys
// that still open each other's files. The merge test relies on this to stand for another session.
calendar::SessionKey keyOf(QByteArrayView passphrase = kPassphrase)
{
    return crypto::PassphraseKey::derive(passphrase, kWorkFactor);
}

// An age file that holds none of the words.
void expectSealed(const QString &path, const QList<QByteArray> &words = {"as read", "typed"})
{
    // The helper runs for several files in a row; without the path, a failure would not tell which
    // one was meant.
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = readFile(path);
    // The look of the file is not enough, since a right beginning could be followed by plain text.
    // The search for the words covers the rest.
    EXPECT_TRUE(crypto::looksEncrypted(bytes)) << bytes.left(40).toStdString();
    for (const QByteArray &word : words)
        EXPECT_FALSE(bytes.contains(word)) << word.toStdString();
}

// Works out the name from the data file and the day instead of listing the folder, so that one
// day's backup can be picked out where others lie beside it.
QString backupOf(const FileFixture &f, const QDate &day = kToday)
{
    return QDir(f.folders.backups)
        .filePath(recovery::backupFileName(f.dataFile, day, f.folders.defaultDataFile));
}

// The same data file opened again, as at the next start.
struct Reopened
{
    explicit Reopened(const FileFixture &f)
        : file(f.dataFile, calendar, f.folders)
    { }
    // Declared before the service, which takes it in its constructor: members are built in this
    // order and destroyed in reverse, so the calendar outlives the service that uses it.
    calendar::Calendar calendar;
    calendar::CalendarFile file;
};

} // namespace

TEST(EncryptedCalendarFile, EveryFileWrittenIsAnAgeFileThatAgeAndTheNextStartOpen)
{
    FileFixture f;
    const QByteArray plainBefore = readFile(f.dataFile);
    ASSERT_TRUE(f.file->setKey(keyOf()));
    f.type(9, 24, 2002, "typed");
    ASSERT_TRUE(f.file->writeRecoveryNow());
    expectSealed(f.file->recoveryPath());
    ASSERT_TRUE(f.save().outcome);
    expectSealed(f.dataFile);
    // The day's backup is of the file as it was, plain on the disk: encrypted all the same.
    expectSealed(backupOf(f));
    // Without the tool this part is skipped, and the rest of the test still runs.
    if (test_support::ageAvailable()) {
        const QString out = f.dir.filePath(QStringLiteral("plain.cal"));
        const auto run = test_support::ageDecrypt(f.dataFile, out, kPassphrase.toByteArray());
        ASSERT_EQ(run.exitCode, 0) << run.terminal.toStdString();
        EXPECT_EQ(readFile(out), FileFixture::fileOf(f.state));
        const auto backup = test_support::ageDecrypt(backupOf(f), out, kPassphrase.toByteArray());
        ASSERT_EQ(backup.exitCode, 0) << backup.terminal.toStdString();
        // The backup was decrypted over the first output file. It must give the bytes from before
        // the key and the edit.
        EXPECT_EQ(readFile(out), plainBefore);
    }

    Reopened again(f);
    // Loading fails for want of a key, and needsPassphrase tells this apart from a file that
    // cannot be read at all.
    EXPECT_FALSE(again.file.load());
    EXPECT_TRUE(again.file.needsPassphrase());
    // One letter short of the right one. The refusal leaves the service waiting, so the next
    // attempt can still succeed.
    EXPECT_EQ(again.file.unlock("a walk by the rive"), Refusal::WrongPassphrase);
    EXPECT_TRUE(again.file.needsPassphrase());
    ASSERT_EQ(again.file.unlock(kPassphrase), Refusal::None);
    EXPECT_TRUE(again.file.isEncrypted());
    EXPECT_EQ(again.calendar.notes().note(QDate(2002, 9, 24)), QStringLiteral("typed"));
    // After unlock, as after a plain load, the content is taken in before the edit, so that the
    // edit counts as unsaved and gets a recovery file.
    again.file.rememberAsRead();
    again.calendar.setNote(QDate(2002, 9, 25), QStringLiteral("typed again"));
    ASSERT_TRUE(again.file.writeRecoveryNow());
    const QList<recovery::RecoveredFile> recovered
        = again.file.readRecovery(QDateTime::currentDateTime());
    ASSERT_EQ(recovered.size(), 1);
    EXPECT_EQ(recovered.front().notes.note(QDate(2002, 9, 25)), QStringLiteral("typed again"));
    ASSERT_TRUE(again.file.save().outcome);
    expectSealed(f.dataFile, {"typed again"});
}

TEST(EncryptedCalendarFile, AFileNotOpenedIsNeverReplaced)
{
    FileFixture f;
    ASSERT_TRUE(f.file->setKey(keyOf()));
    ASSERT_TRUE(f.save().outcome);
    const QByteArray sealed = readFile(f.dataFile);
    QByteArray damaged = sealed;
    // Flips one bit in the third byte from the end. Length and header stay as they were, so the
    // right passphrase is accepted and the fault shows up in the last chunk alone.
    damaged[damaged.size() - 3] = static_cast<char>(damaged[damaged.size() - 3] ^ 1);
    for (const auto &[name, bytes, passphrase, refusal] :
        {std::tuple{"wrong passphrase", sealed, QByteArrayView("river"), Refusal::WrongPassphrase},
            {"damaged", damaged, kPassphrase, Refusal::LastChunkDamaged}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeFile(f.dataFile, bytes));
        Reopened again(f);
        EXPECT_FALSE(again.file.load());
        EXPECT_EQ(again.file.unlock(passphrase), refusal);
        EXPECT_TRUE(again.file.needsConsentToReplace());
        // Gives the Save something to write, so that its failure cannot come from there being
        // nothing to save.
        again.calendar.setNote(QDate(2002, 9, 26), QStringLiteral("typed over"));
        EXPECT_FALSE(again.file.save().outcome);
        EXPECT_EQ(readFile(f.dataFile), bytes);
    }
}

TEST(EncryptedCalendarFile, SettingAPasswordEncryptsTheBackupsAndRecoveryFilesAlreadyThere)
{
    FileFixture f;
    const QDate yesterday = kToday.addDays(-1);
    ASSERT_TRUE(f.save(yesterday).outcome); // a backup of yesterday, plain
    f.type(9, 24, 2002, "typed");
    ASSERT_TRUE(f.file->writeRecoveryNow());
    // Copied instead of declined, which would move the recovery file away: both kinds have to be
    // present when the key is set.
    const QString setAside = f.file->recoveryPath() + QStringLiteral(".20261221-100000.set-aside");
    ASSERT_TRUE(QFile::copy(f.file->recoveryPath(), setAside));
    // Makes sure the backup is plain beforehand; otherwise finding it encrypted later would prove
    // nothing.
    ASSERT_FALSE(crypto::looksEncrypted(readFile(backupOf(f, yesterday))));
    const QByteArray unrelated = "another diary's backup\r\n";
    // Backups of several diaries can share the folder. Setting the key may touch those of its own
    // data file and no others.
    const QString other = QDir(f.folders.backups).filePath(QStringLiteral("other-2026-12-20.cal"));
    ASSERT_TRUE(writeFile(other, unrelated));

    // No Save follows before the checks, so setKey itself has to rewrite the files.
    ASSERT_TRUE(f.file->setKey(keyOf()));
    for (const QString &path : {backupOf(f, yesterday), f.file->recoveryPath(), setAside})
        expectSealed(path);
    EXPECT_EQ(readFile(other), unrelated);
    const QList<recovery::RecoveredFile> recovered
        = f.file->readRecovery(QDateTime::currentDateTime());
    ASSERT_FALSE(recovered.isEmpty());
    EXPECT_EQ(recovered.front().notes.note(QDate(2002, 9, 24)), QStringLiteral("typed"));

    // Removed again: the next Save writes plain text; what was encrypted stays so.
    ASSERT_TRUE(f.file->setKey(nullptr));
    ASSERT_TRUE(f.save().outcome);
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
    expectSealed(backupOf(f, yesterday));
}

TEST(EncryptedCalendarFile, TheMergeOpensACopyChangedElsewhereOrAsksForItsPassphrase)
{
    FileFixture f;
    ASSERT_TRUE(f.file->setKey(keyOf()));
    ASSERT_TRUE(f.save().outcome);
    // Changes the 30th alone, while the test types on the 24th, so the merges have no conflict and
    // each side's note can be checked by itself.
    const auto writeElsewhere = [&](const calendar::SessionKey &key, const char *text) {
        recovery::CalendarState theirs = f.state;
        theirs.notes.setCell(9, 30, 2002, QString::fromUtf8(text));
        ASSERT_TRUE(writeFile(f.dataFile, key->encrypt(FileFixture::fileOf(theirs))));
    };
    // Another session of the same passphrase: another salt, opened all the same.
    writeElsewhere(keyOf(), "theirs");
    f.type(9, 24, 2002, "mine");
    calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome) << saved.outcome.reason().toStdString();
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(f.calendar.notes().note(QDate(2002, 9, 30)), QStringLiteral("theirs"));

    // Another passphrase: nothing replaced until it is given.
    writeElsewhere(keyOf("changed elsewhere"), "theirs again");
    const QByteArray elsewhere = readFile(f.dataFile);
    f.type(9, 24, 2002, "mine again");
    saved = f.save();
    EXPECT_FALSE(saved.outcome);
    // Tells this failure from others: the Save can be tried again once the other copy's passphrase
    // is known.
    EXPECT_TRUE(saved.otherCopyNeedsPassphrase);
    EXPECT_EQ(readFile(f.dataFile), elsewhere);
    // A wrong passphrase is refused without ending the matter; the right one opens the copy, and
    // the next Save merges it.
    EXPECT_EQ(f.file->unlockOtherCopy("wrong"), Refusal::WrongPassphrase);
    EXPECT_EQ(f.file->unlockOtherCopy("changed elsewhere"), Refusal::None);
    saved = f.save();
    ASSERT_TRUE(saved.outcome) << saved.outcome.reason().toStdString();
    EXPECT_EQ(f.calendar.notes().note(QDate(2002, 9, 30)), QStringLiteral("theirs again"));
    EXPECT_EQ(f.calendar.notes().note(QDate(2002, 9, 24)), QStringLiteral("mine again"));
    // The merged file holds notes from both sides, and neither may be readable on the disk.
    expectSealed(f.dataFile, {"mine again", "theirs again"});
}
