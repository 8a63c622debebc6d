// The dialog's inputs for each of the annual-event commands.
#include "annualeventrequest.h"

#include "platform/showndates.h"
#include "weekdayordinal.h"

#include <QCoreApplication>
#include <QLocale>

namespace events {

// Fills the dialog's inputs in two steps: the texts of an adding command are set first, then the
// switch replaces or completes them for the command at hand. The date is not checked against the
// command, so the caller must offer only commands that suit the day.
AnnualEventRequest annualEventRequest(
    AnnualEventCommand command, QDate selectedDate, const QString &dayText)
{
    const QString blank = QStringLiteral(" ");
    const auto translated
        = [](const char *text) { return QCoreApplication::translate("events", text); };
    AnnualEventRequest request;
    request.selectedDate = selectedDate;
    request.windowTitle = translated(QT_TRANSLATE_NOOP("events", "Add Annual Event"));
    request.heading = translated(QT_TRANSLATE_NOOP("events", "Add Annual Event for the"));
    request.actionText = translated(QT_TRANSLATE_NOOP("events", "Add"));
    switch (command) {
    case AnnualEventCommand::AddOnSameDate:
        // No "the" here, since a plain date follows on the banner and not an ordinal phrase.
        request.heading = translated(QT_TRANSLATE_NOOP("events", "Add Annual Event for"));
        request.eventDay = platform::monthAndDay(selectedDate) + blank;
        request.kind = EventKind::SameDate;
        break;
    case AnnualEventCommand::AddOnNthWeekday:
        // From the 22nd on the phrase is empty and the banner holds just the blank; the menu hides
        // the item on those days.
        request.eventDay = nthWeekdayPhrase(selectedDate) + blank;
        request.kind = EventKind::NthWeekday;
        break;
    case AnnualEventCommand::AddOnNthLastWeekday:
        // September 22 in a 30-day month lies past day 16 but not past day 23, which gives "2nd
        // Last".
        request.eventDay = nthLastWeekdayPhrase(selectedDate) + blank;
        request.kind = EventKind::NthLastWeekday;
        break;
    case AnnualEventCommand::AddOnFourthWeekday:
        request.eventDay = fourthWeekdayPhrase(selectedDate) + blank;
        request.kind = EventKind::FourthWeekday;
        break;
    case AnnualEventCommand::Remove:
        request.windowTitle = translated(QT_TRANSLATE_NOOP("events", "Remove Annual Event"));
        request.heading = translated(QT_TRANSLATE_NOOP("events", "Remove Annual Event for"));
        // A removal covers the whole month, so the banner names no day and kind stays unset.
        request.eventDay = QLocale().monthName(selectedDate.month()) + blank;
        request.actionText = translated(QT_TRANSLATE_NOOP("events", "Remove"));
        request.initialEventText = dayText;
        break;
    }
    return request;
}

} // namespace events
