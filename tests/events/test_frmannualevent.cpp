// The annual-event dialog driven as a person would, under the offscreen platform.
#include "events/frmannualevent.h"
#include "platform/bulletedtextedit.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using events::AnnualEventMenu;
using events::frmAnnualEvent;

namespace {

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Searches the dialog's whole widget tree, so the object name and the type must both match. A miss
// is recorded under the name but does not stop the test, and the null pointer goes back to the
// caller.
template<typename T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs act on the modal dialog once it is shown; a dialog that act leaves open is cancelled,
// so a failing test cannot hang in the dialog's loop.
void whenModal(std::function<void(frmAnnualEvent *)> act)
{
    // The zero timer fires once an event loop runs, which is the dialog's own modal loop, so
    // whenModal() has to be called before the dialog opens. act is copied into the timer's closure
    // because the parameter is gone by then.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<frmAnnualEvent *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // act normally closes the dialog, which may destroy it; the guard then reads null and
        // isVisible() is not called on a dead object.
        QPointer<frmAnnualEvent> guard(dialog);
        act(dialog);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            guard->reject();
        }
    });
}

class AnnualEventDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(100, 100, 900, 600);
        mainWindow.show();
    }

    // Opens the dialog from a menu item on the selected date and counts the refreshes.
    void open(AnnualEventMenu menu, const char *selectedDate, const QString &dayText = {})
    {
        // Blocks until the dialog closes, so the checks after open() see the final table and
        // refresh count.
        events::runAnnualEventDialog(
            &mainWindow, menu, s(selectedDate), dayText, table, [this] { ++refreshes; });
    }

    QWidget mainWindow;
    notes::NoteTable table;
    int refreshes = 0;
};

} // namespace

TEST_F(AnnualEventDialog, EachMenuItemFillsTheDialog)
{
    struct Case
    {
        AnnualEventMenu menu;
        const char *caption, *label3, *label0, *command1, *editor;
    };
    // September 16, 1998 is a Wednesday: 2, 9, 16 make it the 3rd, and 30, 23, 16 the 3rd from the
    // end. The Remove row expects the month alone. The trailing space in label0 is part of the
    // expected text.
    const Case cases[] = {
        {AnnualEventMenu::AddEvent, "Add Annual Event", "Add Annual Event for", "September 16 ",
            "Add", ""},
        {AnnualEventMenu::AddFirstEvent, "Add Annual Event", "Add Annual Event for the",
            "3rd Wednesday in September ", "Add", ""},
        {AnnualEventMenu::AddLastEvent, "Add Annual Event", "Add Annual Event for the",
            "3rd Last Wednesday in September ", "Add", ""},
        {AnnualEventMenu::RemoveEvent, "Remove Annual Event", "Remove Annual Event for",
            "September ", "Remove", "Choir\r\nLunch"},
    };
    for (const Case &c : cases) {
        whenModal([&c](frmAnnualEvent *d) {
            EXPECT_EQ(d->windowTitle(), s(c.caption));
            EXPECT_EQ(child<QLabel>(d, "Label1_3")->text(), s(c.label3));
            EXPECT_EQ(child<QLabel>(d, "Label1_0")->text(), s(c.label0));
            EXPECT_EQ(child<QPushButton>(d, "Command1")->text(), s(c.command1));
            EXPECT_EQ(child<QPushButton>(d, "Command2")->text(), u"Cancel");
            auto *editor = child<platform::BulletedTextEdit>(d, "RichTextBox1");
            EXPECT_EQ(editor->storedText(), s(c.editor));
            EXPECT_EQ(editor->selectionBullets(), platform::BulletedTextEdit::BulletState::On);
            EXPECT_EQ(d->focusWidget(), editor);
            EXPECT_EQ(d->tag(), u"September 16, 1998");
            d->Command2_Click();
        });
        // The day text is passed for all four items, yet the three Add rows expect an empty
        // editor: just Remove takes it over.
        open(c.menu, "September 16, 1998", s("Choir\r\nLunch"));
    }
    EXPECT_EQ(refreshes, 0);
}

TEST_F(AnnualEventDialog, DesignedLayoutCentredOnTheMainWindow)
{
    whenModal([this](frmAnnualEvent *d) {
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->size(), QSize(platform::pixelsX(4290), platform::pixelsY(2610)));
        // Equal minimum and maximum sizes keep the dialog from being resized.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        // center() works in whole pixels, so an odd difference in size can shift it by one; hence
        // the tolerance.
        EXPECT_NEAR(d->frameGeometry().center().x(), mainWindow.frameGeometry().center().x(), 1);
        EXPECT_NEAR(d->frameGeometry().center().y(), mainWindow.frameGeometry().center().y(), 1);
        auto *label0 = child<QLabel>(d, "Label1_0");
        EXPECT_EQ(label0->geometry(),
            QRect(platform::pixelsX(495), platform::pixelsY(315), platform::pixelsX(3690),
                platform::pixelsY(270)));
        EXPECT_TRUE(label0->font().bold() && label0->font().italic());
        EXPECT_DOUBLE_EQ(label0->font().pointSizeF(), 9.75);
        EXPECT_EQ(label0->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        auto *editor = child<platform::BulletedTextEdit>(d, "RichTextBox1");
        EXPECT_EQ(editor->bulletIndent(), 10);
        // Tab leaves the editor for the buttons instead of typing a tab.
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), child<QPushButton>(d, "Command1"));
        EXPECT_EQ(editor->storedText(), QString());
        // QRect::bottom() is the last row inside, one less than top plus height. At 15 twips to
        // the pixel the top is 140 and the height 28, so bottom() is 167 and the edge 168.
        EXPECT_EQ(child<QPushButton>(d, "Command2")->geometry().bottom() + 1,
            platform::pixelsY(2100) + platform::pixelsY(420));

        // The banner shows pale yellow where no text covers it, under the right-aligned label.
        const QImage image = d->grab().toImage();
        const QWidget *shape = child<QWidget>(d, "Shape1");
        EXPECT_EQ(image.pixelColor(shape->geometry().left() + 2, shape->geometry().bottom() - 1),
            QColor(255, 255, 128));
        d->Command2_Click();
    });
    open(AnnualEventMenu::AddLastEvent, "September 23, 1998");
}

