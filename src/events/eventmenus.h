// The four annual-event items of the Calendar menu, kept in step with the selected day.
#pragma once

#include <QString>
#include <QStringView>

class QAction;

namespace events {

struct EventMenuItem
{
    QString caption;
    bool visible = true;
    friend bool operator==(const EventMenuItem &, const EventMenuItem &) = default;
};

struct EventMenuItems
{
    EventMenuItem addEvent; // "&Add Annual Event for September 22..."
    EventMenuItem addFirstEvent; // "A&dd Annual Event for the 1st Wednesday in September..."
    EventMenuItem addLastEvent; // "Add A&nnual Event for the Last Wednesday in September..."
    EventMenuItem removeEvent; // "&Remove Annual Event for September..."
};

// Captions and visibility for the selected day given as date text ("September 22, 2002").
// A hidden ordinal item still gets its caption.
EventMenuItems eventMenuItems(QStringView selectedDate);

// The main window's actions for the four items.
struct EventMenuActions
{
    QAction *mnuCalendar_AddEvent = nullptr;
    QAction *mnuCalendar_AddFirstEvent = nullptr;
    QAction *mnuCalendar_AddLastEvent = nullptr;
    QAction *mnuCalendar_RemoveEvent = nullptr;
};

// Sets the four actions' captions and visibility from the selected day; run at every
// selected-day refresh.
void UpdateEventMenus(const EventMenuActions &actions, QStringView selectedDate);

} // namespace events
