// Ctrl+S while the window goes on answering: typing during the Save goes into the calendar and
// waits for the next Save, a Ctrl+S meanwhile follows the Save, and closing waits for a Save in
// progress and tells what came of it before its question.
#include "editor/bulletedtextedit.h"
#include "support/modaldriver.h"
#include "support/windowfixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::afterGeometry;
using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;
using testing_support::writeFile;

class SaveInBackgroundTest : public testing_support::WindowOnDataFile
{
protected:
    bool waitUntilSaved()
    {
        return QTest::qWaitFor(
            [&] { return !window->saveInProgress() && !window->isWindowModified(); }, 10000);
    }
};

TEST_F(SaveInBackgroundTest, TypingDuringASaveIsInTheCalendarAndInTheNextSave)
{
    startActive();
    QTest::keyClicks(dayEditor(), QStringLiteral("saved"));
    QTest::keyClick(dayEditor(), Qt::Key_S, Qt::ControlModifier);
    // Key clicks go straight to the editor: the Save's result waits for the event loop.
    ASSERT_TRUE(window->saveInProgress());
    EXPECT_TRUE(window->isEnabled());
    QTest::keyClicks(dayEditor(), QStringLiteral(" meanwhile"));
    EXPECT_EQ(window->notes().note(today()), QStringLiteral("saved meanwhile"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->saveInProgress(); }, 10000));
    EXPECT_EQ(afterGeometry(savedFile()), QByteArray("\r\n<b>>\r\nSep 22, 2002\r\nsaved\r\n"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("saved meanwhile"));

    // Ctrl+S during a Save saves again once it is done.
    QTest::keyClick(dayEditor(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(dayEditor(), QStringLiteral("!"));
    QTest::keyClick(dayEditor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitUntilSaved());
    EXPECT_EQ(
        afterGeometry(savedFile()), QByteArray("\r\n<b>>\r\nSep 22, 2002\r\nsaved meanwhile!\r\n"));
}

TEST_F(SaveInBackgroundTest, ClosingDuringASaveWaitsAndTellsWhatCameOfItFirst)
{
    // A data file path inside a regular file cannot be written, whoever we are.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain")), "x"));
    start({dir.filePath(QStringLiteral("plain/DendraCal2.cal"))});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClicks(dayEditor(), QStringLiteral("precious"));
    QTest::keyClick(dayEditor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(window->saveInProgress());

    ModalSeen failure, question;
    answerNextMessageBox(QMessageBox::Ok, &failure);
    answerNextMessageBox(QMessageBox::No, &question);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(failure.text.contains(QStringLiteral("could not be saved")))
        << failure.text.toStdString();
    EXPECT_EQ(question.title, QStringLiteral("Save Changes"));
}

} // namespace
