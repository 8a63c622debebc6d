// The Export dialog and the Export and Import commands under the offscreen platform: the
// defaults and the remembered choice, the save dialog's name and folder, the written file, the
// reason of a failure, and the import's question, refusal of a broken file and cancel.
#include "exchange/exchangecommands.h"
#include "fixturetable.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using exchange::ExportChoice;
using exchange::ExportDialog;
using exchange::ExportFormat;
using exchange::RangeKind;
using testing_support::whenModal;

namespace {

// Finds a widget by its object name, so these names in the dialogs must stay in step with the
// tests. A missing one is recorded with its name and null is returned: the ASSERT macros cannot be
// used in a function that returns a value.
template<class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// Types the file's whole path as a person would and accepts: selectFile() depends on whether
// the dialog's folder has been read yet.
void typeFileName(QFileDialog *files, const QString &path)
{
    // The object name of the name field in Qt's own file dialog. A native dialog would have no
    // such child.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    name->setText(path);
    static_cast<QDialog *>(files)->accept(); // QFileDialog's own accept()
}

// Accepts the file dialog with the file name typed into it; checks where it opened and with
// which name first.
void acceptFileDialog(QWidget *opener, const QString &expectedFolder, const QString &expectedName,
    const QString &typed)
{
    // The handler runs later, when the file dialog is up and this function has returned. It
    // therefore captures copies; references to the parameters would dangle by then. The opener is
    // named because the Export dialog is itself modal and still open at that moment.
    whenModal<QFileDialog>(
        [=](QFileDialog *files) {
            // Canonical paths on both sides, so that a temporary folder reached through a symbolic
            // link still compares equal.
            EXPECT_EQ(
                QDir(files->directory()).canonicalPath(), QDir(expectedFolder).canonicalPath());
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), expectedName);
            typeFileName(files, typed);
        },
        {.besides = opener});
}

// Gives an empty string if the file cannot be opened, so a file that was never written shows up as
// a failed comparison of the text.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// GoogleTest builds a new object for each test, so home, notes and session start fresh. Within a
// test the session is what carries the choice and the last folder from one command to the next.
class ExchangeCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a home folder.
        ASSERT_TRUE(home.isValid());
        // The Documents folder of a home of the test's own.
        qputenv("HOME", home.path().toLocal8Bit());
        // Qt looks for the user's folder settings under this variable first. Left set, it could
        // lead to the Documents folder of the person who runs the tests.
        qunsetenv("XDG_CONFIG_HOME");
        QDir(home.path()).mkdir(QStringLiteral("Documents"));
        fixture::fill(notes);
    }

    // Must stay declared before the identity, whose initializer asks it for a path; members are
    // constructed in the order of their declaration.
    QTemporaryDir home;
    notes::NoteTable notes;
    exchange::ExchangeSession session;
    const exchange::DiaryIdentity identity{
        home.filePath(QStringLiteral("state")), QStringLiteral("0123456789abcdef")};
    const QDate selected{2002, 9, 22};
};

} // namespace

TEST(ExportDialog, ShowsTheChoiceAndGivesBackWhatIsPicked)
{
    ExportDialog dialog(nullptr, ExportChoice{}, QDate(2002, 9, 22));
    EXPECT_EQ(dialog.windowTitle(), u"Export");
    EXPECT_TRUE(child<QRadioButton>(&dialog, "iCalendarFormat")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "allDaysRange")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "includeToDo")->isChecked());
    // The labels name the year and month of the selected day, here September 22, 2002. The & marks
    // the access key.
    EXPECT_EQ(child<QRadioButton>(&dialog, "yearRange")->text(), u"The selected &year (2002)");
    EXPECT_EQ(child<QRadioButton>(&dialog, "monthRange")->text(),
        u"The selected m&onth (September 2002)");
    EXPECT_EQ(dialog.choice(), ExportChoice{});

    // A click on a radio button also clears the others of its group, while a click on the check
    // box toggles it. The To Do list is on by default, so one click leaves it out.
    child<QRadioButton>(&dialog, "markdownFormat")->click();
    child<QRadioButton>(&dialog, "monthRange")->click();
    child<QCheckBox>(&dialog, "includeToDo")->click();
    const ExportChoice picked{ExportFormat::Markdown, RangeKind::Month, false};
    EXPECT_EQ(dialog.choice(), picked);

    // Opened again with that choice, it shows it.
    ExportDialog again(nullptr, picked, QDate(2002, 9, 22));
    EXPECT_TRUE(child<QRadioButton>(&again, "markdownFormat")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&again, "monthRange")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&again, "includeToDo")->isChecked());
    EXPECT_EQ(again.choice(), picked);
}

