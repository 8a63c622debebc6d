// The annual-event items of the Calendar menu, kept in step with the selected day.
#pragma once

#include <QDate>
#include <QString>

class QAction;

namespace events {

struct AnnualEventItem
{
    QString caption;
    bool visible = true;
    friend bool operator==(const AnnualEventItem &, const AnnualEventItem &) = default;
};

struct AnnualEventItems
{
    AnnualEventItem addOnSameDate; // "&Add Annual Event for September 22..."
    AnnualEventItem addOnNthWeekday; // "A&dd Annual Event for the 1st Wednesday in September..."
    AnnualEventItem addOnFourthWeekday; // "Add Annual Event for the &4th Thursday in November..."
    AnnualEventItem addOnNthLastWeekday; // "Add A&nnual Event for the Last Wednesday in ..."
    AnnualEventItem remove; // "&Remove Annual Event for September..."
};

// Captions and visibility for the selected day. A hidden ordinal item still gets its caption.
AnnualEventItems annualEventItems(QDate selectedDate);

// The main window's actions for the items, in the order they were added to the menu.
struct AnnualEventActions
{
    QAction *addOnSameDate = nullptr;
    QAction *addOnNthWeekday = nullptr;
    QAction *addOnNthLastWeekday = nullptr;
    QAction *remove = nullptr;
    QAction *addOnFourthWeekday = nullptr;
};

// Sets the actions' captions and visibility from the selected day; run at every
// selected-day refresh.
void updateAnnualEventActions(const AnnualEventActions &actions, QDate selectedDate);

} // namespace events
