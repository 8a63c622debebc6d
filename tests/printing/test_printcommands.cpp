// Saving the month as PDF: the default file name, the page written with notes and blank, the
// two questions of the menu command, and a file that cannot be written.
#include "modal.h"
#include "pdftext.h"
#include "printing/printcommands.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(SaveMonthAsPdf, AsksForNotesThenForTheFileInTheGivenFolder)
{
    QTemporaryDir dir;
    const notes::NoteTable notes = septemberNotes();
    whenModal<QMessageBox>([&](QMessageBox *ask) {
        auto *blank = ask->findChild<QPushButton *>(QStringLiteral("blank"));
        ASSERT_TRUE(blank);
        whenModal<QFileDialog>(
            [&](QFileDialog *save) {
                EXPECT_EQ(
                    QDir(save->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
                const auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                ASSERT_TRUE(name);
                EXPECT_EQ(name->text(), u"September 2002.pdf");
                static_cast<QDialog *>(save)->accept(); // QFileDialog's own accept()
            },
            ask);
        blank->click();
    });
    printing::PrintCommands().saveMonthAsPdf(nullptr, QDate(2002, 9, 22), notes, dir.path());
    const QString path = dir.filePath(QStringLiteral("September 2002.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    if (popplerInstalled()) {
        EXPECT_FALSE(pdfText(path).contains(u"Dentist")) << "the blank calendar was asked for";
    }
}

TEST(SaveMonthAsPdf, ReportsAFileThatCannotBeWritten)
{
    QTemporaryDir dir;
    EXPECT_FALSE(printing::writeMonthPdf(dir.filePath(QStringLiteral("missing/folder/x.pdf")),
        QDate(2002, 9, 22), septemberNotes(), true));
    // A month whose notes lie outside the note table fails inside the page and leaves no file.
    const QString outside = dir.filePath(QStringLiteral("2039.pdf"));
    EXPECT_FALSE(printing::writeMonthPdf(outside, QDate(2039, 5, 1), septemberNotes(), true));
    EXPECT_FALSE(QFile::exists(outside));
}
