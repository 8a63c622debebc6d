// The Calendar menu's Export and Import in the main window: the items and their places, the
// export of what the window holds, the import into the note table and both editors as one
// command to undo, and the export choice that the window keeps from one export to the next.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "support/modaldriver.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::onNextModal;

namespace {

// Every cell alike, the slots of days a month lacks included.
bool sameNotes(const notes::NoteTable &a, const notes::NoteTable &b)
{
    // Both bounds of each range are included, and the first differing cell settles the answer.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                if (a.text(m, d, y) != b.text(m, d, y))
                    return false;
    return true;
}

// Types the file's whole path into the file dialog and accepts it, as a person would.
void typeFileName(QWidget *modal, const QString &path)
{
    // The cast gives null for any other kind of window, and the assertion then prints the class
    // that turned up instead.
    auto *files = qobject_cast<QFileDialog *>(modal);
    ASSERT_TRUE(files) << modal->metaObject()->className();
    // The name that Qt gives the line edit in its own file dialog; a native dialog of the platform
    // would have no such child.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    name->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so going
    // through the base still runs the file dialog's version, which takes up the typed path.
    static_cast<QDialog *>(files)->accept(); // QFileDialog's own accept()
}

// The export and import steps share one pattern: the answers are queued first, in the order in
// which the windows will appear, and then the action is triggered.
class ExchangeMenu : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        // Set before start(), so that the window and its dialogs find the test's own folder as the
        // home folder from the beginning.
        qputenv("HOME", dir.path().toLocal8Bit());
        path = dir.filePath(QStringLiteral("my.cal"));
        start().show();
    }
    editor::BulletedTextEdit *editor(const char *name)
    {
        return child<editor::BulletedTextEdit>(name);
    }

    // Runs Export with the dialog's choice changed by `pick`, into `path`. The dialog comes from
    // the exchange module, so it is known by its name and its controls.
    void exportTo(const QString &path, const std::function<void(QWidget *)> &pick)
    {
        // Both answers must be queued before trigger(), which comes back only when the dialogs are
        // done. That is also why the lambdas may capture the arguments by reference.
        onNextModal([&](QWidget *dialog) {
            ASSERT_EQ(dialog->objectName(), u"exportDialog");
            // The choice is changed before the click, since the click ends the dialog and takes
            // the choice as it then stands.
            pick(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
        });
        onNextModal([&](QWidget *modal) { typeFileName(modal, path); });
        child<QAction>("exportAction")->trigger();
    }

    // A yearly birthday from 2000 on (39 days in 2000-2038) and a To Do item.
    QString writeBirthdayFile()
    {
        const QString path = dir.filePath(QStringLiteral("birthdays.ics"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The rule has neither a count nor an end date, so it is the last year of the note table
        // that ends the birthdays: 2000 to 2038, both included, makes 39.
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                "BEGIN:VEVENT\r\nUID:a@test\r\nDTSTAMP:20200101T000000Z\r\n"
                "DTSTART;VALUE=DATE:20000922\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Ben's birthday\r\n"
                "END:VEVENT\r\nBEGIN:VTODO\r\nUID:b@test\r\nDTSTAMP:20200101T000000Z\r\n"
                "SUMMARY:Call Ben\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        // The file is closed as f goes out of scope here, so its content is on disk before the
        // caller imports it.
        return path;
    }

    // Runs Import on the file and answers its question with Import; `question` gets its text.
    void importFile(const QString &path, QString *question = nullptr)
    {
        // The order is the reverse of the export's: the file dialog comes first here and the
        // message box second.
        onNextModal([&](QWidget *modal) { typeFileName(modal, path); });
        onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_TRUE(box);
            // The text is copied before the click, because the click ends the box.
            if (question)
                *question = box->text();
            box->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        });
        child<QAction>("importAction")->trigger();
    }

    // The names of the dialog's options that are checked: its choice.
    static QStringList checkedOptions(QWidget *dialog)
    {
        // Radio buttons and check boxes are both QAbstractButtons, so one search finds the format,
        // the range and the To Do option.
        QStringList names;
        for (auto *option : dialog->findChildren<QAbstractButton *>())
            if (option->isChecked())
                names.append(option->objectName());
        // findChildren() follows the order in which the dialog built its controls; sorting makes
        // the result independent of that. Capitals sort before small letters, so "iCalendarFormat"
        // comes before "includeToDo".
        names.sort();
        return names;
    }

    QString readAll(const QString &path)
    {
        return QString::fromUtf8(testing_support::readFile(path));
    }
};

} // namespace

TEST_F(ExchangeMenu, ExportAndImportFollowThePdfItemAndExitKeepsItsKey)
{
    const QList<QAction *> calendar = child<QMenu>("calendarMenu")->actions();
    const auto pdf = calendar.indexOf(child<QAction>("savePdfAction"));
    // value() gives null past the end of the list, so a menu that is too short fails the assertion
    // instead of reading out of range.
    ASSERT_EQ(calendar.value(pdf + 1), child<QAction>("exportAction"));
    ASSERT_EQ(calendar.value(pdf + 2), child<QAction>("importAction"));
    EXPECT_EQ(child<QAction>("exportAction")->text(), u"&Export...");
    EXPECT_EQ(child<QAction>("importAction")->text(), u"&Import...");
    EXPECT_EQ(child<QAction>("exitAction")->text(), u"E&xit");
}

