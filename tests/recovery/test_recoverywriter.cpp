// The recovery file writer: a burst of changes writes once, after the wait; discarding drops
// the waiting write and the file; writing at once for the end of the program.
#include "files.h"
#include "recovery/recoverywriter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A writer over a state that the test changes, counting the snapshots it takes.
struct WriterFixture
{
    // The writer calls the lambda when it writes, not when changed() is called, so the file gets
    // the state of that moment. The lambda holds this, so the fixture must stay where it was
    // built.
    explicit WriterFixture(std::chrono::milliseconds delay = 500ms)
        : dataFile(dir.filePath(QStringLiteral("diary.cal")))
        , writer(
              dir.filePath(QStringLiteral("state/diary.recovery")), dataFile,
              [this] {
                  ++snapshots;
                  return state;
              },
              delay)
    { }

    QString storedNote() const
    {
        const recovery::RecoveredFile r
            = recovery::readRecoveryFile(writer.recoveryPath(), dataFile);
        return r.status == recovery::RecoveryStatus::Read ? r.notes.text(9, 22, 2002)
                                                          : QStringLiteral("<none>");
    }

    // The writer is declared last, so the folder, the path and the state exist before it is built
    // and outlive it when the fixture is destroyed.
    QTemporaryDir dir;
    QString dataFile;
    recovery::CalendarState state;
    int snapshots = 0;
    recovery::RecoveryWriter writer;
};

TEST(RecoveryWriter, ABurstOfChangesWritesOnceAfterTheLast)
{
    WriterFixture f;
    QSignalSpy written(&f.writer, &recovery::RecoveryWriter::written);
    QElapsedTimer sinceLast;
    // Six changes 20 ms apart take about 120 ms, well within the wait of 500 ms. Each one must
    // start the wait again, and sinceLast is restarted with it to measure from the last change.
    for (int i = 1; i <= 6; ++i) {
        f.state.notes.setCell(9, 22, 2002, QStringLiteral("typed %1").arg(i));
        f.writer.changed();
        sinceLast.start();
        QTest::qWait(20); // typing much faster than the wait
    }
    // No state has been taken yet: the callback runs when the wait is over, so a burst costs one
    // snapshot.
    EXPECT_EQ(f.snapshots, 0);
    EXPECT_TRUE(f.writer.isPending());
    ASSERT_TRUE(written.wait(2000));
    // The lower limit is 475 ms.
    EXPECT_GE(sinceLast.elapsed(), 500 * 95 / 100); // a coarse timer may fire 5% early
    EXPECT_EQ(f.snapshots, 1);
    EXPECT_TRUE(written.at(0).at(0).toBool()) << written.at(0).at(1).toString().toStdString();
    EXPECT_EQ(f.storedNote(), QStringLiteral("typed 6"));

    // Nothing more without a change; a later change writes again.
    QTest::qWait(700);
    EXPECT_EQ(f.snapshots, 1);
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("typed later"));
    f.writer.changed();
    ASSERT_TRUE(written.wait(2000));
    EXPECT_EQ(f.snapshots, 2);
    EXPECT_EQ(f.storedNote(), QStringLiteral("typed later"));
}

TEST(RecoveryWriter, DiscardDropsTheWaitingWriteAndRemovesTheFile)
{
    WriterFixture f;
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("typed"));
    // Puts a file in place first, so that discard has both a file to remove and, after changed(),
    // a waiting write to drop.
    ASSERT_TRUE(f.writer.writeNow().ok());
    ASSERT_TRUE(QFileInfo::exists(f.writer.recoveryPath()));

    f.writer.changed();
    f.writer.discard();
    // Lets writes and removals finish before the file is looked for.
    f.writer.waitForWrites();
    EXPECT_FALSE(f.writer.isPending());
    EXPECT_FALSE(QFileInfo::exists(f.writer.recoveryPath()));
    // Past the 500 ms, when the dropped write would have put the file back.
    QTest::qWait(700);
    EXPECT_EQ(f.snapshots, 1); // only writeNow's
    EXPECT_FALSE(QFileInfo::exists(f.writer.recoveryPath()));
}

TEST(RecoveryWriter, WriteNowTakesTheStateAsItIsAndDropsTheWaitingWrite)
{
    // With a wait of ten seconds, the file read at the end can only come from writeNow, not from
    // the timer.
    WriterFixture f(10s);
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("before the signal"));
    f.writer.changed();
    const platform::Outcome r = f.writer.writeNow();
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_FALSE(f.writer.isPending());
    EXPECT_EQ(f.storedNote(), QStringLiteral("before the signal"));
}

TEST(RecoveryWriter, AWriteThatFindsNoPlaceGoesToTheNextAndSaysSoOnce)
{
    WriterFixture f(50ms);
    // The state folder is a file: no recovery file can be written in it.
    ASSERT_TRUE(recoverytest::writeFile(f.dir.filePath(QStringLiteral("state")), "x"));
    const QString beside = f.dir.filePath(QStringLiteral(".diary.recovery"));
    // The first alternative lies in the same unusable folder and fails too, so the writer has to
    // go on down the list to the second.
    f.writer.setAlternatives({f.dir.filePath(QStringLiteral("state/other.recovery")), beside});
    QSignalSpy moved(&f.writer, &recovery::RecoveryWriter::moved);
    QSignalSpy written(&f.writer, &recovery::RecoveryWriter::written);
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("typed"));
    f.writer.changed();
    ASSERT_TRUE(written.wait(2000));
    EXPECT_TRUE(written.first().at(0).toBool());
    // One signal for the whole search, though two places failed. It carries the path that worked
    // and a reason.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(0).toString(), beside);
    EXPECT_FALSE(moved.first().at(1).toString().isEmpty());
    EXPECT_EQ(f.writer.recoveryPath(), beside);
    EXPECT_EQ(f.storedNote(), QStringLiteral("typed"));

    // The writer stays at the new path, so the second write goes there without announcing the move
    // again.
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("typed more"));
    f.writer.changed();
    ASSERT_TRUE(written.wait(2000));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(f.storedNote(), QStringLiteral("typed more"));
}

} // namespace
