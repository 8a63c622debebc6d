// What a Save does with a file in the data file's place that it did not expect: one that is no
// copy of the calendar (emptied, a stub) is neither merged nor replaced unasked; one replaced
// during the Save's own writing is merged; the records that name no cell come through.
#include "../recovery/files.h"
#include "calendar/datafilesave.h"
#include "filefixture.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <dirent.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using calendartest::FileFixture;
using calendartest::kToday;
using recoverytest::readFile;
using recoverytest::writeFile;

QStringList backups(const FileFixture &f)
{
    return QDir(f.folders.backups).entryList(QDir::Files);
}

TEST(CalendarFileSave, AFileThatIsNoCopyIsNeitherMergedNorReplacedUntilTheUserSays)
{
    const struct
    {
        const char *what;
        QByteArray file;
        recovery::CopyFault fault;
    } cases[] = {
        {"emptied", "", recovery::CopyFault::NoRecord},
        {"a sync tool's stub",
            "<html><body>Conflict: diary.cal was changed on two devices</body></html>\r\n",
            recovery::CopyFault::NoRecord},
        {"only a head", "1500\r\n1200\r\n6870\r\n2280\r\nmilk\r\n", recovery::CopyFault::NoRecord},
        {"a page with a record in it",
            "<p>moved</p>\r\n<b>>\r\nSep 22, 2002\r\ncut from the diary\r\n",
            recovery::CopyFault::NotDataFile},
    };
    for (const auto &c : cases) {
        FileFixture f;
        const QByteArray asRead = readFile(f.dataFile);
        f.type(9, 24, 2002, "typed");
        const recovery::CalendarState typed = f.state;
        ASSERT_TRUE(writeFile(f.dataFile, c.file)) << c.what;

        const calendar::SaveOutcome refused = f.save();
        EXPECT_EQ(refused.refused, c.fault) << c.what;
        EXPECT_FALSE(refused.outcome.ok()) << c.what;
        EXPECT_FALSE(refused.merged) << c.what;
        EXPECT_EQ(readFile(f.dataFile), c.file) << c.what;
        EXPECT_EQ(backups(f), QStringList()) << c.what << ": a backup of the refused file";
        EXPECT_EQ(f.state.notes.text(9, 23, 2002), QStringLiteral("as read")) << c.what;
        EXPECT_EQ(f.state.toDo, typed.toDo) << c.what;
        EXPECT_TRUE(f.file->hasUnsavedChanges()) << c.what;

        // "Save over it" names the file it saw: another one in its place is asked about again.
        f.file->replaceRefused(refused.refusedStamp);
        ASSERT_TRUE(writeFile(f.dataFile, c.file + "\r\n")) << c.what;
        EXPECT_EQ(f.save().refused, c.fault) << c.what;
        ASSERT_TRUE(writeFile(f.dataFile, c.file)) << c.what;
        const calendar::SaveOutcome again = f.save();
        f.file->replaceRefused(again.refusedStamp);

        const calendar::SaveOutcome over = f.save();
        ASSERT_TRUE(over.outcome.ok()) << c.what << over.outcome.reason().toStdString();
        EXPECT_FALSE(over.merged) << c.what;
        EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(typed)) << c.what;
        // The backup is of the file as the program read it, never of the one it refused.
        ASSERT_EQ(backups(f).size(), 1) << c.what;
        EXPECT_EQ(readFile(QDir(f.folders.backups).filePath(backups(f).value(0))), asRead)
            << c.what;
    }
}

TEST(CalendarFileSave, ANoteDeletedElsewhereInAFileOfOtherNotesIsStillMerged)
{
    // The other copy that holds notes is a copy: what it deleted stays deleted.
    FileFixture f;
    f.type(9, 24, 2002, "typed");
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 24, 2002, QString());
    other.notes.setCell(9, 22, 2002, QString());
    ASSERT_TRUE(writeFile(f.dataFile, FileFixture::fileOf(other)));
    const calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome.ok());
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(f.state.notes.text(9, 22, 2002), QString());
    EXPECT_EQ(f.state.notes.text(9, 24, 2002), QStringLiteral("typed"));
}

