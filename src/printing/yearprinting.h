// The Year Overview's "Print Year..." and "Save Year as PDF...": the print dialog or the file
// question, then the year page, with the reason shown when it cannot be printed or written.
#pragma once

#include "notes/notetable.h"
#include "printyear.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace printing {

class YearPrinting
{
    // The texts keep the context of the overview, whose commands these are.
    Q_DECLARE_TR_FUNCTIONS(yearoverview)
public:
    void printYear(
        QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten);
    // Offers "<year>.pdf" in the folder of the last year saved, at first in Documents.
    void saveYearAsPdf(
        QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten);

private:
    QString m_lastPdfFolder;
};

} // namespace printing
