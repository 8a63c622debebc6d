// The tag pane offscreen: counts, order and filter, the days of a tag with the tagged line in
// bold, going to a day and stepping through them, the sums of a numeric tag, and the lists
// following the notes as they change.
#include "calendar/calendar.h"
#include "find/findresults.h"
#include "grid/monthgrid.h"
#include "tags/tagpane.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The pane is shown over a small diary with migraine on three days, run on three and zoo on one,
// in mixed case. The tests drive it through its widgets and through changes to the calendar, then
// read the lists back as rows of text.
class TagPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes day names and decimal points, so that texts such as "Sun, Mar 2, 2003" and "42.3"
        // do not depend on the machine.
        QLocale::setDefault(QLocale::c());
        calendar.setNote(QDate(2003, 3, 2), QStringLiteral("woke up early\r\n#Migraine all day"));
        calendar.setNote(QDate(2003, 3, 9), QStringLiteral("#run 20.5 then #migraine"));
        calendar.setNote(QDate(2003, 3, 20), QStringLiteral("#run 21.8"));
        calendar.setNote(QDate(2003, 11, 1), QStringLiteral("#Run 258.7 <fast>"));
        calendar.setNote(QDate(2004, 1, 1), QStringLiteral("#migraine\r\n#zoo visit"));
        // A day without a note, between the tagged March 9 and March 20: stepping starts from it,
        // and its month is the first one summed.
        grid.setSelectedDate(QDate(2003, 3, 15));
        pane.resize(700, 300);
        pane.show();
        pane.open();
    }
    // Looks a widget up by its object name, so a name changed in the pane must change in the tests
    // too. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    template<typename T> T *child(const char *name)
    {
        T *found = pane.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList tagRows()
    {
        QStringList rows;
        auto *list = child<QListWidget>("tagList");
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
    QStringList dayRows(int role = Qt::DisplayRole)
    {
        QStringList rows;
        const QAbstractItemModel *model = child<QListView>("tagDays")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, 0).data(role).toString();
        return rows;
    }

    // The order matters: the grid is built on the calendar's notes and the pane on both, so the
    // calendar comes first and is destroyed last.
    calendar::Calendar calendar;
    grid::MonthGrid grid{calendar.notes()};
    tags::TagPane pane{calendar, grid};
};

} // namespace

TEST_F(TagPaneTest, ListsTheTagsByCountOrByNameAndFiltersThem)
{
    // Equal counts fall back to the name, which puts #Migraine before #run. The spelling shown is
    // that of the earliest day.
    EXPECT_EQ(tagRows(), (QStringList{"#Migraine (3)", "#run (3)", "#zoo (1)"}));
    child<QLineEdit>("tagFilter")->setText(QStringLiteral("#RU"));
    EXPECT_EQ(tagRows(), (QStringList{"#run (3)"}));
    child<QLineEdit>("tagFilter")->clear();
    calendar.setNote(QDate(2005, 1, 1), QStringLiteral("#aardvark #zoo"));
    calendar.setNote(QDate(2005, 1, 2), QStringLiteral("#zoo #zoo"));
    child<QComboBox>("tagOrder")->setCurrentIndex(1);
    // #zoo has three days, January 1, 2004 and the two new ones; the day that writes it twice
    // counts once.
    EXPECT_EQ(tagRows(), (QStringList{"#aardvark (1)", "#Migraine (3)", "#run (3)", "#zoo (3)"}));
}

