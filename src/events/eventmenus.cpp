// Captions of the annual-event menu items and their application to the main window's actions.
#include "eventmenus.h"

#include "platform/showndates.h"
#include "weekdayordinal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

namespace events {

// Turns the selected day into menu captions and visibility, then copies them onto the main
// window's actions. Everything is worked out afresh from the date, with no state kept between
// calls. The fourth-weekday caption is put together here because its "&" stands before the 4; its
// phrase decides only whether the item shows.
AnnualEventItems annualEventItems(QDate selectedDate)
{
    const auto translated
        = [](const char *text) { return QCoreApplication::translate("events", text); };
    // An empty phrase also serves as the signal to hide its item: this one is empty from the 22nd
    // on.
    const QString nth = nthWeekdayPhrase(selectedDate);
    // Empty when 21 or more days follow in the month: the 9th of a 30-day month has none, the 10th
    // is "3rd Last".
    const QString nthLast = nthLastWeekdayPhrase(selectedDate);

    AnnualEventItems items;
    items.addOnSameDate = {translated(QT_TRANSLATE_NOOP("events", "&Add Annual Event for %1..."))
                               .arg(platform::monthAndDay(selectedDate)),
        true};
    items.addOnNthWeekday
        = {translated(QT_TRANSLATE_NOOP("events", "A&dd Annual Event for the %1...")).arg(nth),
            !nth.isEmpty()};
    //: Weekday %1, month %2: "Add Annual Event for the &4th Thursday in November..."
    items.addOnFourthWeekday
        = {translated(QT_TRANSLATE_NOOP("events", "Add Annual Event for the &4th %1 in %2..."))
                .arg(QLocale().dayName(selectedDate.dayOfWeek()),
                    QLocale().monthName(selectedDate.month())),
            !fourthWeekdayPhrase(selectedDate).isEmpty()};
    items.addOnNthLastWeekday
        = {translated(QT_TRANSLATE_NOOP("events", "Add A&nnual Event for the %1...")).arg(nthLast),
            !nthLast.isEmpty()};
    items.remove = {translated(QT_TRANSLATE_NOOP("events", "&Remove Annual Event for %1..."))
                        .arg(QLocale().monthName(selectedDate.month())),
        true};
    return items;
}

void updateAnnualEventActions(const AnnualEventActions &actions, QDate selectedDate)
{
    const AnnualEventItems items = annualEventItems(selectedDate);
    const auto apply = [](QAction *action, const AnnualEventItem &item) {
        // A caller may leave out actions it does not have; they default to null.
        if (!action)
            return;
        action->setText(item.caption);
        action->setVisible(item.visible);
    };
    apply(actions.addOnSameDate, items.addOnSameDate);
    apply(actions.addOnNthWeekday, items.addOnNthWeekday);
    apply(actions.addOnNthLastWeekday, items.addOnNthLastWeekday);
    apply(actions.remove, items.remove);
    // On days 22 to 28 this item takes the place of the nth-weekday one; from the 29th on both are
    // hidden.
    apply(actions.addOnFourthWeekday, items.addOnFourthWeekday);
}

} // namespace events
