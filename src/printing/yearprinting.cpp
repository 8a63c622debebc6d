// The year page to a printer or a PDF file.
#include "yearprinting.h"

#include "pagecanvas.h"
#include "platform/plaintextbox.h"
#include "printcommands.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace printing {

// Asks for the printer, then draws the year on it; cancelling the dialog ends the call with
// nothing printed and no message. The PDF command likewise asks for a path first and writes only
// when it gets one. Both leave the drawing to the shared year page code, so paper and file look
// the same.
void YearPrinting::printYear(
    QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is built on this printer, so that it opens with landscape chosen.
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
        // Given up before the message box, which would otherwise hold the unfinished page open
        // until the user answers.
        canvas.discardPage();
        platform::plainTextBox(QMessageBox::Warning, parent, tr("Print Year"),
            tr("%1 could not be printed: %2.").arg(QString::number(year), printed.reason()));
    }
}

void YearPrinting::saveYearAsPdf(
    QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    const QString title = tr("Save Year as PDF");
    const QString path = askPdfPath(parent, title, "saveYearPdf",
        QString::number(year) + QStringLiteral(".pdf"), m_lastPdfFolder);
    if (path.isEmpty())
        return;
    // The lambda refers to this call's own path and arguments, so it must not be kept beyond the
    // call.
    writePdfTelling(
        parent, title, path, [&] { return writeYearPdf(path, notes, year, daysWritten); });
}

} // namespace printing
