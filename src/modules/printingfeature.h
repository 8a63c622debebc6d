// What the window asks of the printing module: the Calendar menu's print dialog and PDF save.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QtPlugin>
#include <array>

class QWidget;

namespace modules {

// The days with a note in each month of a year, January first, for the year page's figures.
using MonthlyDays = std::array<int, 12>;

// The module keeps what the commands remember while the program runs (the printer chosen,
// the folder of the last PDF saved).
class PrintingFeature
{
public:
    virtual ~PrintingFeature() = default;

    // "&Print...": the print dialog for the month of selectedDate; returns when it has closed.
    virtual void showPrintDialog(QWidget *parent, QDate selectedDate, const notes::NoteTable &notes)
        = 0;
    // "Save Month as PD&F...": the questions, then the page written to the file chosen.
    virtual void saveMonthAsPdf(QWidget *parent, QDate selectedDate, const notes::NoteTable &notes)
        = 0;
    // The Year Overview's "Print Year..." and "Save Year as PDF...".
    virtual void printYear(
        QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
        = 0;
    virtual void saveYearAsPdf(
        QWidget *parent, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
        = 0;
};

} // namespace modules

#define DENDRA_PRINTING_FEATURE_IID "org.example.dendra.calendar.PrintingFeature/1"
Q_DECLARE_INTERFACE(modules::PrintingFeature, DENDRA_PRINTING_FEATURE_IID)