TEST_F(ExchangeCommands, ExportWritesTheFileAndRemembersTheChoiceAndTheFolder)
{
    QTemporaryDir elsewhere;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const QString first = elsewhere.filePath(QStringLiteral("september.md"));
    // Has to be set up before runExport(), which stays in the dialog's event loop until the dialog
    // closes. The file dialog's handler is likewise set up before the click on the export button,
    // since that click opens it. Capturing by reference is fine here because the locals outlive
    // the call.
    whenModal<ExportDialog>([&](ExportDialog *dialog) {
        child<QRadioButton>(dialog, "markdownFormat")->click();
        child<QRadioButton>(dialog, "monthRange")->click();
        acceptFileDialog(dialog, documents, QStringLiteral("Dendra Calendar.md"), first);
        child<QPushButton>(dialog, "exportButton")->click();
    });
    exchange::runExport(nullptr, notes, fixture::kToDo, selected, identity, session);
    // The month holds two of the fixture's five notes. Empty lines of the notes and of the To Do
    // list give no item; the backslashes, asterisks and brackets are escaped, while the # within a
    // line stays as it is.
    EXPECT_EQ(readAll(first),
        QStringLiteral("# Dendra Calendar, September 2002\n\n## To Do\n\n- [ ] Renew the passport\n"
                       "- [ ] Book the dentist, at 9\n\n## Sunday, September 22, 2002\n\n"
                       "- Lunch with Anna, Ben; and Carl!!!\n- C:\\\\Garden\\\\path is muddy\n"
                       "- Größe: 5 — \\*very\\* \\[big\\] #1\n\n## Monday, September 23, 2002\n\n"
                       "- Second day, the first line empty\n"));

    // The next export starts from that choice, in that folder; iCalendar gets its own name.
    const QString second = elsewhere.filePath(QStringLiteral("all.ics"));
    // The same session is used again, so the dialog must open with Markdown and the month already
    // picked and the file dialog in the folder of the first export.
    whenModal<ExportDialog>([&](ExportDialog *dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "markdownFormat")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(dialog, "monthRange")->isChecked());
        child<QRadioButton>(dialog, "iCalendarFormat")->click();
        child<QRadioButton>(dialog, "allDaysRange")->click();
        acceptFileDialog(dialog, elsewhere.path(), QStringLiteral("Dendra Calendar.ics"), second);
        child<QPushButton>(dialog, "exportButton")->click();
    });
    exchange::runExport(nullptr, notes, fixture::kToDo, selected, identity, session);
    const QString ics = readAll(second);
    EXPECT_TRUE(ics.startsWith(u"BEGIN:VCALENDAR\r\n"));
    // The five days of the fixture. The text in the slot for February 30 gives no entry, and the
    // empty line of the To Do list gives no VTODO.
    EXPECT_EQ(ics.count(u"BEGIN:VJOURNAL"), 5);
    EXPECT_EQ(ics.count(u"BEGIN:VTODO"), 2);
    ASSERT_FALSE(identity.id().isEmpty()) << "made at the first iCalendar export";
    // The line ends on both sides make this match a complete line, with nothing else before or
    // after the id.
    EXPECT_TRUE(ics.contains(
        QStringLiteral("\r\nX-DENDRA-DIARY:") + identity.id() + QLatin1String("\r\n")));
}