TEST(CalendarFileSave, RecordsThatNameNoCellComeThroughSaveMergeAndBackup)
{
    const QList<notes::KeptRecord> kept{
        {QStringLiteral("Jan 1, 1985"), {QStringLiteral("before the range")}},
        {QStringLiteral("Foo 3, 2002"), {QStringLiteral("no date")}}};
    FileFixture f([&](recovery::CalendarState &s) { s.notes.setKeptRecords(kept); });
    const QByteArray asRead = readFile(f.dataFile);
    ASSERT_TRUE(asRead.contains("Foo 3, 2002"));
    f.type(9, 24, 2002, "typed");
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 24, 2002, QString());
    other.notes.setCell(9, 25, 2002, QStringLiteral("theirs"));
    other.notes.setKeptRecords(
        kept + QList<notes::KeptRecord>{{QStringLiteral("Jan 1, 2040"), {}}});
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, FileFixture::fileOf(other)).ok());

    const calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome.ok());
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(f.state.notes.keptRecords(), other.notes.keptRecords());
    EXPECT_TRUE(
        readFile(f.dataFile)
            .endsWith(
                "<b>>\r\nJan 1, 1985\r\nbefore the range\r\n<b>>\r\nFoo 3, 2002\r\nno date\r\n"
                "<b>>\r\nJan 1, 2040\r\n"));
    EXPECT_EQ(readFile(QDir(f.folders.backups).filePath(backups(f).value(0))),
        FileFixture::fileOf(other));
}

// Whether a file of the name, a dot and six letters is in the folder: a save's new file.
bool saveUnderWay(const QByteArray &folder, const QByteArray &name)
{
    DIR *dir = ::opendir(folder.constData());
    bool found = false;
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArrayView n(entry->d_name);
        found = found || (n.size() == name.size() + 7 && n.startsWith(name + '.'));
    }
    if (dir)
        ::closedir(dir);
    return found;
}

TEST(CalendarFileSave, AFileRenamedInDuringTheSavesWritingIsMergedNotOverwritten)
{
    // A large calendar, so that the writing takes a while; another program renames its own
    // save over the data file as soon as this Save's new file appears beside it.
    FileFixture f([](recovery::CalendarState &s) {
        const QString text = QStringLiteral("a day of the diary ").repeated(50);
        for (QDate d(1988, 1, 1); d.year() <= 2038; d = d.addDays(1))
            s.notes.setNote(d, text);
    });
    const QByteArray folder = QFile::encodeName(QFileInfo(f.dataFile).absolutePath());
    for (int round = 0; round < 3; ++round) {
        const QByteArray mine = "mine " + QByteArray::number(round);
        const QByteArray theirs = "theirs " + QByteArray::number(round);
        f.type(9, 24, 2002, mine.constData());
        // The other copy: the file as this Save finds it, with a day of its own.
        recovery::CalendarState other;
        notes::readDataFile(readFile(f.dataFile), other.notes);
        other.notes.setCell(9, 25, 2002, QString::fromLatin1(theirs));
        other.toDo = f.state.toDo;
        other.geometry = f.state.geometry;
        const QByteArray otherBytes = FileFixture::fileOf(other);
        const QString otherPath = f.dataFile + QStringLiteral(".other");
        ASSERT_TRUE(writeFile(otherPath, otherBytes));
        std::atomic<bool> renamed = false;
        std::thread elsewhere([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!saveUnderWay(folder, "diary.cal") && std::chrono::steady_clock::now() < until)
                ;
            renamed = ::rename(QFile::encodeName(otherPath).constData(),
                          QFile::encodeName(f.dataFile).constData())
                == 0;
        });
        const calendar::SaveOutcome saved = f.save();
        elsewhere.join();
        ASSERT_TRUE(renamed) << round;
        ASSERT_TRUE(saved.outcome.ok()) << round << saved.outcome.reason().toStdString();
        EXPECT_TRUE(saved.merged) << round;
        const QByteArray now = readFile(f.dataFile);
        EXPECT_TRUE(now.contains(theirs)) << round << ": the other program's save is lost";
        EXPECT_TRUE(now.contains(mine)) << round;
    }
}

} // namespace
