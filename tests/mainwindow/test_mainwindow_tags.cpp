// The tag pane in the main window: Go > Tags, a tag typed into a day shows in the list, a
// tagged day shown with its tag selected, F3 through the tagged days, a rename that Edit >
// Undo takes back in one step, and a tag's days shaded in the year overview.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "support/modaldriver.h"
#include "support/showntitle.h"
#include "support/windowfixture.h"
#include "yearoverview/smallmonth.h"
#include "yearoverview/yearoverview.h"
#include "yearoverview/yearoverviewwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the tag pane of a running main window with key presses, clicks and typed text, then
// checks the tag list, the day editor, the title and the year overview. The fixture writes two
// tagged days to the data file before the window starts, so the tests begin from the same counts,
// with September 22, 2002 selected and without a note. Widgets are found by object name. Where the
// list follows a change of the notes with a delay, the tests poll it instead of reading it once.
class MainWindowTagsTest : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        notes::NoteTable table;
        // The two days spell the tag differently and still count as one, shown in the earlier
        // day's spelling as #Migraine (2). The comma after #migraine on the later day is not part
        // of the tag.
        table.setNote(QDate(1990, 9, 22), QStringLiteral("slept badly\r\n#Migraine since noon"));
        table.setNote(QDate(2010, 9, 22), QStringLiteral("#migraine, #work late"));
        // A failed assertion here leaves SetUp, and GoogleTest then skips the test body, so no
        // test runs without its data file.
        ASSERT_TRUE(
            testing_support::writeFile(path, notes::writeDataFile(table, QString(), std::nullopt)));
        startActive();
        monthGrid()->setFocus();
    }
    std::string title() { return testing_support::shownTitle(*window).toStdString(); }
    QStringList tagRows()
    {
        // Built anew at each call, which lets qWaitFor poll it. Rows keep the order of the list
        // and their counts, so a comparison checks both.
        QStringList rows;
        auto *list = child<QListWidget>("tagList");
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
};

} // namespace

TEST_F(MainWindowTagsTest, ATagTypedShowsInThePaneAndItsDaysAreSteppedThrough)
{
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(child<QWidget>("tagPane")->isVisible());
    EXPECT_FALSE(child<QWidget>("findPane")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("tagFilter"));
    EXPECT_EQ(tagRows(), (QStringList{"#Migraine (2)", "#work (1)"}));

    // Typed on the selected day, September 22, 2002.
    dayEditor()->setFocus();
    // The keys arrive one by one, so the tag grows letter by letter in the note. The count goes
    // from 2 to 3, and the row keeps the spelling #Migraine.
    QTest::keyClicks(dayEditor(), QStringLiteral("headache #MIGRAINE"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tagRows().first() == QStringLiteral("#Migraine (3)"); }));

    auto *list = child<QListWidget>("tagList");
    list->setCurrentRow(0);
    auto *days = child<QListView>("tagDays");
    ASSERT_EQ(days->model()->rowCount(), 3);
    days->setFocus();
    // The days are in date order, 1990, 2002, 2010, so row 0 is the oldest.
    days->setCurrentIndex(days->model()->index(0, 0));
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(title(), "Saturday, September 22, 1990*"); // the typing waits for a Save
    EXPECT_EQ(dayEditor()->textCursor().selectedText().toStdString(), "#Migraine");

    // F3 goes forward and Shift+F3 back: 1990, 2002, 2010, then 2002 again. The day in 2002 is not
    // saved yet, so the steps follow the notes in the window and not the file.
    key(Qt::Key_F3);
    EXPECT_EQ(title(), "Sunday, September 22, 2002*");
    EXPECT_EQ(dayEditor()->textCursor().selectedText().toStdString(), "#MIGRAINE");
    key(Qt::Key_F3);
    EXPECT_EQ(title(), "Wednesday, September 22, 2010*");
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(title(), "Sunday, September 22, 2002*");

    // Find takes the dock back, and F3 with it.
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(child<QWidget>("tagPane")->isVisible());
    // The word is in the note of 1990 alone. From 2002 a tag step would lead to 2010, so the title
    // tells which of the two F3 served.
    QTest::keyClicks(child<QLineEdit>("findField"), QStringLiteral("slept"));
    key(Qt::Key_F3);
    EXPECT_EQ(title(), "Saturday, September 22, 1990*");
}