TEST_F(ExchangeCommands, FilesAreOfferedInDocumentsThenInTheLastFolder)
{
    EXPECT_EQ(exchange::startFolder(session), home.filePath(QStringLiteral("Documents")));
    // rmdir() removes an empty folder only, which holds here because nothing has been written into
    // Documents.
    QDir(home.path()).rmdir(QStringLiteral("Documents"));
    EXPECT_EQ(exchange::startFolder(session), QDir::homePath()) << "no Documents folder";
    // A remembered folder goes before Documents and the home folder, and is returned just as it
    // was stored.
    session.lastFolder = QStringLiteral("/srv/notes");
    EXPECT_EQ(exchange::startFolder(session), u"/srv/notes");
}

TEST_F(ExchangeCommands, AFailedExportSaysWhyAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    // A folder that cannot be made: its parent is a file.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the file. A path that leads through a plain file cannot be
    // created, whatever rights the user running the test has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("blocker/out.ics"));
    // Called directly first, to learn the reason that the command's warning is expected to end
    // with.
    const platform::Outcome r = exchange::writeExport(path, ExportChoice{}, notes, fixture::kToDo,
        selected, QStringLiteral("id"), QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.reason().isEmpty());

    QString warning;
    whenModal<ExportDialog>([&](ExportDialog *dialog) {
        acceptFileDialog(dialog, home.filePath(QStringLiteral("Documents")),
            QStringLiteral("Dendra Calendar.ics"), path);
        // Set up together with the handler of the file dialog, before the click: the warning comes
        // up inside that same click, once the file dialog has been accepted.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
        child<QPushButton>(dialog, "exportButton")->click();
    });
    exchange::runExport(nullptr, notes, fixture::kToDo, selected, identity, session);
    EXPECT_TRUE(warning.startsWith(
        QDir::toNativeSeparators(path) + QStringLiteral(" could not be written: ")))
        << warning.toStdString();
    // The user is told the same reason that writeExport() returned.
    EXPECT_TRUE(warning.endsWith(r.reason())) << warning.toStdString();
}

TEST_F(ExchangeCommands, ImportAsksWithTheCountsThenApplies)
{
    // The build has to define this macro as a string literal with the path of the fixture folder.
    const QString fixtures = QStringLiteral(EXCHANGE_FIXTURES);
    const QString file = fixtures + QStringLiteral("/journal.ics");
    // Both answers can run on the same notes: the command does not change the table but hands the
    // plan to the callback, which merely counts here. The second round is therefore asked the same
    // question.
    for (const bool accept : {false, true}) {
        QString question;
        whenModal<QFileDialog>([&](QFileDialog *files) {
            typeFileName(files, file);
            // Set up after the file name has been accepted and before control returns to the
            // command, which goes on to plan the import and then asks.
            whenModal<QMessageBox>([&](QMessageBox *box) {
                question = box->text();
                if (accept)
                    child<QPushButton>(box, "importButton")->click();
                else
                    box->reject();
            });
        });
        int applied = 0;
        const bool imported = exchange::runImport(nullptr, notes, fixture::kToDo, identity, session,
            [&](const exchange::ImportPlan &plan, const QString &path) {
                ++applied;
                EXPECT_EQ(path, file);
                EXPECT_EQ(plan.entryCount, 2);
                EXPECT_EQ(plan.toDoAdditions, QStringList{QStringLiteral("Water the plants")});
            });
        EXPECT_EQ(question,
            u"Import 2 entries into 2 days, 1 To Do item? 3 entries outside 1988-2038 are left "
            u"out.");
        EXPECT_EQ(imported, accept);
        EXPECT_EQ(applied, accept ? 1 : 0);
        // The folder is remembered after a declined question too, as the first round shows.
        EXPECT_EQ(session.lastFolder, fixtures);
    }
}

