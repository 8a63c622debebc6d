// frmCalendar2: the menu handlers that open other windows.
#include "about/frmabout.h"
#include "about/frmreference.h"
#include "events/frmannualevent.h"
#include "frmcalendar2.h"
#include "notes/notetable.h"
#include "platform/bulletedtextedit.h"
#include "platform/dates.h"
#include "printing/printcommands.h"

#include <QFileInfo>

// Hands each menu command to the dialog or print code that carries it out, with this window as its
// parent and the selected day and day notes as its input. The four annual-event handlers meet in
// openAnnualEvent() and differ only in the item and the day text, which the removal alone fills,
// from Text1[0]. The callback given to the dialog runs Label1_Change(0).
void frmCalendar2::openAnnualEvent(events::AnnualEventMenu item, const QString &dayText)
{
    events::runAnnualEventDialog(
        this, item, selectedDate(), dayText, notes::DayNotes, [this] { Label1_Change(0); });
}

void frmCalendar2::mnuCalendar_AddEvent_Click()
{
    openAnnualEvent(events::AnnualEventMenu::AddEvent, {});
}

void frmCalendar2::mnuCalendar_AddFirstEvent_Click()
{
    openAnnualEvent(events::AnnualEventMenu::AddFirstEvent, {});
}

void frmCalendar2::mnuCalendar_AddLastEvent_Click()
{
    openAnnualEvent(events::AnnualEventMenu::AddLastEvent, {});
}

void frmCalendar2::mnuCalendar_RemoveEvent_Click()
{
    openAnnualEvent(events::AnnualEventMenu::RemoveEvent, Text1[0]->storedText());
}

void frmCalendar2::mnuCalendar_Print_Click()
{
    // selectedDate() is text here and has to be parsed; text that does not parse goes on as a null
    // QDate.
    m_printCommands.showPrintDialog(
        this, platform::parseEnglishDate(selectedDate()).value_or(QDate()), notes::DayNotes);
}

void frmCalendar2::mnuCalendar_SavePdf_Click()
{
    m_printCommands.saveMonthAsPdf(this,
        platform::parseEnglishDate(selectedDate()).value_or(QDate()), notes::DayNotes,
        QFileInfo(DataFilePath).absolutePath());
}

void frmCalendar2::mnuHelp_Reference_Click()
{
    frmReference::showModal(this);
}

void frmCalendar2::mnuHelp_About_Click()
{
    frmAbout::showModal(this);
}
