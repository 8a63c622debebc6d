// Moving the selected date by the arrow keys inside the shown month, and keeping a date within
// the note table's years.
#pragma once

#include <QDate>
#include <QtCore/qnamespace.h>
#include <optional>

namespace grid {

// The date after an arrow key: a day back or forward for Left and Right, a week for Up and
// Down, whatever modifiers are held; the same date when the move would leave the month. None
// for any other key.
std::optional<QDate> dateAfterArrowKey(
    QDate selected, Qt::Key key, Qt::KeyboardModifiers modifiers);

// A date of a year after 2038 becomes December 1, 2038, one before 1988 January 1, 1988: the
// first day of the nearest month of the note table. Dates inside stay as they are.
QDate keptInNoteYears(QDate date);

} // namespace grid
