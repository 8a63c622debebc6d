// Captions of the annual-event menu items and their application to the main window's actions.
#include "eventmenus.h"

#include "weekdayordinal.h"

#include <QAction>
#include <QLocale>

namespace events {

// Derives four captions and visibility flags from one date, then copies them onto the actions that
// exist. annualEventItems only builds values; updateAnnualEventActions calls it and applies the
// result. An empty weekday phrase hides its ordinal item: Wednesday, September 28, 1988 is a 4th
// occurrence, so the item counted from the start is hidden, while the other reads "Last Wednesday
// in September".
AnnualEventItems annualEventItems(QDate selectedDate)
{
    // The C locale keeps the names English whatever the user's locale is.
    const QLocale english = QLocale::c();
    const QString dots = QStringLiteral("...");
    const QString nth = nthWeekdayPhrase(selectedDate);
    const QString nthLast = nthLastWeekdayPhrase(selectedDate);

    AnnualEventItems items;
    items.addOnSameDate = {
        QStringLiteral("&Add Annual Event for ") + english.toString(selectedDate, u"MMMM d") + dots,
        true};
    items.addOnNthWeekday
        = {QStringLiteral("A&dd Annual Event for the ") + nth + dots, !nth.isEmpty()};
    items.addOnNthLastWeekday
        = {QStringLiteral("Add A&nnual Event for the ") + nthLast + dots, !nthLast.isEmpty()};
    items.remove = {QStringLiteral("&Remove Annual Event for ")
            + english.monthName(selectedDate.month()) + dots,
        true};
    return items;
}

void updateAnnualEventActions(const AnnualEventActions &actions, QDate selectedDate)
{
    const AnnualEventItems items = annualEventItems(selectedDate);
    const auto apply = [](QAction *action, const AnnualEventItem &item) {
        // A null action is skipped.
        if (!action)
            return;
        action->setText(item.caption);
        action->setVisible(item.visible);
    };
    apply(actions.addOnSameDate, items.addOnSameDate);
    apply(actions.addOnNthWeekday, items.addOnNthWeekday);
    apply(actions.addOnNthLastWeekday, items.addOnNthLastWeekday);
    apply(actions.remove, items.remove);
}

} // namespace events
