// The printing commands of the Calendar menu.
#include "printcommands.h"

#include "platform/plaintextbox.h"
#include "platform/showndates.h"
#include "printing/pagecanvas.h"
#include "printmonthdialog.h"
#include "printpage.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace printing {

namespace {
// Carries out the month's print and PDF commands. An export asks two questions, first whether the
// notes go along and then for the file name, and either one can end it before anything is written.
// After that writePdfTelling runs writeMonthPdf under the wait cursor and shows any failure. The
// printer choice and the last folder are members of PrintCommands, so they carry over from one
// command to the next.
QString saveTitle()
{
    return PrintCommands::tr("Save Month as PDF");
}
} // namespace

void PrintCommands::showPrintDialog(
    QWidget *parent, QDate selectedDate, const notes::NoteTable &notes)
{
    // Deletes itself when it closes.
    auto *dialog = new PrintMonthDialog(selectedDate, notes, m_printers, parent);
    // Blocks until the dialog closes, so the references to notes and m_printers handed to it stay
    // valid while it uses them. The pointer must not be used after this call.
    dialog->exec();
}

QString defaultPdfFileName(QDate selectedDate)
{
    return monthTitle(selectedDate) + QStringLiteral(".pdf");
}

platform::Outcome writeMonthPdf(
    const QString &path, QDate selectedDate, const notes::NoteTable &notes, bool withNotes)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Format and file name are set before the page is drawn, because QPrinter does not take them
    // once painting has begun.
    printer.setOutputFileName(path);
    printer.setDocName(monthTitle(selectedDate));
    printing::PrinterPageCanvas canvas(printer);
    platform::Outcome written = printCalendarPage(canvas, notes, selectedDate, withNotes);
    // Done while the canvas and its printer still exist; the reason for the failure goes to the
    // caller unchanged.
    if (!written)
        canvas.discardPage();
    return written;
}

void PrintCommands::saveMonthAsPdf(
    QWidget *parent, QDate selectedDate, const notes::NoteTable &notes)
{
    QMessageBox ask(QMessageBox::Question, saveTitle(),
        tr("Save %1 with each day's notes, or as a blank calendar?")
            .arg(platform::monthAndYear(selectedDate)),
        QMessageBox::NoButton, parent);
    ask.setObjectName(QStringLiteral("askNotes"));
    QPushButton *withNotes = ask.addButton(tr("With &Notes"), QMessageBox::YesRole);
    withNotes->setObjectName(QStringLiteral("withNotes"));
    QPushButton *blank = ask.addButton(tr("&Blank"), QMessageBox::NoRole);
    blank->setObjectName(QStringLiteral("blank"));
    ask.addButton(QMessageBox::Cancel);
    ask.setDefaultButton(withNotes);
    ask.exec();
    // Escape and closing the box count as Cancel, so comparing with the two added buttons covers
    // every way of backing out.
    if (ask.clickedButton() != withNotes && ask.clickedButton() != blank)
        return;
    const bool notesToo = ask.clickedButton() == withNotes;

    const QString path = askPdfPath(
        parent, saveTitle(), "savePdf", defaultPdfFileName(selectedDate), m_lastPdfFolder);
    if (path.isEmpty())
        return;
    // The lambda can capture locals by reference because writePdfTelling calls it before
    // returning.
    writePdfTelling(parent, saveTitle(), path,
        [&] { return writeMonthPdf(path, selectedDate, notes, notesToo); });
}

QString askPdfPath(QWidget *parent, const QString &title, const char *objectName,
    const QString &fileName, QString &lastFolder)
{
    const QString folder = lastFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : lastFolder;
    QFileDialog save(
        parent, title, QDir(folder).filePath(fileName), PrintCommands::tr("PDF files (*.pdf)"));
    save.setObjectName(QString::fromLatin1(objectName));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return {};
    const QString path = save.selectedFiles().constFirst();
    // Reached only on acceptance, so a cancelled dialog leaves the remembered folder alone. It is
    // kept even if the writing fails later.
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void writePdfTelling(QWidget *parent, const QString &title, const QString &path,
    const std::function<platform::Outcome()> &write)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::Outcome written = write();
    // Restored before the message box opens, or the user would have to answer it under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!written)
        platform::plainTextBox(QMessageBox::Warning, parent, title,
            PrintCommands::tr("%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(path), written.reason()));
}

} // namespace printing
