// The annual-event dialog driven as a person would, under the offscreen platform.
#include "events/annualeventdialog.h"
#include "platform/bulletedtextedit.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using events::AnnualEventCommand;
using events::AnnualEventDialog;

namespace {

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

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
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<AnnualEventDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QPointer<AnnualEventDialog> guard(dialog);
        act(dialog);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            guard->reject();
        }
    });
}

class AnnualEventDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(100, 100, 900, 600);
        mainWindow.show();
    }

    // Opens the dialog from a menu command on the selected day and counts the refreshes.
    void open(AnnualEventCommand command, QDate selectedDate, const QString &dayText = {})
    {
        events::runAnnualEventDialog(
            &mainWindow, command, selectedDate, dayText, table, [this] { ++refreshes; });
    }

    QWidget mainWindow;
    notes::NoteTable table;
    int refreshes = 0;
};

} // namespace

TEST_F(AnnualEventDialogTest, EachMenuItemFillsTheDialog)
{
    struct Case
    {
        AnnualEventCommand command;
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
        whenModal([&c](AnnualEventDialog *d) {
            EXPECT_EQ(d->windowTitle(), s(c.caption));
            EXPECT_EQ(child<QLabel>(d, "headingLabel")->text(), s(c.heading));
            EXPECT_EQ(child<QLabel>(d, "eventDayLabel")->text(), s(c.eventDay));
            EXPECT_EQ(child<QPushButton>(d, "applyButton")->text(), s(c.actionText));
            EXPECT_EQ(child<QPushButton>(d, "cancelButton")->text(), u"Cancel");
            auto *editor = child<platform::BulletedTextEdit>(d, "eventTextEdit");
            EXPECT_EQ(editor->storedText(), s(c.editor));
            EXPECT_EQ(editor->selectionBullets(), platform::BulletedTextEdit::BulletState::On);
            EXPECT_EQ(d->focusWidget(), editor);
            EXPECT_EQ(d->selectedDate(), QDate(1998, 9, 16));
            d->reject();
        });
        open(c.command, QDate(1998, 9, 16), s("Choir\r\nLunch"));
    }
    EXPECT_EQ(refreshes, 0);
}

TEST_F(AnnualEventDialogTest, FixedLayoutCentredOnTheMainWindow)
{
    whenModal([this](AnnualEventDialog *d) {
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->size(), QSize(platform::pixelsX(4290), platform::pixelsY(2610)));
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_NEAR(d->frameGeometry().center().x(), mainWindow.frameGeometry().center().x(), 1);
        EXPECT_NEAR(d->frameGeometry().center().y(), mainWindow.frameGeometry().center().y(), 1);
        auto *eventDay = child<QLabel>(d, "eventDayLabel");
        EXPECT_EQ(eventDay->geometry(),
            QRect(platform::pixelsX(495), platform::pixelsY(315), platform::pixelsX(3690),
                platform::pixelsY(270)));
        EXPECT_TRUE(eventDay->font().bold() && eventDay->font().italic());
        EXPECT_DOUBLE_EQ(eventDay->font().pointSizeF(), 9.75);
        EXPECT_EQ(eventDay->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        auto *editor = child<platform::BulletedTextEdit>(d, "eventTextEdit");
        EXPECT_EQ(editor->bulletIndent(), 10);
        // Tab leaves the editor for the buttons instead of typing a tab.
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), child<QPushButton>(d, "applyButton"));
        EXPECT_EQ(editor->storedText(), QString());
        EXPECT_EQ(child<QPushButton>(d, "cancelButton")->geometry().bottom() + 1,
            platform::pixelsY(2100) + platform::pixelsY(420));

        // The banner shows pale yellow where no text covers it, under the right-aligned label.
        const QImage image = d->grab().toImage();
        const QWidget *banner = child<QWidget>(d, "banner");
        EXPECT_EQ(image.pixelColor(banner->geometry().left() + 2, banner->geometry().bottom() - 1),
            QColor(255, 255, 128));
        d->reject();
    });
    open(AnnualEventCommand::AddOnNthLastWeekday, QDate(1998, 9, 23));
}

TEST_F(AnnualEventDialogTest, AddAppliesRefreshesOnceAndCloses)
{
    table.setCell(10, 9, 2000, s("Dentist"));
    QPointer<AnnualEventDialog> opened;
    whenModal([&](AnnualEventDialog *d) {
        opened = d;
        QTest::keyClicks(child<platform::BulletedTextEdit>(d, "eventTextEdit"), s("Thanksgiving"));
        QTest::mouseClick(child<QPushButton>(d, "applyButton"), Qt::LeftButton);
    });
    // The refresh sees the notes already changed.
    events::runAnnualEventDialog(
        &mainWindow, AnnualEventCommand::AddOnNthWeekday, QDate(1998, 10, 12), {}, table, [&] {
            ++refreshes;
            EXPECT_EQ(*table.cell(10, 12, 1998), u"Thanksgiving");
        });
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(*table.cell(10, 10, 1988), u"Thanksgiving");
    EXPECT_EQ(*table.cell(10, 9, 2000), u"Thanksgiving\r\nDentist");
    EXPECT_EQ(*table.cell(10, 11, 2038), u"Thanksgiving");
    EXPECT_TRUE(opened.isNull()); // closed and gone
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AnnualEventDialogTest, RemoveOpensWithTheDayTextAndRemovesItFromTheMonth)
{
    for (int y : {1988, 2002, 2038})
        table.setCell(9, 1 + y % 30, y, s("Lunch\r\nChoir\r\nTea"));
    table.setCell(8, 5, 2002, s("Choir\r\nTea"));
    whenModal([](AnnualEventDialog *d) {
        QTest::mouseClick(child<QPushButton>(d, "applyButton"), Qt::LeftButton);
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir\r\nTea"));
    EXPECT_EQ(refreshes, 1);
    for (int y : {1988, 2002, 2038})
        EXPECT_EQ(*table.cell(9, 1 + y % 30, y), u"Lunch");
    EXPECT_EQ(*table.cell(8, 5, 2002), u"Choir\r\nTea");
}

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
                QTest::keyClicks(child<platform::BulletedTextEdit>(d, "eventTextEdit"), s("Cake"));
                dismiss(d);
            });
            open(command, QDate(2002, 9, 22), s("Choir"));
        }
    }
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(*table.cell(9, 22, 2002), u"Choir");
    EXPECT_TRUE(table.cell(9, 22, 1990)->isEmpty());
}

TEST_F(AnnualEventDialogTest, EveryOpeningStartsEmpty)
{
    whenModal([](AnnualEventDialog *d) {
        QTest::keyClicks(child<platform::BulletedTextEdit>(d, "eventTextEdit"), s(" more"));
        d->reject();
    });
    open(AnnualEventCommand::Remove, QDate(2002, 9, 22), s("Choir"));
    EXPECT_TRUE(mainWindow.findChildren<AnnualEventDialog *>().isEmpty());

    whenModal([](AnnualEventDialog *d) {
        EXPECT_EQ(d->windowTitle(), u"Add Annual Event");
        EXPECT_EQ(child<QPushButton>(d, "applyButton")->text(), u"Add");
        EXPECT_EQ(child<platform::BulletedTextEdit>(d, "eventTextEdit")->storedText(), QString());
        EXPECT_TRUE(d->isEnabled());
        d->reject();
    });
    open(AnnualEventCommand::AddOnSameDate, QDate(2002, 9, 22));
}
