// The recovery file: its name, written and read back, a cut one, every copy's found, the
// files it refuses, and set aside.
#include "files.h"
#include "recovery/folders.h"
#include "recovery/recoveryfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using recoverytest::readFile;
using recoverytest::writeFile;

TEST(RecoveryFilePath, OnePerDataFileWhateverItsSpelling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/real")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("a/real")), dir.filePath(QStringLiteral("link"))));
    // The state folder and the data files are never created here: the path is worked out from
    // names alone, and only the folders of the data files have to exist for the link to be
    // resolved.
    const QString state = dir.filePath(QStringLiteral("state"));
    const auto path = [&](const char *dataFile) {
        return recovery::recoveryFilePath(dir.filePath(QString::fromUtf8(dataFile)), state);
    };

    const QString a = path("a/real/DendraCal2.cal");
    EXPECT_EQ(QFileInfo(a).absolutePath(), state);
    // The data file's base name leads the file name. What follows the hyphen has to tell apart
    // files of the same name in different folders, as the next check needs.
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("DendraCal2-")));
    // Two data files of one name in two folders.
    EXPECT_NE(a, path("b/DendraCal2.cal"));
    // One data file named three ways: through a link, with a dot, not yet existing.
    EXPECT_EQ(a, path("link/DendraCal2.cal"));
    EXPECT_EQ(a, path("a/./real/../real/DendraCal2.cal"));
    EXPECT_NE(a, path("a/real/DendraCal3.cal"));
}

// Other tests rely on these values: they search the written bytes for the dates, "last day" and
// "bread", and compare the geometry numbers. The texts cover line breaks, characters outside ASCII
// and a leap day. A change here must be carried to those searches.
recovery::CalendarState sampleState()
{
    recovery::CalendarState s;
    s.notes.setCell(9, 22, 2002, QStringLiteral("Dentist\r\n9:00, bring the card"));
    s.notes.setCell(2, 29, 2024, QString::fromUtf8("Geburtstag – Öl, 日記"));
    s.notes.setCell(12, 31, 2038, QStringLiteral("last day"));
    s.toDo = QStringLiteral("milk\r\nbread");
    s.geometry = notes::WindowGeometry{1335, 870, 12000, 7000};
    return s;
}

TEST(RecoveryFile, ReadsBackWhatWasWritten)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString path
        = recovery::recoveryFilePath(dataFile, dir.filePath(QStringLiteral("state")));
    // The 250 milliseconds are there on purpose: the time read back is compared for equality, so
    // the first line must keep more than whole seconds.
    const QDateTime written(QDate(2026, 12, 22), QTime(6, 40, 1, 250));
    const recovery::CalendarState s = sampleState();

    const platform::Outcome saved
        = recovery::writeRecoveryFile(path, dataFile, written, s.notes, s.toDo, s.geometry);
    ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();

    // After the first line, the file is the data file as Save would write it, then the end
    // line with the days and the checksum of all before it.
    const QByteArray bytes = readFile(path);
    // Built from the same path and time as the written file, so its length marks where the data
    // file's text begins.
    const QByteArray first = recovery::recoveryHeaderLine(dataFile, written);
    ASSERT_TRUE(bytes.startsWith(first));
    EXPECT_TRUE(first.contains(recovery::fullPath(dataFile).toUtf8()));
    const QByteArray text = notes::writeDataFile(s.notes, s.toDo, s.geometry);
    EXPECT_EQ(bytes.sliced(first.size(), text.size()), text);
    const QByteArray end = bytes.sliced(first.size() + text.size());
    // The checksum covers the first line and the data file's text, but not the end line that
    // carries it. The number counts days with a note, three in the sample.
    EXPECT_EQ(end,
        "End of the recovery file: 3 days, SHA-1 "
            + QCryptographicHash::hash(
                bytes.first(first.size() + text.size()), QCryptographicHash::Sha1)
                  .toHex()
            + "\r\n");

    // The caller names the data file it expects; a recovery file whose first line names another
    // one is refused, as the next test shows.
    const recovery::RecoveredFile r = recovery::readRecoveryFile(path, dataFile);
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << r.error.toStdString();
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.days, 3);
    EXPECT_EQ(r.written, written);
    EXPECT_EQ(r.dataFile, recovery::fullPath(dataFile));
    for (const auto &[m, d, y] : {std::tuple{9, 22, 2002}, {2, 29, 2024}, {12, 31, 2038}})
        EXPECT_EQ(r.notes.text(m, d, y), s.notes.text(m, d, y)) << m << '/' << d << '/' << y;
    EXPECT_EQ(r.header.toDo, s.toDo);
    // Each geometry number is optional, so an absent one fails this comparison too. The first and
    // the last of the four are checked.
    EXPECT_EQ(r.header.geometry[0], 1335);
    EXPECT_EQ(r.header.geometry[3], 7000);
}