TEST_F(ExchangeCommands, ADiaryWithoutAnIdTakesThatOfTheExportItImports)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.ics"));
    // Written without the dialogs, with the id of the first diary in the file.
    ASSERT_TRUE(exchange::writeExport(path, ExportChoice{}, notes, fixture::kToDo, selected,
        identity.idForExport(), QDateTime::currentDateTimeUtc()));
    // The same state folder under another key, so this diary starts without an id.
    const exchange::DiaryIdentity moved{
        home.filePath(QStringLiteral("state")), QStringLiteral("fedcba9876543210")};
    // Runs one import of the file and answers its box. The callback is empty, so the plan is never
    // applied; a change of the diary's id must come from runImport() itself.
    const auto import = [&](const notes::NoteTable &into, const QString &toDo, bool accept) {
        whenModal<QFileDialog>([&](QFileDialog *files) {
            typeFileName(files, path);
            whenModal<QMessageBox>([&](QMessageBox *box) {
                if (accept)
                    box->accept();
                else
                    box->reject();
            });
        });
        exchange::runImport(nullptr, into, toDo, moved, session,
            [](const exchange::ImportPlan &, const QString &) {});
    };
    // A cancelled import changes nothing, the diary's id neither.
    import(notes::NoteTable(), {}, false);
    EXPECT_EQ(moved.id(), QString());
    // The diary moved elsewhere finds nothing new in its earlier export, and is the same diary.
    import(notes, fixture::kToDo, true);
    // Accepting is enough to take over the id, even though the notes and the To Do list already
    // hold what the file has.
    EXPECT_EQ(moved.id(), identity.id());
}

TEST_F(ExchangeCommands, ALongImportShowsItsProgressAndCancelChangesNothing)
{
    // Rules that never match: each entry's walk takes its whole bound of steps, seconds each,
    // so the planning is still running when the dialog is due, however busy the machine.
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // February has no day 30, so the rule finds no second that fits. Thirty such entries leave
    // plenty of work after the one in which the cancel arrives.
    for (int i = 0; i < 30; ++i)
        ics += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
            + "\r\nDTSTART:19880101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\n"
              "SUMMARY:Never\r\nEND:VEVENT\r\n";
    ics += "END:VCALENDAR\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("never.ics"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ics);
    f.close();

    bool progressShown = false;
    QElapsedTimer sinceCancel;
    whenModal<QFileDialog>([&](QFileDialog *files) {
        typeFileName(files, path);
        // The progress dialog appears once the planning has gone on for a while, hence the long
        // wait of 30 seconds.
        whenModal<QProgressDialog>(
            [&](QProgressDialog *progress) {
                progressShown = true;
                EXPECT_EQ(progress->windowTitle(), u"Import");
                // Started right before the cancel, so the time needed to reach the dialog does not
                // count towards the limit checked below.
                sinceCancel.start();
                progress->cancel();
            },
            {.timeoutMs = 30000});
    });
    bool applied = false;
    EXPECT_FALSE(exchange::runImport(nullptr, notes, fixture::kToDo, identity, session,
        [&](const exchange::ImportPlan &, const QString &) { applied = true; }));
    // Without this check, an import that returned false early for some other reason would pass as
    // a cancelled one.
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(applied);
    // Within the entry being walked, not after all thirty (a minute and more).
    EXPECT_LT(sinceCancel.elapsed(), 20000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question after a cancel";
}

TEST_F(ExchangeCommands, ABrokenFileIsRefusedWithItsLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.ics"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The unreadable date is on the fourth line, after BEGIN:VCALENDAR, VERSION and BEGIN:VEVENT.
    // That is the number the warning must give.
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:2002x922\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
    f.close();
    QString warning;
    whenModal<QFileDialog>([&](QFileDialog *files) {
        typeFileName(files, path);
        // The box here is the warning and not the import question, since a file that cannot be
        // read leads to no plan.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
    });
    bool applied = false;
    EXPECT_FALSE(exchange::runImport(nullptr, notes, fixture::kToDo, identity, session,
        [&](const exchange::ImportPlan &, const QString &) { applied = true; }));
    EXPECT_FALSE(applied);
    EXPECT_TRUE(warning.startsWith(
        path + QStringLiteral(" cannot be imported; nothing was changed.\n\nLine 4: ")))
        << warning.toStdString();
}
