// Captions of the annual-event menu items and their application to the main window's actions.
#include "eventmenus.h"

#include "platform/dates.h"
#include "weekdayordinal.h"

#include <QAction>
#include <QLocale>

namespace events {

EventMenuItems eventMenuItems(QStringView selectedDate)
{
    // The selected date is always a day of the range, so the parse cannot fail here.
    const QDate date = platform::parseEnglishDate(selectedDate).value_or(QDate());
    const QString dots = QStringLiteral("...");
    const QString first = FirstWeekdayPhrase(date);
    const QString last = LastWeekdayPhrase(date);

    EventMenuItems items;
    items.addEvent
        = {QStringLiteral("&Add Annual Event for ") + QLocale::c().toString(date, u"MMMM d") + dots,
            true};
    items.addFirstEvent
        = {QStringLiteral("A&dd Annual Event for the ") + first + dots, !first.isEmpty()};
    items.addLastEvent
        = {QStringLiteral("Add A&nnual Event for the ") + last + dots, !last.isEmpty()};
    items.removeEvent = {
        QStringLiteral("&Remove Annual Event for ") + QLocale::c().toString(date, u"MMMM") + dots,
        true};
    return items;
}

void UpdateEventMenus(const EventMenuActions &actions, QStringView selectedDate)
{
    const EventMenuItems items = eventMenuItems(selectedDate);
    const auto apply = [](QAction *action, const EventMenuItem &item) {
        if (!action)
            return;
        action->setText(item.caption);
        action->setVisible(item.visible);
    };
    apply(actions.mnuCalendar_AddEvent, items.addEvent);
    apply(actions.mnuCalendar_AddFirstEvent, items.addFirstEvent);
    apply(actions.mnuCalendar_AddLastEvent, items.addLastEvent);
    apply(actions.mnuCalendar_RemoveEvent, items.removeEvent);
}

} // namespace events