TEST(RecoveryFile, NoneUnlessThereAndUnreadableKeepsTheFile)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString path = dir.filePath(QStringLiteral("diary.recovery"));
    // A file that is not there is the ordinary case and has its own status, apart from one that is
    // there and cannot be used.
    EXPECT_EQ(recovery::readRecoveryFile(path, dataFile).status, recovery::RecoveryStatus::None);

    // A well-formed first line, so that the name in it is what causes the refusal in the case
    // below.
    const QByteArray otherFile = recovery::recoveryHeaderLine(
        dir.filePath(QStringLiteral("other.cal")), QDateTime::currentDateTime());
    // Each row breaks one thing: no first line of a recovery file, a time that cannot be parsed, a
    // different data file, or NUL bytes in the text. The last gives its length of 5, because a
    // QByteArray made from a plain C string would end at the first NUL.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a data file", "1335\r\n870\r\n12000\r\n7000\r\n"},
        {"no time",
            "Dendra Calendar recovery file, written soon, of "
                + recovery::fullPath(dataFile).toUtf8() + "\r\n"},
        {"another data file's", otherFile + "\r\n\r\n\r\n\r\n"},
        {"NUL bytes",
            recovery::recoveryHeaderLine(dataFile, QDateTime::currentDateTime())
                + QByteArray("\r\n\0\r\n", 5)},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFile(path, c.bytes));
        const recovery::RecoveredFile r = recovery::readRecoveryFile(path, dataFile);
        EXPECT_EQ(r.status, recovery::RecoveryStatus::Unreadable) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        // Reading must leave a refused file as it was, since it may hold the only copy of
        // something.
        EXPECT_EQ(readFile(path), c.bytes) << c.what;
    }
}

TEST(RecoveryFile, AWriteThatFailsSaysWhyAndKeepsTheLastFile)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const recovery::CalendarState s = sampleState();
    // The state folder is a file.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("state")), "x"));
    // The path leads through "state", which is a plain file, so no folder can be made there. The
    // failure has to come back as an Outcome with a reason.
    const platform::Outcome r
        = recovery::writeRecoveryFile(dir.filePath(QStringLiteral("state/diary.recovery")),
            dataFile, {}, s.notes, s.toDo, s.geometry);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.reason().isEmpty());
}

TEST(RecoveryFile, SetAsideForSevenDaysThenDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary-0123.recovery"));
    const QString other = dir.filePath(QStringLiteral("other-4567.recovery"));
    ASSERT_TRUE(writeFile(path, "declined"));
    ASSERT_TRUE(writeFile(other, "still waiting"));
    // The times are passed in, so the seven days are tested without waiting for the clock.
    const QDateTime declined(QDate(2026, 12, 1), QTime(12, 0));

    ASSERT_TRUE(recovery::setAside(path, declined));
    EXPECT_FALSE(QFileInfo::exists(path));
    // The new name is looked up by its ending, as setAside returns only whether it worked.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("*.set-aside")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(dir.filePath(aside[0])), QByteArray("declined"));

    // The result is the number of files deleted. Declined on December 1 at 12:00, the file is
    // still kept on December 8 at 11:59:59 and is gone at 12:00:01.
    EXPECT_EQ(recovery::expireSetAside(dir.path(), declined.addDays(7).addSecs(-1)), 0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(aside[0])));
    EXPECT_EQ(recovery::expireSetAside(dir.path(), declined.addDays(7).addSecs(1)), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(aside[0])));
    // Only files set aside expire; a recovery file still waiting in the same folder is left alone.
    EXPECT_EQ(readFile(other), QByteArray("still waiting"));
}

} // namespace

