// Saving the month as PDF: the default file name, the page written with notes and blank, the
// two questions of the menu command and the folder it offers, and a file that cannot be
// written.
#include "pdftext.h"
#include "printing/printcommands.h"
#include "support/modaldriver.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::whenModal;

namespace {

notes::NoteTable septemberNotes()
{
    notes::NoteTable t;
    t.setCell(9, 5, 2002,
        QStringLiteral("Dentist at half past ten\r\nCall Margaret about the Sunday lunch "
                       "and the folding chairs for the garden party"));
    t.setCell(9, 22, 2002, QStringLiteral("Autumn begins"));
    return t;
}

} // namespace

TEST(SaveMonthAsPdf, DefaultFileNameNamesTheMonth)
{
    EXPECT_EQ(printing::defaultPdfFileName(QDate(2002, 9, 22)), u"September 2002.pdf");
    EXPECT_EQ(printing::defaultPdfFileName(QDate(1988, 1, 1)), u"January 1988.pdf");
}

TEST(SaveMonthAsPdf, WritesOneLandscapePageWithNotesOrBlank)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    QTemporaryDir dir;
    const notes::NoteTable notes = septemberNotes();
    const QString withNotes = dir.filePath(QStringLiteral("with.pdf"));
    const QString blank = dir.filePath(QStringLiteral("blank.pdf"));
    ASSERT_TRUE(printing::writeMonthPdf(withNotes, QDate(2002, 9, 9), notes, true));
    ASSERT_TRUE(printing::writeMonthPdf(blank, QDate(2002, 9, 9), notes, false));

    EXPECT_EQ(pdfInfo(withNotes, QStringLiteral("Pages")), u"1");
    EXPECT_TRUE(pdfInfo(withNotes, QStringLiteral("Page size")).startsWith(u"842 x 595"));
    EXPECT_EQ(pdfInfo(withNotes, QStringLiteral("Title")), u"September 2002");

    const QString text = pdfText(withNotes);
    for (const char *word :
        {"September 2002", "Wednesday", "Dentist", "Margaret", "garden", "Autumn"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    // The long paragraph is wrapped: its first and last words stand on different lines.
    const auto lineOf = [&](const char *word) {
        return text.left(text.indexOf(QLatin1String(word))).count(u'\n');
    };
    EXPECT_LT(lineOf("Call"), lineOf("party"));

    const QString blankText = pdfText(blank);
    EXPECT_TRUE(blankText.contains(u"September 2002"));
    EXPECT_TRUE(blankText.contains(u"30"));
    for (const char *word : {"Dentist", "Margaret", "Autumn"})
        EXPECT_FALSE(blankText.contains(QLatin1String(word))) << word;
}

// The first save offers the user's Documents folder (in a home of the test's own); every later
// one the folder of the last PDF saved.
TEST(SaveMonthAsPdf, AsksForNotesThenForTheFileInDocumentsThenInTheLastFolder)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (hadConfigHome)
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
    });
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);

    QTemporaryDir chosen;
    const notes::NoteTable notes = septemberNotes();
    printing::PrintCommands commands;
    // Every window the command opens is closed whatever the checks find, so that a failure
    // cannot leave the test waiting.
    const auto saveBlankAs = [&](const QString &offered, const QString &path) {
        whenModal<QMessageBox>([&](QMessageBox *ask) {
            auto *blank = ask->findChild<QPushButton *>(QStringLiteral("blank"));
            EXPECT_TRUE(blank);
            if (!blank) {
                ask->reject();
                return;
            }
            whenModal<QFileDialog>(
                [&](QFileDialog *save) {
                    EXPECT_EQ(
                        QDir(save->directory()).canonicalPath(), QDir(offered).canonicalPath());
                    auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    EXPECT_TRUE(name && name->text() == u"September 2002.pdf");
                    // Typed, not selectFile(): that races with the dialog reading its folder.
                    if (name)
                        name->setText(path);
                    static_cast<QDialog *>(save)->accept(); // QFileDialog's own accept()
                },
                {.besides = ask});
            blank->click();
        });
        commands.saveMonthAsPdf(nullptr, QDate(2002, 9, 22), notes);
    };

    const QString path = QDir(chosen.path()).filePath(QStringLiteral("September 2002.pdf"));
    saveBlankAs(documents, path);
    ASSERT_TRUE(QFile::exists(path));
    if (popplerInstalled()) {
        EXPECT_FALSE(pdfText(path).contains(u"Dentist")) << "the blank calendar was asked for";
    }
    // Moved away, so that the second dialog, offered the same name in that folder, asks no
    // question about replacing it.
    ASSERT_TRUE(QFile::rename(path, QDir(chosen.path()).filePath(QStringLiteral("first.pdf"))));
    const QString again = QDir(chosen.path()).filePath(QStringLiteral("again.pdf"));
    saveBlankAs(chosen.path(), again);
    EXPECT_TRUE(QFile::exists(again));
    EXPECT_TRUE(QDir(documents).isEmpty());
}

TEST(SaveMonthAsPdf, AFileThatCannotBeWrittenFailsWithTheReason)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct
    {
        const char *name;
        const char *reason;
    } cases[] = {
        {"plain/x.pdf", "the file cannot be created (Not a directory)"},
        // The notes of 2039 lie outside the note table: the page fails after it was begun.
        {"2039.pdf", "a day outside 1988-2038 has no notes"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const QDate day = QString::fromLatin1(c.name).startsWith(u"2039") ? QDate(2039, 5, 1)
                                                                          : QDate(2002, 9, 22);
        const platform::Outcome written
            = printing::writeMonthPdf(path, day, septemberNotes(), true);
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(written.reason(), QLatin1String(c.reason)) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
}

// The command shows the reason with the file's name.
TEST(SaveMonthAsPdf, TheCommandShowsWhyTheFileCouldNotBeWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/x.pdf"));
    testing_support::ModalSeen seen;
    whenModal<QMessageBox>([&](QMessageBox *ask) {
        whenModal<QFileDialog>(
            [&](QFileDialog *save) {
                if (auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                testing_support::answerNextMessageBox(QMessageBox::Ok, &seen);
                static_cast<QDialog *>(save)->accept(); // past QFileDialog's own checks
            },
            {.besides = ask});
        ask->findChild<QPushButton *>(QStringLiteral("withNotes"))->click();
    });
    printing::PrintCommands commands;
    commands.saveMonthAsPdf(nullptr, QDate(2002, 9, 22), septemberNotes());
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, u"Save Month as PDF");
    EXPECT_EQ(seen.text.toStdString(),
        (path
            + QStringLiteral(
                " could not be written: the file cannot be created (No such file or directory)."))
            .toStdString());
}
