// The annual-event dialog driven as a person would, under the offscreen platform.
#include "editor/bulletedtextedit.h"
#include "events/annualeventdialog.h"
#include "platform/twips.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using events::AnnualEventCommand;
using events::AnnualEventDialog;

namespace {

// Reads the bytes as Latin-1, so it suits plain ASCII texts only; expected texts with curly quotes
// are written as QStringLiteral instead.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Looks a widget up by object name at any depth below the dialog. The check is an EXPECT because
// an ASSERT needs a function that returns void; a miss is therefore reported with the name that
// was not found, and the test goes on.
template<typename T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs act on the modal dialog once it is shown; a dialog that act leaves open is cancelled,
// so a failing test cannot hang in the dialog's loop.
void whenModal(std::function<void(AnnualEventDialog *)> act)
{
    testing_support::whenModal<AnnualEventDialog>(std::move(act), {.mustClose = true});
}

// GoogleTest builds a new fixture for each test, so every test starts with its own shown main
// window, an empty record of changes and a note table that no other test has touched.
class AnnualEventDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is expected to centre itself on this window, so the window needs a definite
        // place and must be shown before a dialog opens.
        mainWindow.setGeometry(100, 100, 900, 600);
        mainWindow.show();
    }

    // Opens the dialog from a menu command on the selected day; the changes it asks for are
    // kept and made, as the main window makes them.
    void open(AnnualEventCommand command, QDate selectedDate, const QString &dayText = {})
    {
        // The call returns only when the dialog has closed, so a test must hand its steps to
        // whenModal() before it calls open(). An empty result means the dialog was dismissed; then
        // nothing is recorded and the table stays as it was.
        if (const auto change
            = events::runAnnualEventDialog(&mainWindow, command, selectedDate, dayText, table)) {
            // Recorded as well as applied, so a test can check both what the dialog asked for and
            // what that did to the notes.
            applied.push_back(*change);
            change->applyTo(table);
        }
    }

    // Parent of every dialog opened here, which lets a test look among its children for a dialog
    // that was left behind.
    QWidget mainWindow;
    notes::NoteTable table;
    std::vector<events::AnnualEventChange> applied;
};

} // namespace

// One date serves all four commands. In September 1998 the Wednesdays are 2, 9, 16, 23 and 30, so
// the 16th is the third counted from either end, and only the word "Last" tells the two weekday
// headings apart.
TEST_F(AnnualEventDialogTest, EachMenuItemFillsTheDialog)
{
    struct Case
    {
        AnnualEventCommand command;
        // Expected texts, compared exactly, so the blank at the end of each event day counts. The
        // editor text is the stored form, with CR LF between lines.
        const char *caption, *heading, *eventDay, *actionText, *editor;
    };
    const Case cases[] = {
        {AnnualEventCommand::AddOnSameDate, "Add Annual Event", "Add Annual Event for",
            "September 16 ", "Add", ""},
        {AnnualEventCommand::AddOnNthWeekday, "Add Annual Event", "Add Annual Event for the",
            "3rd Wednesday in September ", "Add", ""},
        {AnnualEventCommand::AddOnNthLastWeekday, "Add Annual Event", "Add Annual Event for the",
            "3rd Last Wednesday in September ", "Add", ""},
        {AnnualEventCommand::Remove, "Remove Annual Event", "Remove Annual Event for", "September ",
            "Remove", "Choir\r\nLunch"},
    };
    for (const Case &c : cases) {
        // Capturing the case by reference is sound because open() below runs the dialog to its end
        // within the same pass of the loop.
        whenModal([&c](AnnualEventDialog *d) {
            EXPECT_EQ(d->windowTitle(), s(c.caption));
            EXPECT_EQ(child<QLabel>(d, "headingLabel")->text(), s(c.heading));
            EXPECT_EQ(child<QLabel>(d, "eventDayLabel")->text(), s(c.eventDay));
            EXPECT_EQ(child<QPushButton>(d, "applyButton")->text(), s(c.actionText));
            EXPECT_EQ(child<QPushButton>(d, "cancelButton")->text(), u"Cancel");
            auto *editor = child<editor::BulletedTextEdit>(d, "eventTextEdit");
            EXPECT_EQ(editor->storedText(), s(c.editor));
            // Bullets are on from the start, also in the three add cases, where the editor holds
            // no text yet.
            EXPECT_EQ(editor->selectionBullets(), editor::BulletedTextEdit::BulletState::On);
            EXPECT_EQ(d->focusWidget(), editor);
            EXPECT_EQ(d->selectedDate(), QDate(1998, 9, 16));
            d->reject();
        });
        // The day's text is passed for every command, yet only Remove may show it; the add cases
        // expect an empty editor in spite of it.
        open(c.command, QDate(1998, 9, 16), s("Choir\r\nLunch"));
    }
    EXPECT_TRUE(applied.empty());
}

