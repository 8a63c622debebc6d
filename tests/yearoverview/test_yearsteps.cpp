// The year overview's keys over month, year and range borders.
#include "yearoverview/yearsteps.h"

#include <gtest/gtest.h>

using yearoverview::dateAfterKey;

TEST(YearSteps, KeysAcrossBordersAndRangeEnds)
{
    // A step that would leave the range is dropped whole, not cut short at the border: Up from 5
    // January 1988 would land on 29 December 1987, so the expected date stays the 5th, not the
    // 1st. A year step onto a missing day takes the month's last, as 29 February 2004 gives 28
    // February 2003.
    const struct
    {
        QDate from;
        Qt::Key key;
        QDate to;
    } cases[] = {
        {QDate(2002, 9, 30), Qt::Key_Right, QDate(2002, 10, 1)},
        {QDate(2002, 10, 1), Qt::Key_Left, QDate(2002, 9, 30)},
        {QDate(2002, 12, 29), Qt::Key_Down, QDate(2003, 1, 5)},
        {QDate(2003, 1, 3), Qt::Key_Up, QDate(2002, 12, 27)},
        {QDate(2004, 2, 26), Qt::Key_Down, QDate(2004, 3, 4)}, // past the leap day
        {QDate(2004, 2, 29), Qt::Key_PageUp, QDate(2003, 2, 28)},
        {QDate(2002, 9, 22), Qt::Key_PageDown, QDate(2003, 9, 22)},
        {QDate(2002, 9, 22), Qt::Key_Home, QDate(2002, 1, 1)},
        {QDate(2002, 9, 22), Qt::Key_End, QDate(2002, 12, 31)},
        // The range's ends hold.
        {QDate(1988, 1, 1), Qt::Key_Left, QDate(1988, 1, 1)},
        {QDate(1988, 1, 5), Qt::Key_Up, QDate(1988, 1, 5)},
        {QDate(1988, 6, 1), Qt::Key_PageUp, QDate(1988, 6, 1)},
        {QDate(2038, 12, 31), Qt::Key_Right, QDate(2038, 12, 31)},
        {QDate(2038, 12, 28), Qt::Key_Down, QDate(2038, 12, 28)},
        {QDate(2038, 3, 1), Qt::Key_PageDown, QDate(2038, 3, 1)},
    };
    for (const auto &c : cases) {
        // An empty result also fails here, since it equals no date. EXPECT lets the remaining rows
        // run after a mismatch.
        EXPECT_EQ(dateAfterKey(c.from, c.key), c.to)
            << c.from.toString(Qt::ISODate).toStdString() << " key " << c.key;
    }
    // A key that is no step yields nullopt, unlike a step held at the range's end, which returns
    // the starting date.
    EXPECT_EQ(dateAfterKey(QDate(2002, 9, 22), Qt::Key_A), std::nullopt);
}
