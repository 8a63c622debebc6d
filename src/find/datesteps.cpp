// Month and year steps.
#include "datesteps.h"

#include "notes/notetable.h"

namespace find {

// Works out the target days of month and year steps, giving back the selected day where
// notes::holdsDay() refuses the target.
bool monthStepStays(QDate selected, int step)
{
    return !notes::holdsDay(firstDayOfMonth(selected).addMonths(step));
}

QDate monthStep(QDate selected, int step, QDate today)
{
    if (monthStepStays(selected, step))
        return selected;
    // Counting from the 1st avoids short months: January 31 with step 1 gives February 1, or today
    // if today is in that February.
    const QDate first = firstDayOfMonth(selected).addMonths(step);
    if (first.year() == today.year() && first.month() == today.month())
        return today;
    return first;
}

QDate yearStep(QDate selected, int step)
{
    const QDate moved = selected.addYears(step); // QDate turns February 29 into February 28
    return notes::holdsDay(moved) ? moved : selected;
}

QDate firstDayOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate lastDayOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), day.daysInMonth());
}

} // namespace find