TEST_F(AnnualEventDialogTest, FixedLayoutCentredOnTheMainWindow)
{
    whenModal([this](AnnualEventDialog *d) {
        EXPECT_TRUE(d->isModal());
        // The expected sizes go through the same conversion functions as the other measurements
        // here and are not written as pixel counts.
        EXPECT_EQ(d->size(), QSize(platform::pixelsX(4290), platform::pixelsY(2610)));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        // QRect::center() rounds to whole pixels, so the two centres may differ by one when one
        // frame has an odd size and the other an even one.
        EXPECT_NEAR(d->frameGeometry().center().x(), mainWindow.frameGeometry().center().x(), 1);
        EXPECT_NEAR(d->frameGeometry().center().y(), mainWindow.frameGeometry().center().y(), 1);
        auto *eventDay = child<QLabel>(d, "eventDayLabel");
        EXPECT_EQ(eventDay->geometry(),
            QRect(platform::pixelsX(495), platform::pixelsY(315), platform::pixelsX(3690),
                platform::pixelsY(270)));
        EXPECT_TRUE(eventDay->font().bold() && eventDay->font().italic());
        EXPECT_DOUBLE_EQ(eventDay->font().pointSizeF(), 9.75);
        EXPECT_EQ(eventDay->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        auto *editor = child<editor::BulletedTextEdit>(d, "eventTextEdit");
        EXPECT_EQ(editor->bulletIndent(), 10);
        // Tab leaves the editor for the buttons instead of typing a tab.
        QTest::keyClick(editor, Qt::Key_Tab);
        // The order matters: this proves that the key moved the focus, and the next check that it
        // left no tab character in the text.
        EXPECT_EQ(d->focusWidget(), child<QPushButton>(d, "applyButton"));
        EXPECT_EQ(editor->storedText(), QString());
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the + 1.
        // Top and height are converted separately and then added, because converting their sum
        // could round differently.
        EXPECT_EQ(child<QPushButton>(d, "cancelButton")->geometry().bottom() + 1,
            platform::pixelsY(2100) + platform::pixelsY(420));

        // The banner shows pale yellow where no text covers it, under the right-aligned label.
        const QImage image = d->grab().toImage();
        const QWidget *banner = child<QWidget>(d, "banner");
        // The sample is taken two pixels in from the left edge and one row above the last, clear
        // of the banner's border pixels and of the text, which stands at the right.
        EXPECT_EQ(image.pixelColor(banner->geometry().left() + 2, banner->geometry().bottom() - 1),
            QColor(255, 255, 128));
        d->reject();
    });
    open(AnnualEventCommand::AddOnNthLastWeekday, QDate(1998, 9, 23));
}

// The heading stands on the dialog's background: black on a light theme, the theme's light text
// colour on a dark one; the day on the pale yellow banner stays dark red on both.
TEST_F(AnnualEventDialogTest, HeadingShowsOnADarkTheme)
{
    // The palette belongs to the whole application and would outlive this test, so it is kept here
    // and put back at the end. The checks in between are EXPECTs, which do not leave the test
    // early, so the last line is reached even when one fails.
    const QPalette original = QApplication::palette();
    const struct
    {
        QColor window;
        bool lightText;
    } themes[] = {{QColor(239, 239, 239), false}, {QColor(49, 54, 59), true}};
    for (const auto &theme : themes) {
        // Given one colour, QPalette works out the others: a dark window colour gets light text
        // and a light one gets black text. The palette is set before the dialog is built, so the
        // dialog starts out with it.
        QApplication::setPalette(QPalette(theme.window));
        whenModal([&](AnnualEventDialog *d) {
            const QColor heading
                = child<QLabel>(d, "headingLabel")->palette().color(QPalette::WindowText);
            EXPECT_EQ(heading,
                theme.lightText ? d->palette().color(QPalette::WindowText) : QColor(Qt::black));
            // The check before this one would also pass if the dialog's own text colour were dark
            // on the dark theme. This one asks for a heading that really is light there, and dark
            // on the light theme.
            EXPECT_EQ(heading.lightness() > 128, theme.lightText) << heading.name().toStdString();
            EXPECT_EQ(child<QLabel>(d, "eventDayLabel")->palette().color(QPalette::WindowText),
                QColor(128, 0, 0));
            d->reject();
        });
        open(AnnualEventCommand::AddOnSameDate, QDate(2002, 9, 22));
    }
    QApplication::setPalette(original);
}

// 12 October 1998 is the second Monday of its month. The second Mondays checked below are 10
// October 1988, 9 October 2000 and 11 October 2038, so the event must move with the weekday and
// reach both the first and the last year of the table.
TEST_F(AnnualEventDialogTest, AddAsksForTheChangeOnceAndCloses)
{
    // A note already on one of the target days shows that adding puts the event in front, on a
    // line of its own, and does not overwrite.
    table.setCell(10, 9, 2000, s("Dentist"));
    // Declared outside the steps so that it can be checked after open() returns; a QPointer turns
    // null when its object is destroyed.
    QPointer<AnnualEventDialog> opened;
    whenModal([&](AnnualEventDialog *d) {
        opened = d;
        QTest::keyClicks(child<editor::BulletedTextEdit>(d, "eventTextEdit"), s("Thanksgiving"));
        // There is no reject() after the click: the button itself has to close the dialog.
        QTest::mouseClick(child<QPushButton>(d, "applyButton"), Qt::LeftButton);
    });
    open(AnnualEventCommand::AddOnNthWeekday, QDate(1998, 10, 12));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].kind, events::EventKind::NthWeekday);
    EXPECT_EQ(applied[0].selectedDate, QDate(1998, 10, 12));
    EXPECT_EQ(applied[0].event, u"Thanksgiving");
    EXPECT_EQ(*table.cell(10, 10, 1988), u"Thanksgiving");
    EXPECT_EQ(*table.cell(10, 9, 2000), u"Thanksgiving\r\nDentist");
    EXPECT_EQ(*table.cell(10, 11, 2038), u"Thanksgiving");
    EXPECT_TRUE(opened.isNull()); // closed and gone
    // Nothing may leave an override cursor, such as a wait cursor, set for the application after
    // the change is made.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// 22 November 2012 is the fourth Thursday but not the last, as the 29th follows, so the label has
