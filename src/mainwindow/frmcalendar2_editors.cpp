// frmCalendar2: the selected-day refresh and the two editors.
#include "events/eventmenus.h"
#include "frmcalendar2.h"
#include "notes/notetable.h"
#include "platform/captionlabel.h"
#include "platform/dates.h"
#include "platform/picturebox.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "standalone.h"

using mainwindow::standAlone;

namespace {
const QString kLoading = QStringLiteral("no");
}

void frmCalendar2::Label1_Change(int index)
{
    if (index != 0)
        return;
    const QString date = selectedDate();
    Label1[3]->setCaption(platform::formatDateText(date, u"dddd, mmm d, yyyy"));
    setWindowTitle(platform::formatDateText(date, u"dddd, mmmm d, yyyy"));
    events::updateAnnualEventActions({mnuCalendar_AddEvent, mnuCalendar_AddFirstEvent,
                                         mnuCalendar_AddLastEvent, mnuCalendar_RemoveEvent},
        platform::parseDateText(date).value_or(QDate()));
    GetDayInfo();
}

void frmCalendar2::GetDayInfo()
{
    platform::RichTextBox *day = Text1[0];
    const notes::CellIndex cell = notes::cellOfDateText(selectedDate());
    day->setTag(kLoading);
    // Outside the table the editor keeps the text it had.
    standAlone([&] {
        if (const QString *note = notes::DayNotes.cell(cell))
            day->setText(*note);
    });
    day->setTag(QString());
}

void frmCalendar2::Text1_Change(int index)
{
    if (Text1[0]->tag() == kLoading)
        return;
    if (index == 0) {
        standAlone([this] {
            notes::DayNotes.setCell(notes::cellOfDateText(selectedDate()), Text1[0]->text());
        });
    }
    standAlone([this, index] {
        platform::RichTextBox *editor = Text1[index];
        if (editor->selBullet() != platform::RichTextBox::BulletState::On) {
            editor->setSelBullet(true);
            editor->setBulletIndent(10 * platform::twipsPerPixelX());
        }
    });
}
