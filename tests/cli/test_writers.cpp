// Writers at the same moment: the writers' lock, and dendra add against the file service's Save
// and against another dendra add, fifty times each: every paragraph written is in the file
// once, and none of them needed a merge of two texts of one day.
#include "calendar/calendarfile.h"
#include "calendar/writerlock.h"
#include "dendrarun.h"
#include "notes/datafile.h"
#include "recovery/merge.h"

#include <QThread>

using namespace cli_tests;

namespace {

constexpr int kRaces = 50;

QStringList paragraphsOf(const QByteArray &file, QDate day)
{
    notes::NoteTable table;
    notes::readDataFile(file, table);
    return table.note(day).split(QStringLiteral("\r\n"));
}

// Each of `expected` once in `paragraphs`, and nothing else but `before` first.
void expectEachOnce(
    const QStringList &paragraphs, const QStringList &before, const QStringList &expected)
{
    ASSERT_GE(paragraphs.size(), before.size());
    EXPECT_EQ(paragraphs.mid(0, before.size()), before);
    QStringList added = paragraphs.mid(before.size());
    EXPECT_FALSE(added.contains(QString::fromUtf16(recovery::kAlsoWrittenLine)))
        << "two writers merged one day's texts";
    EXPECT_EQ(added.size(), expected.size()) << added.join(u'|').toStdString();
    for (const QString &paragraph : expected)
        EXPECT_EQ(added.count(paragraph), 1) << paragraph.toStdString();
}

TEST(WriterLock, OneWriterAtATime)
{
    DendraHome home;
    calendar::WriterLock first(home.dataFile());
    ASSERT_TRUE(first.isHeld());
    calendar::WriterLock second(home.dataFile(), std::chrono::milliseconds(50));
    EXPECT_FALSE(second.isHeld());
    EXPECT_FALSE(second.outcome().ok()) << "a writer that waited in vain says so";

    // Released on another thread than the one that took it.
    std::thread([moved = std::move(first)]() mutable { moved.release(); }).join();
    calendar::WriterLock third(home.dataFile(), std::chrono::milliseconds(50));
    EXPECT_TRUE(third.isHeld());
    third.release();
    EXPECT_FALSE(QFile::exists(calendar::WriterLock::lockPath(home.dataFile())))
        << "nothing stays beside the data file";

    // Where no lock file can be made, no data file can be written either: the save says why.
    calendar::WriterLock none(home.path(QStringLiteral("no folder/diary.cal")));
    EXPECT_FALSE(none.isHeld());
    EXPECT_TRUE(none.outcome().ok());
}

TEST(Writers, DendraAddAgainstTheProgramsSave)
{
    DendraHome home;
    home.write(fixtureDiary());
    const QDate typed(2002, 9, 22), added(2002, 9, 23);
    const QStringList typedBefore = paragraphsOf(home.read(), typed);
    const QStringList addedBefore = paragraphsOf(home.read(), added);

    calendar::Calendar diary;
    calendar::CalendarFile file(home.dataFile(), diary,
        {home.path(QStringLiteral("state")), home.path(QStringLiteral("backups")), QString()});
    ASSERT_TRUE(file.load().ok());
    file.rememberAsRead();
    QStringList typedNow, addedNow;
    for (int i = 0; i < kRaces; ++i) {
        QProcess add;
        addedNow << QStringLiteral("from the terminal %1").arg(i);
        home.start(
            add, {"--file", home.dataFile(), "add", "--date", "2002-09-23", addedNow.back()});
        // The Save at varying moments of the command's run, most of them while it writes.
        QThread::usleep(static_cast<unsigned long>((i % 10) * 2000));
        typedNow << QStringLiteral("typed in the window %1").arg(i);
        diary.setNote(typed, diary.note(typed) + QStringLiteral("\r\n") + typedNow.back());
        const calendar::SaveOutcome saved = file.save();
        ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
        EXPECT_TRUE(saved.keptBoth.isEmpty());
        const Ran ran = DendraHome::finish(add);
        ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    }
    file.waitForWrites();
    expectEachOnce(paragraphsOf(home.read(), typed), typedBefore, typedNow);
    expectEachOnce(paragraphsOf(home.read(), added), addedBefore, addedNow);
}

TEST(Writers, DendraAddAgainstDendraAdd)
{
    DendraHome home;
    home.write(fixtureDiary());
    const QDate day(2002, 9, 22);
    const QStringList before = paragraphsOf(home.read(), day);
    QStringList written;
    for (int i = 0; i < kRaces; ++i) {
        QProcess first, second;
        written << QStringLiteral("first %1").arg(i) << QStringLiteral("second %1").arg(i);
        home.start(first, {"--file", home.dataFile(), "add", written[written.size() - 2]});
        home.start(second, {"--file", home.dataFile(), "add", written.back()});
        const Ran one = DendraHome::finish(first), other = DendraHome::finish(second);
        ASSERT_EQ(one.status, 0) << one.err.toStdString();
        ASSERT_EQ(other.status, 0) << other.err.toStdString();
    }
    expectEachOnce(paragraphsOf(home.read(), day), before, written);
}

} // namespace