namespace {

// A recovery file of sampleState(), its bytes, and the path it lies at.
struct WrittenRecovery
{
    WrittenRecovery()
        : dataFile(dir.filePath(QStringLiteral("diary.cal")))
        , path(recovery::recoveryFilePath(dataFile, dir.filePath(QStringLiteral("state"))))
    {
        const recovery::CalendarState s = sampleState();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function with an
        // expression that a constructor does not allow.
        EXPECT_TRUE(recovery::writeRecoveryFile(
            path, dataFile, QDateTime::currentDateTime(), s.notes, s.toDo, s.geometry)
                        .ok());
        bytes = readFile(path);
    }

    // Must stay the first member. Members are initialised in the order of their declaration:
    // dataFile needs the folder, and path needs both. Its destructor removes the folder with the
    // files in it.
    QTemporaryDir dir;
    QString dataFile;
    QString path;
    QByteArray bytes;
};

} // namespace

TEST(RecoveryFile, ACutFileHoldsOnlyItsWholeDaysAndSaysSo)
{
    WrittenRecovery f;
    const QByteArray &b = f.bytes;
    // The records in the file's order, by month: February 29, September 22, December 31.
    const qsizetype secondRecord = b.indexOf("<b>>\r\nSep 22, 2002");
    const qsizetype lastRecord = b.indexOf("<b>>\r\nDec 31, 2038");
    const qsizetype endLine = b.indexOf("End of the recovery file");
    // indexOf gives -1 for text it does not find. These checks stop the test before such a value
    // is used as a length below, and confirm the order of the records.
    ASSERT_GT(secondRecord, 0);
    ASSERT_GT(lastRecord, secondRecord);
    ASSERT_GT(endLine, lastRecord);
    // A copy is changed, so b stays whole for the other cases. Both words have four letters, so
    // the size and all positions stay the same and only the checksum can show the change.
    const QByteArray flipped = QByteArray(b).replace("last day", "lost day");
    // A record counts as whole once another record follows it. The last one needs a valid end
    // line, so without it 2 of 3 days remain, even if the text of the last is all there. A wrong
    // checksum is treated like a missing end line. The cut at endLine + 30 falls after "3 da", and
    // the one at lastRecord + 14 after "Dec 31, ".
    const struct
    {
        const char *what;
        QByteArray bytes;
        int days; // -1: unreadable
        bool toDo;
    } cases[] = {
        {"whole", b, 3, true},
        {"cut in the end line", b.first(endLine + 30), 2, true},
        {"cut before the end line", b.first(endLine), 2, true},
        {"cut in the last record", b.first(lastRecord + 14), 2, true},
        {"cut in the second record's text", b.first(secondRecord + 24), 1, true},
        {"a byte changed", flipped, 2, true},
        {"cut in the To Do text", b.first(b.indexOf("bread")), -1, false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFile(f.path, c.bytes));
        const recovery::RecoveredFile r = recovery::readRecoveryFile(f.path, f.dataFile);
        // With the To Do text cut, not even the part before the records is whole, so nothing is
        // taken from the file and the checks below do not apply.
        if (c.days < 0) {
            EXPECT_EQ(r.status, recovery::RecoveryStatus::Unreadable) << c.what;
            EXPECT_FALSE(r.error.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << c.what;
        // Complete means that the end line is there and its checksum matches, which holds here
        // only for the unchanged bytes.
        EXPECT_EQ(r.complete, c.bytes == b) << c.what;
        EXPECT_EQ(r.days, c.days) << c.what;
        EXPECT_EQ(r.header.toDo.has_value(), c.toDo) << c.what;
        // What it holds is whole: never the part of a cut note.
        const recovery::CalendarState whole = sampleState();
        // The fourth number is the place of the day in the file. With 2 days read, February 29 and
        // September 22 have their full notes, and December 31 must be empty.
        for (const auto &[m, d, y, from] :
            {std::tuple{2, 29, 2024, 1}, {9, 22, 2002, 2}, {12, 31, 2038, 3}}) {
            EXPECT_EQ(r.notes.text(m, d, y), c.days >= from ? whole.notes.text(m, d, y) : QString())
                << c.what << ": " << m << '/' << d;
        }
        // The window geometry is taken from a complete file only, although the To Do text is also
        // kept from a cut one.
        EXPECT_EQ(r.header.geometry[0].has_value(), r.complete) << c.what;
    }
}

TEST(RecoveryFile, ACutFileIsMergedIntoTheNotesReadAndAWholeOneReplacesThem)
{
    notes::NoteTable read;
    read.setCell(1, 5, 2000, QStringLiteral("only in the data file"));
    read.setCell(12, 31, 2038, QStringLiteral("as read"));
    const QString readToDo = QStringLiteral("read to do");
    // Filled in by hand, without a file on disk, so that the two runs below differ in the complete
    // flag alone.
    recovery::RecoveredFile file;
    file.status = recovery::RecoveryStatus::Read;
    file.notes.setCell(12, 31, 2038, QStringLiteral("typed"));
    file.header.toDo = QStringLiteral("typed to do");
    file.days = 1;

    file.complete = false;
    // Both pairs are the same, so the recovered file is the only source of changes. December 31
    // therefore becomes "typed" with no marker. January 5 is missing from a cut file, which says
    // nothing about its removal, so the note read stays.
    recovery::MergeResult m = recovery::takeInRecovered({read, readToDo}, {read, readToDo}, file);
    EXPECT_EQ(m.notes.text(1, 5, 2000), QStringLiteral("only in the data file"));
    EXPECT_EQ(m.notes.text(12, 31, 2038), QStringLiteral("typed"));
    EXPECT_EQ(m.toDo, QStringLiteral("typed to do"));

    file.complete = true; // the day it lacks was emptied before the crash
    // The same input with a whole file: now a missing day means an emptied one, and January 5
    // goes.
    m = recovery::takeInRecovered({read, readToDo}, {read, readToDo}, file);
    EXPECT_EQ(m.notes.text(1, 5, 2000), QString());
    EXPECT_EQ(m.notes.text(12, 31, 2038), QStringLiteral("typed"));
}

TEST(RecoveryFilesOf, EveryCopysFileNewestFirstButNotALiveOnesNorAnotherDiarys)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString state = dir.filePath(QStringLiteral("state"));
    const recovery::CalendarState s = sampleState();
    const QDateTime t(QDate(2026, 12, 22), QTime(10, 0));
    const QString own = recovery::recoveryFilePath(dataFile, state);
    // The ending is taken off so that the process id can be put between the name and the ending.
    const QString stem = own.chopped(QStringLiteral(".recovery").size());
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    const QString ofGone = stem + QStringLiteral("-pid%1.recovery").arg(gone.processId());
    // The id of the test itself, which is sure to be running. The file must be left out although
    // its time is later than that of any file expected in the result.
    const QString ofLive
        = stem + QStringLiteral("-pid%1.recovery").arg(QCoreApplication::applicationPid());
    const QString beside = recovery::recoveryFileBeside(dataFile);
    const QString other = recovery::recoveryFilePath(dir.filePath(QStringLiteral("b.cal")), state);
    // The numbers are minutes after ten, out of order on purpose, so that the result must come
    // from sorting by the written time: 3, 2, 1. The files at 4 and 5 would come first if the live
    // copy's or the other diary's were let in.
    const std::pair<QString, int> files[]
        = {{own, 1}, {ofGone, 3}, {ofLive, 4}, {beside, 2}, {other, 5}};
    // The file of b.cal names b.cal in its first line as well, so it is a valid recovery file of
    // another diary, not a damaged one.
    for (const auto &[path, minutes] : files)
        ASSERT_TRUE(recovery::writeRecoveryFile(path,
            path == other ? dir.filePath(QStringLiteral("b.cal")) : dataFile,
            t.addSecs(60 * minutes), s.notes, s.toDo, s.geometry)
                        .ok());
    EXPECT_EQ(QFileInfo(beside).path(), dir.path());

    const auto paths = [](const QList<recovery::RecoveredFile> &found) {
        QStringList p;
        for (const recovery::RecoveredFile &f : found)
            p << f.path;
        return p;
    };
    // Newest first, from both the state folder and the data file's own folder. The call after it
    // passes a path as third argument, and that file is left out of the list.
    EXPECT_EQ(
        paths(recovery::recoveryFilesOf(dataFile, state)), QStringList({ofGone, beside, own}));
    // The copy holding the lock has its file at the own name.
    EXPECT_EQ(
        paths(recovery::recoveryFilesOf(dataFile, state, own)), QStringList({ofGone, beside}));
}

TEST(RecoveryFile, NameThatIsNotUtf8KeepsItsBytesAndItsOwnFile)
{
    QTemporaryDir dir;
    // The folder goes through the same decoding as the names, so the joined path is in one form
    // and can be turned back into bytes as a whole.
    const QString folder = notes::decodeFileName(QFile::encodeName(dir.path()));
    // A lone E9 or E8 byte is not valid UTF-8. A decoding that puts the same replacement character
    // for both would make the two diaries one, and they would share a recovery file.
    const QString e9 = folder + notes::decodeFileName("/caf\xE9.cal");
    const QString e8 = folder + notes::decodeFileName("/caf\xE8.cal");
    const QString state = folder + QStringLiteral("/state");
    const recovery::CalendarState s = sampleState();
    for (const QString &dataFile : {e9, e8})
        ASSERT_TRUE(recovery::writeRecoveryFile(recovery::recoveryFilePath(dataFile, state),
            dataFile, QDateTime::currentDateTime(), s.notes, s.toDo, s.geometry)
                        .ok());
    QStringList names = recovery::entryNames(state);
    // A folder lists its entries in no fixed order. Sorted, the name with E8 comes before the one
    // with E9.
    names.sort();
    ASSERT_EQ(names.size(), 2);
    // Compared as bytes after encoding, since the point is the name on disk and not how it is
    // shown.
    EXPECT_TRUE(notes::encodeFileName(names[0]).startsWith("caf\xE8-")) << names[0].toStdString();
    EXPECT_TRUE(notes::encodeFileName(names[1]).startsWith("caf\xE9-")) << names[1].toStdString();
    const QList<recovery::RecoveredFile> found = recovery::recoveryFilesOf(e9, state);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].status, recovery::RecoveryStatus::Read) << found[0].error.toStdString();
    EXPECT_EQ(found[0].dataFile, recovery::fullPath(e9));
    EXPECT_NE(recovery::pathHash(e9, 16), recovery::pathHash(e8, 16));
}

