// frmCalendar2: the selected-day refresh and the two editors.
#include "events/eventmenus.h"
#include "frmcalendar2.h"
#include "notes/notetable.h"
#include "platform/bulletedtextedit.h"
#include "platform/captionlabel.h"
#include "platform/dates.h"
#include "platform/picturebox.h"
#include "platform/themecolour.h"
#include "standalone.h"

#include <QLocale>

using mainwindow::standAlone;

namespace {
// Tag of the day editor while GetDayInfo fills it; Text1_Change does nothing as long as it stands.
const QString kLoading = QStringLiteral("no");
}

// For September 22, 2002 the day heading becomes "Sunday, Sep 22, 2002" and the window title
// "Sunday, September 22, 2002". A date that does not parse gives both an empty text.
void frmCalendar2::Label1_Change(int index)
{
    if (index != 0)
        return;
    const QString date = selectedDate();
    Label1[3]->setCaption(QLocale::c().toString(
        platform::parseEnglishDate(date).value_or(QDate()), u"dddd, MMM d, yyyy"));
    setWindowTitle(QLocale::c().toString(
        platform::parseEnglishDate(date).value_or(QDate()), u"dddd, MMMM d, yyyy"));
    events::UpdateEventMenus({mnuCalendar_AddEvent, mnuCalendar_AddFirstEvent,
                                 mnuCalendar_AddLastEvent, mnuCalendar_RemoveEvent},
        date);
    GetDayInfo();
}

void frmCalendar2::GetDayInfo()
{
    platform::BulletedTextEdit *day = Text1[0];
    const notes::CellIndex cell = notes::cellOfDateText(selectedDate());
    day->setTag(kLoading);
    // Outside the table the editor keeps the text it had.
    standAlone([&] {
        if (const QString *note = notes::DayNotes.cell(cell))
            day->setStoredText(*note);
    });
    // Cleared even when the day has no cell, or later typing would never reach the table.
    day->setTag(QString());
}

void frmCalendar2::Text1_Change(int index)
{
    if (Text1[0]->tag() == kLoading)
        return;
    // Only the day's note goes into the table; the To Do text is read from its editor when the
    // file is saved.
    if (index == 0) {
        standAlone([this] {
            notes::DayNotes.setCell(notes::cellOfDateText(selectedDate()), Text1[0]->storedText());
        });
    }
    standAlone([this, index] {
        platform::BulletedTextEdit *editor = Text1[index];
        // Anything but On gets its bullets set again, so typed text stays a bulleted list.
        if (editor->selectionBullets() != platform::BulletedTextEdit::BulletState::On) {
            editor->setSelectionBulleted(true);
            editor->setBulletIndent(10);
        }
    });
}
