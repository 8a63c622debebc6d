// What each annual-event menu command puts into the dialog: its texts, the kind and the day.
#pragma once

#include "annualevent.h"

#include <QDate>
#include <QString>
#include <optional>

namespace events {

// The annual-event commands of the main window's Calendar menu.
enum class AnnualEventCommand {
    AddOnSameDate,
    AddOnNthWeekday,
    AddOnFourthWeekday,
    AddOnNthLastWeekday,
    Remove,
};

struct AnnualEventRequest
{
    QString windowTitle;
    QString heading; // over the banner: "Add Annual Event for the"
    QString eventDay; // on the banner, ending in one blank: "2nd Last Wednesday in September "
    QString actionText; // "Add" or "Remove"
    QString initialEventText; // the event text the editor opens with
    QDate selectedDate;
    std::optional<EventKind> kind; // none for a removal
};

// The dialog's inputs for a command on the selected day and, for a removal, the day editor's
// whole text.
AnnualEventRequest annualEventRequest(
    AnnualEventCommand command, QDate selectedDate, const QString &dayText = {});

} // namespace events
