// The dialog's inputs for each of the four annual-event commands.
#include "annualeventrequest.h"

#include "weekdayordinal.h"

#include <QLocale>

namespace events {

// Starts from the wording for the two weekday commands, whose heading ends in "for the"; the other
// two replace the heading because a plain date or month takes no article.
AnnualEventRequest annualEventRequest(
    AnnualEventCommand command, QDate selectedDate, const QString &dayText)
{
    const QString blank = QStringLiteral(" ");
    AnnualEventRequest request;
    request.selectedDate = selectedDate;
    request.windowTitle = QStringLiteral("Add Annual Event");
    request.heading = QStringLiteral("Add Annual Event for the");
    request.actionText = QStringLiteral("Add");
    switch (command) {
    case AnnualEventCommand::AddOnSameDate:
        request.heading = QStringLiteral("Add Annual Event for");
        // installTranslations changes the default locale, so the C locale is named here to keep
        // the month English like the literals around it.
        request.eventDay = QLocale::c().toString(selectedDate, u"MMMM d") + blank;
        request.kind = EventKind::SameDate;
        break;
    case AnnualEventCommand::AddOnNthWeekday:
        request.eventDay = nthWeekdayPhrase(selectedDate) + blank;
        request.kind = EventKind::NthWeekday;
        break;
    case AnnualEventCommand::AddOnNthLastWeekday:
        request.eventDay = nthLastWeekdayPhrase(selectedDate) + blank;
        request.kind = EventKind::NthLastWeekday;
        break;
    // No kind is set, and that alone makes the dialog preview and apply a removal. The day's whole
    // text goes into the editor, where it can be cut down to the event.
    case AnnualEventCommand::Remove:
        request.windowTitle = QStringLiteral("Remove Annual Event");
        request.heading = QStringLiteral("Remove Annual Event for");
        request.eventDay = QLocale::c().monthName(selectedDate.month()) + blank;
        request.actionText = QStringLiteral("Remove");
        request.initialEventText = dayText;
        break;
    }
    return request;
}

} // namespace events