TEST_F(TagPaneTest, ChoosingATagListsItsDaysWithTheTaggedLineInBoldAndGoesToADay)
{
    QSignalSpy chosen(&pane, &tags::TagPane::dayChosen);
    pane.chooseTag(QStringLiteral("migraine"));
    EXPECT_EQ(child<QLabel>("tagStatus")->text(), QStringLiteral("3 days"));
    EXPECT_EQ(dayRows(),
        (QStringList{"Sun, Mar 2, 2003: #Migraine all day",
            "Sun, Mar 9, 2003: #run 20.5 then #migraine", "Thu, Jan 1, 2004: #migraine"}));
    EXPECT_EQ(dayRows(find::FindResultsModel::RichTextRole)[1].toStdString(),
        "Sun, Mar 9, 2003&emsp;#run 20.5 then <b>#migraine</b>");
    EXPECT_FALSE(child<QLabel>("tagSums")->isVisible()); // no numbers after #migraine

    auto *days = child<QListView>("tagDays");
    days->setFocus();
    days->setCurrentIndex(days->model()->index(2, 0));
    QTest::keyClick(days, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toDate(), QDate(2004, 1, 1));
    // Lines count from 0, and the tag is in the first line of that note.
    EXPECT_EQ(chosen[0][1].value<find::LineMatch>().lineNumber, 0);
    EXPECT_TRUE(child<QPushButton>("renameTagButton")->isEnabled());
}

TEST_F(TagPaneTest, StepsThroughTheTaggedDaysFromTheSelectedDayRoundTheEnds)
{
    QSignalSpy chosen(&pane, &tags::TagPane::dayChosen);
    pane.findNext(); // no tag chosen: nothing
    EXPECT_EQ(chosen.count(), 0);
    pane.chooseTag(QStringLiteral("migraine"));
    // Takes the signal off the spy and selects its day in the grid, as the next step starts from
    // the selected day.
    const auto stepTo = [&](bool forward) {
        forward ? pane.findNext() : pane.findPrevious();
        const QDate day = chosen.takeLast()[0].toDate();
        grid.setSelectedDate(day);
        return day;
    };
    EXPECT_EQ(stepTo(true), QDate(2004, 1, 1)); // from March 15, 2003
    // No tagged day follows January 1, 2004, so the step goes round to the earliest; the step back
    // then crosses the same end.
    EXPECT_EQ(stepTo(true), QDate(2003, 3, 2));
    EXPECT_EQ(stepTo(false), QDate(2004, 1, 1));
    EXPECT_EQ(stepTo(false), QDate(2003, 3, 9));
}

TEST_F(TagPaneTest, ShowsTheSumsOfANumericTagForTheMonthAndTheYear)
{
    pane.chooseTag(QStringLiteral("run"));
    // March has 20.5 + 21.8 = 42.3, and November's 258.7 brings the year to 301.
    EXPECT_EQ(
        child<QLabel>("tagSums")->text(), QStringLiteral("#run: 42.3 in March 2003, 301 in 2003"));
    auto *days = child<QListView>("tagDays");
    days->setCurrentIndex(days->model()->index(2, 0));
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>("tagSums")->text(),
        QStringLiteral("#run: 258.7 in November 2003, 301 in 2003"));
}

TEST_F(TagPaneTest, FollowsTypingAndChangesOfManyDays)
{
    pane.chooseTag(QStringLiteral("zoo"));
    calendar.setNote(QDate(2010, 5, 5), QStringLiteral("again at the #ZOO"));
    // Waits with the event loop running, as the lists may follow a change of the notes only later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tagRows().contains(QStringLiteral("#zoo (2)")); }));
    EXPECT_EQ(dayRows().size(), 2);

    calendar.changeCells([](notes::NoteTable &table) {
        table.setNote(QDate(2004, 1, 1), QString());
        table.setNote(QDate(2010, 5, 5), QString());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return tagRows().size() == 2; }));
    // The cleared January note held #migraine as well, so that tag drops to 2 and #run leads. #zoo
    // is gone, which leaves the chosen tag without days.
    EXPECT_EQ(tagRows(), (QStringList{"#run (3)", "#Migraine (2)"}));
    EXPECT_TRUE(dayRows().isEmpty());
    EXPECT_FALSE(child<QPushButton>("removeTagButton")->isEnabled());
}
