// frmCalendar2: the menu handlers that open other windows.
#include "about/aboutdialog.h"
#include "about/referencedialog.h"
#include "events/annualeventdialog.h"
#include "frmcalendar2.h"
#include "notes/notetable.h"
#include "platform/dates.h"
#include "platform/richtextbox.h"
#include "printing/printcommands.h"

#include <QFileInfo>

void frmCalendar2::openAnnualEvent(events::AnnualEventCommand command, const QString &dayText)
{
    events::runAnnualEventDialog(this, command,
        platform::parseDateText(selectedDate()).value_or(QDate()), dayText, notes::DayNotes,
        [this] { Label1_Change(0); });
}

void frmCalendar2::mnuCalendar_AddEvent_Click()
{
    openAnnualEvent(events::AnnualEventCommand::AddOnSameDate, {});
}

void frmCalendar2::mnuCalendar_AddFirstEvent_Click()
{
    openAnnualEvent(events::AnnualEventCommand::AddOnNthWeekday, {});
}

void frmCalendar2::mnuCalendar_AddLastEvent_Click()
{
    openAnnualEvent(events::AnnualEventCommand::AddOnNthLastWeekday, {});
}

void frmCalendar2::mnuCalendar_RemoveEvent_Click()
{
    openAnnualEvent(events::AnnualEventCommand::Remove, Text1[0]->text());
}

void frmCalendar2::mnuCalendar_Print_Click()
{
    printing::showPrintDialog(this, selectedDate(), notes::DayNotes);
}

void frmCalendar2::mnuCalendar_SavePdf_Click()
{
    printing::saveMonthAsPdf(
        this, selectedDate(), notes::DayNotes, QFileInfo(DataFilePath).absolutePath());
}

void frmCalendar2::mnuHelp_Reference_Click()
{
    about::ReferenceDialog::showModal(this);
}

void frmCalendar2::mnuHelp_About_Click()
{
    about::AboutDialog::showModal(this);
}
