// The printing commands of the Calendar menu.
#include "printcommands.h"

#include "platform/showndates.h"
#include "printing/pagecanvas.h"
#include "printmonthdialog.h"
#include "printpage.h"

#include <QApplication>
#include <QCoreApplication>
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
QString translated(const char *text)
{
    return QCoreApplication::translate("printing", text);
}

QString saveTitle()
{
    return translated(QT_TRANSLATE_NOOP("printing", "Save Month as PDF"));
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

bool writeMonthPdf(
    const QString &path, QDate selectedDate, const notes::NoteTable &notes, bool withNotes)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QString title = monthTitle(selectedDate);
    printer.setDocName(title);
    printing::PrinterPageCanvas canvas(printer);
    if (printCalendarPage(canvas, notes, title, selectedDate, withNotes).ok)
        return true;
    canvas.discardPage();
    return false;
}

void PrintCommands::saveMonthAsPdf(
    QWidget *parent, QDate selectedDate, const notes::NoteTable &notes)
{
    QMessageBox ask(QMessageBox::Question, saveTitle(),
        translated(
            QT_TRANSLATE_NOOP("printing", "Save %1 with each day's notes, or as a blank calendar?"))
            .arg(platform::monthAndYear(selectedDate)),
        QMessageBox::NoButton, parent);
    ask.setObjectName(QStringLiteral("askNotes"));
    QPushButton *withNotes = ask.addButton(
        translated(QT_TRANSLATE_NOOP("printing", "With &Notes")), QMessageBox::YesRole);
    withNotes->setObjectName(QStringLiteral("withNotes"));
    QPushButton *blank
        = ask.addButton(translated(QT_TRANSLATE_NOOP("printing", "&Blank")), QMessageBox::NoRole);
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
        translated(QT_TRANSLATE_NOOP("printing", "PDF files (*.pdf)")));
    save.setObjectName(QStringLiteral("savePdf"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString path = save.selectedFiles().constFirst();
    m_lastPdfFolder = QFileInfo(path).absolutePath();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writeMonthPdf(path, selectedDate, notes, notesToo);
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox box(QMessageBox::Warning, saveTitle(),
            translated(QT_TRANSLATE_NOOP("printing", "%1 could not be written."))
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText); // the path as it is, never as markup
        box.exec();
    }
}

} // namespace printing