TEST_F(AnnualEventDialog, AddAppliesRefreshesOnceAndCloses)
{
    // October 12, 1998 is the 2nd Monday; the same rule gives October 10 in 1988, 9 in 2000 and 11
    // in 2038. The note already on the 2000 date shows that new text goes in front, with a line
    // break between.
    table.setCell(10, 9, 2000, s("Dentist"));
    QPointer<frmAnnualEvent> opened;
    whenModal([&](frmAnnualEvent *d) {
        opened = d;
        QTest::keyClicks(child<platform::BulletedTextEdit>(d, "RichTextBox1"), s("Thanksgiving"));
        QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
    // The refresh sees the notes already changed.
    events::runAnnualEventDialog(
        &mainWindow, AnnualEventMenu::AddFirstEvent, s("October 12, 1998"), {}, table, [&] {
            ++refreshes;
            EXPECT_EQ(*table.cell(10, 12, 1998), u"Thanksgiving");
        });
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(*table.cell(10, 10, 1988), u"Thanksgiving");
    EXPECT_EQ(*table.cell(10, 9, 2000), u"Thanksgiving\r\nDentist");
    EXPECT_EQ(*table.cell(10, 11, 2038), u"Thanksgiving");
    EXPECT_TRUE(opened.isNull()); // closed and gone
    // No override cursor may be left behind, or the pointer would stay changed after the dialog is
    // gone.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AnnualEventDialog, RemoveOpensWithTheDayTextAndRemovesItFromTheMonth)
{
    // 1 + y % 30 puts the notes on September 9, 23 and 29, none of them the selected 22nd, so the
    // removal must search the whole month in different years.
    for (int y : {1988, 2002, 2038})
        table.setCell(9, 1 + y % 30, y, s("Lunch\r\nChoir\r\nTea"));
    // The same text in August must survive, since the removal is bound to the selected month.
    table.setCell(8, 5, 2002, s("Choir\r\nTea"));
    whenModal([](frmAnnualEvent *d) {
        QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
    open(AnnualEventMenu::RemoveEvent, "September 22, 2002", s("Choir\r\nTea"));
    EXPECT_EQ(refreshes, 1);
    // The line break before the removed lines goes with them: Lunch, Choir, Tea becomes Lunch with
    // no empty line after it.
    for (int y : {1988, 2002, 2038})
        EXPECT_EQ(*table.cell(9, 1 + y % 30, y), u"Lunch");
    EXPECT_EQ(*table.cell(8, 5, 2002), u"Choir\r\nTea");
}

TEST_F(AnnualEventDialog, CancelEscapeAndCloseBoxChangeNothing)
{
    table.setCell(9, 22, 2002, s("Choir"));
    const std::function<void(frmAnnualEvent *)> dismissals[] = {
        [](frmAnnualEvent *d) {
            QTest::mouseClick(child<QPushButton>(d, "Command2"), Qt::LeftButton);
        },
        [](frmAnnualEvent *d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](frmAnnualEvent *d) { d->close(); },
    };
    for (const auto &dismiss : dismissals) {
        for (AnnualEventMenu menu : {AnnualEventMenu::AddEvent, AnnualEventMenu::RemoveEvent}) {
            whenModal([&dismiss](frmAnnualEvent *d) {
                // Typing first gives the dialog something to lose, so an unwanted apply would show
                // in the table.
                QTest::keyClicks(child<platform::BulletedTextEdit>(d, "RichTextBox1"), s("Cake"));
                dismiss(d);
            });
            open(menu, "September 22, 2002", s("Choir"));
        }
    }
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(*table.cell(9, 22, 2002), u"Choir");
    // An applied Add would have put Cake on September 22 of the other years as well; 1990 stands
    // for them.
    EXPECT_TRUE(table.cell(9, 22, 1990)->isEmpty());
}

TEST_F(AnnualEventDialog, EveryOpeningStartsFromTheDesign)
{
    whenModal([](frmAnnualEvent *d) {
        QTest::keyClicks(child<platform::BulletedTextEdit>(d, "RichTextBox1"), s(" more"));
        d->Command2_Click();
    });
    open(AnnualEventMenu::RemoveEvent, "September 22, 2002", s("Choir"));
    // A dialog kept alive under the main window could carry the typed text and the Remove captions
    // into the next opening.
    EXPECT_TRUE(mainWindow.findChildren<frmAnnualEvent *>().isEmpty());

    whenModal([](frmAnnualEvent *d) {
        EXPECT_EQ(d->windowTitle(), u"Add Annual Event");
        EXPECT_EQ(child<QPushButton>(d, "Command1")->text(), u"Add");
        EXPECT_EQ(child<platform::BulletedTextEdit>(d, "RichTextBox1")->storedText(), QString());
        EXPECT_TRUE(d->isEnabled());
        d->Command2_Click();
    });
    open(AnnualEventMenu::AddEvent, "September 22, 2002");
}
