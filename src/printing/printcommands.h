// The Calendar menu's printing commands: the print dialog and saving the month as a PDF file.
#pragma once

#include "notes/notetable.h"

#include <QString>

class QWidget;

namespace printing {

// "&Print..." (Ctrl+P): opens frmPrint for the month of selectedDate and returns when it has
// closed.
void showPrintDialog(QWidget *parent, const QString &selectedDate, const notes::NoteTable &notes);

// "Save Month as PD&F...": asks whether the notes go with the month, then for a file name (by
// default "<Month> <Year>.pdf" in folder), and writes the page that printing makes. Reports a
// file that cannot be written; the user can cancel either question.
void saveMonthAsPdf(QWidget *parent, const QString &selectedDate, const notes::NoteTable &notes,
    const QString &folder);

// "September 2002.pdf" for any day of September 2002.
QString defaultPdfFileName(const QString &selectedDate);

// Writes the printed page of the month of selectedDate to a PDF file; false when the file
// cannot be written or the page cannot be made.
bool writeMonthPdf(const QString &path, const QString &selectedDate, const notes::NoteTable &notes,
    bool withNotes);

} // namespace printing
