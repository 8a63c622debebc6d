// dendra add while the window has the file open: the window takes the line in, by reading the
// file again when nothing is unsaved, and by the merge at its Save when typing waits.
#include "dendrarun.h"
#include "editor/bulletedtextedit.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QTest>

using namespace cli_tests;

namespace {

class BesideWindow : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        ASSERT_TRUE(testing_support::writeFile(path, fixtureDiary()));
    }
    Ran add(const QString &text) const { return home.runOn(path, {"add", text}); }

    DendraHome home;
};

TEST_F(BesideWindow, TheWindowReadsTheLineAddedWhenNothingIsUnsaved)
{
    start().show();
    ASSERT_EQ(dayEditor()->storedText(), QStringLiteral("Bob's Birthday!!!!\r\nCake at 4"));
    const Ran ran = add(QStringLiteral("From the terminal"));
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    const QString added = QStringLiteral("Bob's Birthday!!!!\r\nCake at 4\r\nFrom the terminal");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dayEditor()->storedText() == added; }, 5000))
        << dayEditor()->storedText().toStdString();
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(BesideWindow, TheWindowsSaveMergesTheLineWithItsTyping)
{
    startActive();
    QTest::keyClick(toDoEditor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(toDoEditor(), QStringLiteral(" and eggs"));
    ASSERT_TRUE(window->isWindowModified());
    const Ran ran = add(QStringLiteral("From the terminal"));
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    QTest::qWait(100); // the window may see the change first, or only at its Save
    testing_support::ModalSeen merged;
    testing_support::answerNextMessageBox(QMessageBox::Ok, &merged);
    child<QAction>("saveAction")->trigger();
    // The Save runs while the window answers; it tells of the merge when it is done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return merged.shown; }, 5000))
        << "the Save tells of the merge";
    EXPECT_FALSE(window->isWindowModified());
    const QByteArray saved = savedFile();
    EXPECT_TRUE(saved.contains("Call Anna and eggs\r\n<b>>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Sep 22, 2002\r\nBob's Birthday!!!!\r\nCake at 4\r\nFrom the "
                               "terminal\r\n<b>>"))
        << saved.toStdString();
    EXPECT_EQ(dayEditor()->storedText(),
        QStringLiteral("Bob's Birthday!!!!\r\nCake at 4\r\nFrom the terminal"));
}

} // namespace
