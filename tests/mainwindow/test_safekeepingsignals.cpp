// SafeKeeping and the end by a signal: the recovery file written, the event loops ended, and a
// question cut short that gives nothing up.
#include "safekeepingfixture.h"

#include <QDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace safekeepingtest;
using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

// After QCoreApplication::exit() no new event loop runs until the application's own loop has
// run and ended, as the program's does; so the tests after one go on as usual.
void endExit()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(SafeKeepingSignals, ASignalWritesTheRecoveryFileAndEndsTheEventLoops)
{
    Fixture f;
    auto keeping = f.start();
    f.read(*keeping);
    f.type("unsaved at the signal");
    // A question open when the signal comes: its No must not give the changes up.
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    const auto answer = QMessageBox::question(&f.window, QStringLiteral("Save Changes"),
        QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_NE(answer, QMessageBox::Yes);
    EXPECT_TRUE(keeping->closesWithoutAsking());
    keeping->discardChanges();
    keeping->file().waitForWrites();
    const recovery::RecoveredFile r
        = recovery::readRecoveryFile(keeping->file().recoveryPath(), f.dataFile);
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read);
    EXPECT_EQ(r.notes.text(9, 22, 2002), QStringLiteral("unsaved at the signal"));
    endExit();
}

TEST(SafeKeepingSignals, ASignalDuringTheRecoveryQuestionKeepsTheRecoveryFile)
{
    Fixture f;
    writeRecovery(f, "typed before the crash");
    const QString path = recovery::recoveryFilePath(f.dataFile, f.folders.state);
    const QByteArray before = readFile(path);
    auto keeping = f.start();
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    f.read(*keeping);
    EXPECT_TRUE(keeping->closesWithoutAsking());
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("as read"));
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(QDir(f.folders.state).entryList({QStringLiteral("*.set-aside")}).isEmpty());
    endExit();
}

} // namespace
