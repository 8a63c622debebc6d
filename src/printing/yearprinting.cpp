// The year page to a printer or a PDF file.
#include "yearprinting.h"

#include "pagecanvas.h"
#include "platform/plaintextbox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace printing {

void YearPrinting::printYear(
    QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::number(year));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printYearDialog"));
    dialog.setWindowTitle(tr("Print Year"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrinterPageCanvas canvas(printer);
    const platform::Outcome printed = printYearPage(canvas, notes, year, daysWritten);
    if (!printed) {
        canvas.discardPage();
        platform::plainTextBox(QMessageBox::Warning, parent, tr("Print Year"),
            tr("%1 could not be printed: %2.").arg(QString::number(year), printed.reason()));
    }
}

void YearPrinting::saveYearAsPdf(
    QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    const QString title = tr("Save Year as PDF");
    const QString folder = m_lastPdfFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : m_lastPdfFolder;
    QFileDialog save(parent, title,
        QDir(folder).filePath(QString::number(year) + QStringLiteral(".pdf")),
        tr("PDF files (*.pdf)"));
    save.setObjectName(QStringLiteral("saveYearPdf"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString path = save.selectedFiles().constFirst();
    m_lastPdfFolder = QFileInfo(path).absolutePath();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::Outcome written = writeYearPdf(path, notes, year, daysWritten);
    QApplication::restoreOverrideCursor();
    if (!written) {
        platform::plainTextBox(QMessageBox::Warning, parent, title,
            tr("%1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(path), written.reason()));
    }
}

} // namespace printing
