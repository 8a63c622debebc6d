// frmCalendar2: choosing the day by mouse, by the arrow keys and by the month buttons.
#include "frmcalendar2.h"
#include "grid/monthgrid.h"
#include "grid/navigation.h"
#include "notes/notetable.h"
#include "platform/captionlabel.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/picturebox.h"

#include <QLocale>

// Lets the mouse, the keys and the month buttons choose a day, with the date kept as text in the
// tag of CalendarPic1[index]. The grid call comes first and the caption of Label1[index] is taken
// from the tag after it, so the order must stay.
void frmCalendar2::CalendarPic1_MouseDown(
    int index, int /*button*/, int /*shift*/, float x, float y)
{
    Calendar3::DrawMonth(*CalendarPic1[index], notes::DayNotes, QPointF(x, y));
    Label1[index]->setCaption(CalendarPic1[index]->tag());
}

void frmCalendar2::CalendarPic1_KeyDown(int index, int keyCode, int /*shift*/)
{
    Calendar3::MoveDayByKey(*CalendarPic1[index], notes::DayNotes, keyCode);
    Label1[index]->setCaption(CalendarPic1[index]->tag());
}

void frmCalendar2::stepMonth(int index, int step)
{
    platform::PictureBox &grid = *CalendarPic1[index];
    grid.setTag(Calendar3::monthStepDate(grid.tag(), step, platform::today()));
    Calendar3::DrawMonth(grid, notes::DayNotes);
    // The C locale gives English month names whatever the system language, as in "September 22,
    // 2002".
    Label1[index]->setCaption(QLocale::c().toString(
        platform::parseEnglishDate(grid.tag()).value_or(QDate()), u"MMMM d, yyyy"));
    // The click took the focus; given back, the arrow keys reach CalendarPic1_KeyDown() again.
    grid.setFocus(Qt::OtherFocusReason);
}

void frmCalendar2::CalCommand1_Click(int index)
{
    stepMonth(index, -1);
}

void frmCalendar2::CalCommand2_Click(int index)
{
    stepMonth(index, +1);
}
