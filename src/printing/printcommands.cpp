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
    printer.setOutputFileName(path);
    printer.setDocName(monthTitle(selectedDate));
    printing::PrinterPageCanvas canvas(printer);
    platform::Outcome written = printCalendarPage(canvas, notes, selectedDate, withNotes);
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
    if (ask.clickedButton() != withNotes && ask.clickedButton() != blank)
        return;
    const bool notesToo = ask.clickedButton() == withNotes;

    const QString folder = m_lastPdfFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : m_lastPdfFolder;
    QFileDialog save(parent, saveTitle(), QDir(folder).filePath(defaultPdfFileName(selectedDate)),
        tr("PDF files (*.pdf)"));
    save.setObjectName(QStringLiteral("savePdf"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString path = save.selectedFiles().constFirst();
    m_lastPdfFolder = QFileInfo(path).absolutePath();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::Outcome written = writeMonthPdf(path, selectedDate, notes, notesToo);
    QApplication::restoreOverrideCursor();
    if (!written)
        platform::plainTextBox(QMessageBox::Warning, parent, saveTitle(),
            tr("%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(path), written.reason()));
}

} // namespace printing
