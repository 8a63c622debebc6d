// The dialog's inputs for each of the four annual-event menu items.
#include "annualeventform.h"

#include "platform/dates.h"
#include "weekdayordinal.h"

#include <QLocale>

namespace events {

// The fields are first filled for adding on a weekday, and each case then overrides only what
// differs. Tag keeps the date text exactly as given.
AnnualEventForm annualEventForm(
    AnnualEventMenu menu, const QString &selectedDate, const QString &dayText)
{
    // Text that does not parse becomes an invalid date and not an error; the form is still filled
    // and returned.
    const QDate date = platform::parseEnglishDate(selectedDate).value_or(QDate());
    const QString blank = QStringLiteral(" ");
    AnnualEventForm form;
    form.tag = selectedDate;
    form.caption = QStringLiteral("Add Annual Event");
    form.label1_3 = QStringLiteral("Add Annual Event for the");
    form.command1 = QStringLiteral("Add");
    switch (menu) {
    case AnnualEventMenu::AddEvent:
        form.label1_3 = QStringLiteral("Add Annual Event for");
        // The C locale gives English month names whatever the default locale is: "September 22,
        // 2002" becomes "September 22" plus the blank.
        form.label1_0 = QLocale::c().toString(date, u"MMMM d") + blank;
        form.kind = EventKind::SameDate;
        break;
    case AnnualEventMenu::AddFirstEvent:
        form.label1_0 = FirstWeekdayPhrase(date) + blank;
        form.kind = EventKind::NthWeekday;
        break;
    case AnnualEventMenu::AddLastEvent:
        form.label1_0 = LastWeekdayPhrase(date) + blank;
        form.kind = EventKind::NthLastWeekday;
        break;
    // Kind stays empty for a removal, and only the month is named, since the day does not matter.
    case AnnualEventMenu::RemoveEvent:
        form.caption = QStringLiteral("Remove Annual Event");
        form.label1_3 = QStringLiteral("Remove Annual Event for");
        form.label1_0 = QLocale::c().toString(date, u"MMMM") + blank;
        form.command1 = QStringLiteral("Remove");
        form.editorText = dayText;
        form.mode = EventMode::Remove;
        break;
    }
    return form;
}

} // namespace events