// to count from the start of the month.
TEST_F(AnnualEventDialogTest, FourthWeekdayNamesItsDayPreviewsEveryYearsFourthAndAddsThere)
{
    whenModal([](AnnualEventDialog *d) {
        EXPECT_EQ(d->windowTitle(), u"Add Annual Event");
        EXPECT_EQ(child<QLabel>(d, "headingLabel")->text(), u"Add Annual Event for the");
        EXPECT_EQ(child<QLabel>(d, "eventDayLabel")->text(), u"4th Thursday in November ");
        QTest::keyClicks(child<editor::BulletedTextEdit>(d, "eventTextEdit"), s("Thanksgiving"));
        auto *list = child<QTextBrowser>(d, "previewList");
        // The preview comes only after a pause in typing. qWaitFor() keeps handling events while
        // it waits, so the preview can appear, and gives up after two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000));
        EXPECT_EQ(child<QLabel>(d, "previewSummary")->text(),
            s("Goes in front of the notes of 51 days:"));
        const QString days = list->toPlainText();
        EXPECT_TRUE(days.startsWith(s("Thu, Nov 24, 1988\nThu, Nov 23, 1989\n")))
            << days.toStdString();
        // The line breaks on both sides make this match a whole line of the list. In 2019 the
        // Thursdays are 7, 14, 21 and 28, so the fourth falls on the 28th.
        EXPECT_TRUE(days.contains(s("\nThu, Nov 28, 2019\n"))) << days.toStdString();
        child<QPushButton>(d, "applyButton")->click();
    });
    open(AnnualEventCommand::AddOnFourthWeekday, QDate(2012, 11, 22));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].kind, events::EventKind::FourthWeekday);
    EXPECT_EQ(*table.cell(11, 28, 2019), u"Thanksgiving");
    // The 21st is only the third Thursday of 2019 and must stay empty.
    EXPECT_EQ(*table.cell(11, 21, 2019), QString());
    EXPECT_EQ(*table.cell(11, 25, 2038), u"Thanksgiving");
}

