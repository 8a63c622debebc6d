// The Calendar menu's printing commands: the print dialog and saving the month as a PDF file.
#pragma once

#include "notes/notetable.h"
#include "platform/outcome.h"
#include "printerchoice.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace printing {

// The commands with what they keep while the program runs: the printer chosen in the dialog
// and the folder of the last PDF saved.
class PrintCommands
{
    Q_DECLARE_TR_FUNCTIONS(printing)
public:
    explicit PrintCommands(PrinterChoice printers = PrinterChoice())
        : m_printers(std::move(printers))
    { }

    PrinterChoice &printers() { return m_printers; }

    // "&Print..." (Ctrl+P): opens the print dialog for the month of selectedDate and returns
    // when it has closed.
    void showPrintDialog(QWidget *parent, QDate selectedDate, const notes::NoteTable &notes);

    // "Save Month as PD&F...": asks whether the notes go with the month, then for a file name
    // (by default "<Month> <Year>.pdf" in the folder of the last PDF saved, at first in the
    // user's Documents folder), and writes the page that printing makes. Reports a file that
    // cannot be written, with the reason; the user can cancel either question.
    void saveMonthAsPdf(QWidget *parent, QDate selectedDate, const notes::NoteTable &notes);

private:
    PrinterChoice m_printers;
    QString m_lastPdfFolder;
};

// Where a PDF goes: the save dialog named `objectName`, at `fileName` in `lastFolder` (at first the
// user's Documents folder), which keeps the folder chosen. Empty on Cancel.
QString askPdfPath(QWidget *parent, const QString &title, const char *objectName,
    const QString &fileName, QString &lastFolder);
// `write` run with the wait cursor; a failure told with the reason, under `title`.
void writePdfTelling(QWidget *parent, const QString &title, const QString &path,
    const std::function<platform::Outcome()> &write);

// "September 2002.pdf" for any day of September 2002.
QString defaultPdfFileName(QDate selectedDate);

// Writes the printed page of the month of selectedDate to a PDF file; fails, with the reason,
// when the file cannot be written or the page cannot be made.
platform::Outcome writeMonthPdf(
    const QString &path, QDate selectedDate, const notes::NoteTable &notes, bool withNotes);

} // namespace printing
