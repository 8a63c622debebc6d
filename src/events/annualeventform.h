// What each annual-event menu item puts into the dialog: captions, kind, mode and text.
#pragma once

#include "annualevent.h"

#include <QString>
#include <optional>

namespace events {

// The four annual-event items of the main window's Calendar menu.
enum class AnnualEventMenu { AddEvent, AddFirstEvent, AddLastEvent, RemoveEvent };

enum class EventMode { Add, Remove };

struct AnnualEventForm
{
    QString caption; // the dialog's caption
    QString label1_3; // Label1(3), over the banner
    QString label1_0; // Label1(0), on the banner; ends in one blank
    QString command1; // "Add" or "Remove"
    QString editorText; // the event text the editor opens with
    QString tag; // the selected date text
    EventMode mode = EventMode::Add;
    std::optional<EventKind> kind; // none for removal
};

// The dialog's inputs for a menu item, the selected date text ("September 22, 2002") and,
// for removal, the day editor's whole text.
AnnualEventForm annualEventForm(
    AnnualEventMenu menu, const QString &selectedDate, const QString &dayText = {});

} // namespace events