TEST_F(AnnualEventDialogTest, RemoveOpensWithTheDayTextAndRemovesItFromTheMonth)
{
    // The days work out as 9, 23 and 29: 1988 % 30 is 8, 2002 % 30 is 22 and 2038 % 30 is 28, each
    // plus 1. None is the selected 22nd, so the removal must cover the whole month in every year,
    // not one date.
    for (int y : {1988, 2002, 2038})
        table.setCell(9, 1 + y % 30, y, s("Lunch\r\nChoir\r\nTea"));
    // The same text in August is the control: a removal for September must leave it alone.
    table.setCell(8, 5, 2002, s("Choir\r\nTea"));
    whenModal([](AnnualEventDialog *d) {
        QTest::mouseClick(child<QPushButton>(d, "applyButton"), Qt::LeftButton);
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir\r\nTea"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].isRemoval());
    for (int y : {1988, 2002, 2038})
        EXPECT_EQ(*table.cell(9, 1 + y % 30, y), u"Lunch");
    // In September the line break before the removed text went too, leaving "Lunch" with no empty
    // line behind it.
    EXPECT_EQ(*table.cell(8, 5, 2002), u"Choir\r\nTea");
}

TEST_F(AnnualEventDialogTest, RemoveOpensWithTheDayTextSelectedSoTypingReplacesIt)
{
    table.setCell(9, 22, 1990, s("Choir\r\nTea"));
    table.setCell(9, 3, 2002, s("Tea"));
    whenModal([](AnnualEventDialog *d) {
        auto *editor = child<editor::BulletedTextEdit>(d, "eventTextEdit");
        EXPECT_EQ(d->focusWidget(), editor);
        // The keys go in without any selecting first. If the old text were not selected, the
        // typing would add to it, and the combined text would match neither note.
        QTest::keyClicks(editor, s("Tea"));
        EXPECT_EQ(editor->storedText(), s("Tea"));
        QTest::mouseClick(child<QPushButton>(d, "applyButton"), Qt::LeftButton);
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir\r\nTea"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].event, u"Tea");
    EXPECT_EQ(*table.cell(9, 22, 1990), u"Choir");
    EXPECT_TRUE(table.cell(9, 3, 2002)->isEmpty());
}

// Each of the three ways out is tried with an add and with a removal, six dialogs in all, and each
// time after typing, so that there is an edit to throw away.
TEST_F(AnnualEventDialogTest, CancelEscapeAndCloseBoxChangeNothing)
{
    table.setCell(9, 22, 2002, s("Choir"));
    const std::function<void(AnnualEventDialog *)> dismissals[] = {
        [](AnnualEventDialog *d) {
            QTest::mouseClick(child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
        },
        [](AnnualEventDialog *d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](AnnualEventDialog *d) { d->close(); },
    };
    for (const auto &dismiss : dismissals) {
        for (AnnualEventCommand command :
            {AnnualEventCommand::AddOnSameDate, AnnualEventCommand::Remove}) {
            whenModal([&dismiss](AnnualEventDialog *d) {
                QTest::keyClicks(child<editor::BulletedTextEdit>(d, "eventTextEdit"), s("Cake"));
                dismiss(d);
            });
            open(command, QDate(2002, 9, 22), s("Choir"));
        }
    }
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(*table.cell(9, 22, 2002), u"Choir");
    // An add that slipped through would have written "Cake" on 22 September of the other years
    // too, so an empty day in 1990 rules it out.
    EXPECT_TRUE(table.cell(9, 22, 1990)->isEmpty());
}

TEST_F(AnnualEventDialogTest, EveryOpeningStartsEmpty)
{
    whenModal([](AnnualEventDialog *d) {
        QTest::keyClicks(child<editor::BulletedTextEdit>(d, "eventTextEdit"), s(" more"));
        d->reject();
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir"));
    // The first dialog must be destroyed by now, not just hidden, or the next search for a dialog
    // could find it with its old text.
    EXPECT_TRUE(mainWindow.findChildren<AnnualEventDialog *>().isEmpty());

    whenModal([](AnnualEventDialog *d) {
        EXPECT_EQ(d->windowTitle(), u"Add Annual Event");
        EXPECT_EQ(child<QPushButton>(d, "applyButton")->text(), u"Add");
        EXPECT_EQ(child<editor::BulletedTextEdit>(d, "eventTextEdit")->storedText(), QString());
        EXPECT_TRUE(d->isEnabled());
        d->reject();
    });
    open(AnnualEventCommand::AddOnSameDate, QDate(2002, 9, 22));
}

TEST_F(AnnualEventDialogTest, AddPreviewFollowsTheTypingAfterAPauseBelowTheFixedControls)
{
    whenModal([](AnnualEventDialog *d) {
        auto *editor = child<editor::BulletedTextEdit>(d, "eventTextEdit");
        auto *summary = child<QLabel>(d, "previewSummary");
        auto *list = child<QTextBrowser>(d, "previewList");
        // Places and size are noted before any typing, because the preview enlarges the dialog
        // later.
        const QRect applyPlace = child<QPushButton>(d, "applyButton")->geometry();
        const QRect editorPlace = editor->geometry();
        const QSize fixedSize = d->size();

        QTest::keyClicks(editor, s("Leap"));
        // Must come straight after the keys with no waiting in between, or the pause could pass
        // and the preview would rightly be showing.
        EXPECT_FALSE(summary->isVisible()) << "not before the pause after the last key";
        EXPECT_TRUE(QTest::qWaitFor([&] { return summary->isVisible(); }, 2000));
        // 29 February exists in 13 of the years from 1988 to 2038: every fourth year from 1988 to
        // 2036.
        EXPECT_EQ(summary->text(), s("Goes in front of the notes of 13 days:"));
        EXPECT_TRUE(list->isVisible());
        const QString days = list->toPlainText();
        EXPECT_TRUE(days.startsWith(s("Mon, Feb 29, 1988\nSat, Feb 29, 1992\n")))
            << days.toStdString();
        EXPECT_TRUE(days.endsWith(s("Fri, Feb 29, 2036"))) << days.toStdString();
        // The dialog grew downwards; what it had keeps its place.
        EXPECT_EQ(d->width(), fixedSize.width());
        EXPECT_GT(d->height(), fixedSize.height());
        EXPECT_GE(summary->geometry().top(), applyPlace.bottom());
        EXPECT_EQ(child<QPushButton>(d, "applyButton")->geometry(), applyPlace);
        EXPECT_EQ(editor->geometry(), editorPlace);
        EXPECT_EQ(child<QPushButton>(d, "applyButton")->text(), s("Add"));

        editor->clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !summary->isVisible(); }, 2000));
        // Clearing the text has to give back the extra height as well as hide the preview.
        EXPECT_EQ(d->size(), fixedSize);
        d->reject();
    });
    open(AnnualEventCommand::AddOnSameDate, QDate(2000, 2, 29));
    EXPECT_TRUE(applied.empty());
}

TEST_F(AnnualEventDialogTest, RemovePreviewListsTheDaysAndItsButtonCountsThem)
{
    table.setCell(9, 22, 1990, s("Lunch\r\nChoir"));
    table.setCell(9, 3, 2002, s("Choir at 8"));
    table.setCell(9, 30, 2038, s("Choir"));
    table.setCell(8, 22, 2002, s("Choir"));
    // A full copy, compared with the table at the end of the test.
    const notes::NoteTable before = table;
    whenModal([](AnnualEventDialog *d) {
        auto *summary = child<QLabel>(d, "previewSummary");
        auto *button = child<QPushButton>(d, "applyButton");
        const QRect cancelPlace = child<QPushButton>(d, "cancelButton")->geometry();
        // Opened with the day's text, the preview is there at once.
        EXPECT_TRUE(summary->isVisible());
        EXPECT_EQ(summary->text(), s("Deletes 3 copies from 3 days:"));
        // This is how Qt writes bold text when a document is turned back into HTML. Since the span
        // must hold exactly "Choir", the note "Choir at 8" counts only if its other words are not
        // bold.
        EXPECT_EQ(child<QTextBrowser>(d, "previewList")
                      ->toHtml()
                      .count(s("<span style=\" font-weight:700;\">Choir</span>")),
            3)
            << "the text in bold on each day";
        EXPECT_EQ(child<QTextBrowser>(d, "previewList")->toPlainText(),
            s("Sat, Sep 22, 1990: Choir\nTue, Sep 3, 2002: Choir at 8\nThu, Sep 30, 2038: Choir"));
        EXPECT_EQ(button->text(), s("Remove from 3 days"));
        EXPECT_GE(button->width(), button->sizeHint().width());
        // The right edge is fixed, so a longer button text can only widen the button to the left,
        // away from Cancel. QRect::right() is the last column inside the rectangle, hence the - 1.
        EXPECT_EQ(button->geometry().right(), platform::pixelsX(2040 + 1050) - 1);
        EXPECT_LT(button->geometry().right(), cancelPlace.left());

        auto *editor = child<editor::BulletedTextEdit>(d, "eventTextEdit");
        // Moving the cursor drops the selection the dialog opens with. Without this the next key
        // would replace "Choir" and leave "s" instead of "Choirs".
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, s("s"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() == s("Remove"); }, 2000));
        EXPECT_EQ(summary->text(), QStringLiteral("No day in September holds “Choirs”"));
        EXPECT_FALSE(child<QTextBrowser>(d, "previewList")->isVisible());

        // A text longer than the dialog is wide wraps onto lines that all show in the dialog.
        QTest::keyClicks(editor, s(" and the rehearsal of the autumn concert in the town hall"));
        // Waits for the last word typed, so the measurements below are taken with the complete
        // text in the summary.
        EXPECT_TRUE(QTest::qWaitFor([&] { return summary->text().contains(s("hall")); }, 2000));
        const int width = summary->contentsRect().width();
        // heightForWidth() gives the height the wrapped text needs. More than two line heights
        // proves that it wraps; the next two checks prove that the label has that height and ends
        // inside the dialog.
        EXPECT_GT(summary->heightForWidth(width), 2 * summary->fontMetrics().lineSpacing());
        EXPECT_LE(summary->heightForWidth(width), summary->contentsRect().height());
        EXPECT_LE(summary->geometry().bottom(), d->height());
        QTest::mouseClick(child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir"));
    EXPECT_TRUE(applied.empty());
    // Walks every day slot, including ones with no calendar date such as 31 September. ASSERT
    // stops at the first difference instead of reporting thousands.
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= notes::kDaySlots; ++d)
                ASSERT_EQ(table.text(m, d, y), before.text(m, d, y))
                    << "the preview writes nothing";
}