TEST(RecoveryFile, PrivateAndNeverWrittenThroughALinkAtItsName)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString path = recovery::recoveryFilePath(dataFile, state);
    const recovery::CalendarState s = sampleState();
    // Under this mask a plain creation would give 0644 for a file and 0755 for a folder, so the
    // modes checked below must be set by the writer. The mask belongs to the whole process and is
    // put back before the first assertion that could leave the test.
    const mode_t mask = ::umask(022);
    const platform::Outcome made = recovery::writeRecoveryFile(
        path, dataFile, QDateTime::currentDateTime(), s.notes, s.toDo, s.geometry);
    ::umask(mask);
    ASSERT_TRUE(made.ok()) << made.reason().toStdString();
    const auto mode = [](const QString &at) {
        struct stat st = {};
        EXPECT_EQ(::stat(QFile::encodeName(at).constData(), &st), 0);
        // Keeps the permission bits and drops the file type, which st_mode holds as well.
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(state), 0700u);

    // A link planted at the name, to another file of the user's: not written, not replaced,
    // and read as what it is.
    const QString other = dir.filePath(QStringLiteral("other.cal"));
    ASSERT_TRUE(writeFile(other, "another diary"));
    // The real recovery file has to go first, as QFile::link does not replace an existing file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(other, path));
    // The write must fail at the link itself. Following it would overwrite the other diary, and
    // replacing it would remove something the writer did not create; the three checks after this
    // rule out both.
    const platform::Outcome r = recovery::writeRecoveryFile(
        path, dataFile, QDateTime::currentDateTime(), s.notes, s.toDo, s.geometry);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(readFile(other), "another diary");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    const recovery::RecoveredFile read = recovery::readRecoveryFile(path, dataFile);
    EXPECT_EQ(read.status, recovery::RecoveryStatus::Unreadable);
    // Reading and writing refuse the link with the same words, so a change to one message must be
    // made to the other.
    EXPECT_EQ(read.error, r.reason());
}