TEST_F(ExchangeMenu, ExportWritesWhatTheWindowHoldsAndKeepsTheChoice)
{
    // The test does not save before it exports, so the exported text has to come from the editors
    // and not from the data file.
    editor("dayEditor")->setStoredText(QStringLiteral("Lunch with Anna"));
    editor("todoEditor")->setStoredText(QStringLiteral("Buy milk"));

    const QString markdown = dir.filePath(QStringLiteral("month.md"));
    exportTo(markdown, [](QWidget *dialog) {
        // What the first export of a window offers: all days, iCalendar, To Do included.
        EXPECT_EQ(checkedOptions(dialog),
            QStringList({u"allDaysRange"_s, u"iCalendarFormat"_s, u"includeToDo"_s}));
        dialog->findChild<QRadioButton *>(QStringLiteral("markdownFormat"))->click();
        dialog->findChild<QRadioButton *>(QStringLiteral("monthRange"))->click();
    });
    EXPECT_EQ(readAll(markdown),
        u"# Dendra Calendar, September 2002\n\n## To Do\n\n- [ ] Buy milk\n\n"
        u"## Sunday, September 22, 2002\n\n- Lunch with Anna\n");

    const QString ics = dir.filePath(QStringLiteral("all.ics"));
    exportTo(ics, [](QWidget *dialog) {
        // The second dialog opens with the first one's choice. The To Do option was not touched
        // then, so it is still checked.
        EXPECT_EQ(checkedOptions(dialog),
            QStringList({u"includeToDo"_s, u"markdownFormat"_s, u"monthRange"_s}));
        dialog->findChild<QRadioButton *>(QStringLiteral("iCalendarFormat"))->click();
        // A click toggles the box, which was checked, so this export leaves the To Do list out.
        dialog->findChild<QCheckBox *>(QStringLiteral("includeToDo"))->click();
    });
    const QString text = readAll(ics);
    EXPECT_TRUE(text.contains(u"DESCRIPTION:Lunch with Anna\r\n")) << text.toStdString();
    // All days are exported this time, but only one of them has a note, which makes one entry.
    EXPECT_EQ(text.count(u"BEGIN:VJOURNAL"), 1);
    EXPECT_FALSE(text.contains(u"VTODO"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ExchangeMenu, ImportFillsTheNotesAndBothEditors)
{
    // A note on a day that the birthday also falls on, to show that an import adds to a note and
    // does not replace it.
    editor("dayEditor")->setStoredText(QStringLiteral("My own note"));
    const QString path = writeBirthdayFile();

    QString question;
    importFile(path, &question);

    EXPECT_EQ(question, u"Import 39 entries into 39 days, 1 To Do item?");
    // The imported text goes below the existing note, after a CR LF. A day without a note gets the
    // text alone, as in 2038, and 1999 lies before the first birthday.
    EXPECT_EQ(editor("dayEditor")->storedText(), u"My own note\r\nBen's birthday");
    EXPECT_EQ(window->notes().note(QDate(2038, 9, 22)), u"Ben's birthday");
    EXPECT_TRUE(window->notes().note(QDate(1999, 9, 22)).isEmpty());
    EXPECT_EQ(editor("todoEditor")->storedText(), u"Call Ben");
}

TEST_F(ExchangeMenu, CtrlZInTheGridTakesBackTheWholeImportAndCtrlShiftZBringsItBack)
{
    editor("dayEditor")->setStoredText(QStringLiteral("My own note"));
    editor("todoEditor")->setStoredText(QStringLiteral("Buy milk\r\nPost letter"));
    // A copy of the whole table, not a reference to the window's, which the import is about to
    // change.
    const notes::NoteTable before = window->notes();
    importFile(writeBirthdayFile());
    const notes::NoteTable imported = window->notes();
    // These assertions stop the test if the import did nothing; the undo would then seem to work
    // without having anything to take back.
    ASSERT_EQ(imported.note(QDate(2000, 9, 22)), u"Ben's birthday");
    ASSERT_EQ(editor("todoEditor")->storedText(), u"Buy milk\r\nPost letter\r\nCall Ben");
    EXPECT_EQ(child<QAction>("undoAction")->text(), u"&Undo Import “birthdays.ics”");

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *grid = child<grid::MonthGrid>("monthGrid");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(sameNotes(window->notes(), before));
    EXPECT_EQ(editor("dayEditor")->storedText(), u"My own note");
    EXPECT_EQ(editor("todoEditor")->storedText(), u"Buy milk\r\nPost letter");
    // One undo used up the whole stack: the import was not split into a command for the table and
    // others for the editors, and setting the editors' texts above left no command either.
    EXPECT_FALSE(child<QAction>("undoAction")->isEnabled()) << "one command for the import";

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Compares with the table as it was right after the import, so every one of the 39 days must
    // be back, not just the one shown in the editor.
    EXPECT_TRUE(sameNotes(window->notes(), imported));
    EXPECT_EQ(editor("dayEditor")->storedText(), u"My own note\r\nBen's birthday");
    EXPECT_EQ(editor("todoEditor")->storedText(), u"Buy milk\r\nPost letter\r\nCall Ben");
}