TEST_F(MainWindowTagsTest, RenameIsOneStepThatUndoTakesBack)
{
    // A copy, because the rename changes the window's own table.
    const notes::NoteTable before = window->notes();
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    child<QListWidget>("tagList")->setCurrentRow(0);
    QString question;
    // Set before the click below, since the dialog is modal and the click returns after it has
    // closed. The question is kept in a local variable and compared afterwards.
    testing_support::onNextModal([&](QWidget *dialog) {
        question = dialog->findChild<QLabel *>(QStringLiteral("renameTagQuestion"))->text();
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("newTagField"));
        auto *rename = dialog->findChild<QAbstractButton *>(QStringLiteral("renameButton"));
        // A name of digits alone is refused, while a name typed without its # is accepted.
        field->setText(QStringLiteral("#42"));
        EXPECT_FALSE(rename->isEnabled());
        field->setText(QStringLiteral("headache"));
        rename->click();
    });
    child<QAbstractButton>("renameTagButton")->click();
    EXPECT_EQ(question, QStringLiteral("Rename #Migraine on 2 days to:"));
    EXPECT_EQ(window->notes().note(QDate(1990, 9, 22)),
        QStringLiteral("slept badly\r\n#headache since noon"));
    EXPECT_EQ(window->notes().note(QDate(2010, 9, 22)), QStringLiteral("#headache, #work late"));
    EXPECT_EQ(tagRows(), (QStringList{"#headache (2)", "#work (1)"}));

    QAction *undo = child<QAction>("undoAction");
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Rename Tag #Migraine"));
    undo->trigger();
    // Undo gives each day its own spelling back, so 2010 has #migraine again and not the #Migraine
    // of the menu text.
    for (const QDate day : {QDate(1990, 9, 22), QDate(2010, 9, 22)})
        EXPECT_EQ(window->notes().note(day), before.note(day));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tagRows().first() == QStringLiteral("#Migraine (2)"); }));
    child<QAction>("redoAction")->trigger();
    EXPECT_EQ(window->notes().note(QDate(2010, 9, 22)), QStringLiteral("#headache, #work late"));
}

TEST_F(MainWindowTagsTest, ATagsDaysAreShadedInTheYearOverview)
{
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    child<QListWidget>("tagList")->setCurrentRow(0);
    child<QAbstractButton>("shadeTagButton")->click();
    const auto *overview = child<yearoverview::YearOverview>("yearOverview");
    yearoverview::YearOverviewWindow *shown = overview->window();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("markedCaption"))->text(),
        QStringLiteral("#Migraine: 2 days"));

    // The overview shows 2002; the tagged day of 1990 is in the set, and shows there.
    shown->setSelectedDate(QDate(1990, 9, 1));
    // Taken after the year has moved to 1990; in another year no cell would match the dates that
    // corner() looks for.
    const yearoverview::SmallMonth *september = shown->month(9);
    const auto corner = [&](int day) {
        for (int row = 0; row < september->weekRows(); ++row)
            for (int column = 0; column < 7; ++column)
                if (september->dateInCell({column, row}) == QDate(1990, 9, day)) {
                    const QRect r = september->cellGeometry({column, row});
                    // QRect::right() is left + width - 1, so in a cell 20 wide starting at 0 the
                    // pixel is at x = 16, inside the cell near its upper right corner.
                    return september->image().pixelColor(r.right() - 3, r.top() + 4);
                }
        return QColor();
    };
    // Read from the window's palette, so the test does not depend on the colors of the desktop.
    const QColor highlight = shown->palette().color(QPalette::Highlight);
    EXPECT_EQ(corner(22), highlight);
    EXPECT_NE(corner(21), highlight);
}
