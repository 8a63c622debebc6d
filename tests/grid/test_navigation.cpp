// Arrow keys inside the shown month (with and without a redraw), the month buttons' date, and
// the years of the note table.
#include "grid/navigation.h"
#include "gridfixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// A colour no grid uses, put where the weekday header is drawn, so a redraw shows.
const QColor kMarker(255, 0, 255);

// Paints a square of 4 by 4 pixels in the top left corner, given in twips because the canvas draws
// in them. It goes over the finished picture and stays until the header is drawn again.
void putMarker(grid::RetainedCanvas &box)
{
    box.fillRect(0, 0, platform::twipsX(4), platform::twipsY(4), kMarker);
}

// Looks at a pixel inside the square rather than on its border, so rounding from twips to pixels
// cannot decide the answer.
bool markerStands(const grid::RetainedCanvas &box)
{
    return box.image().pixelColor(1, 1) == kMarker;
}

// Delivers the key directly and synchronously, so the grid needs neither a shown window nor the
// keyboard focus.
void pressKey(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
}

} // namespace

TEST(MonthGridKeys, ArrowsStayInsideTheMonthAndOtherKeysOnlyRedraw)
{
    const struct
    {
        QDate from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate to;
        // Not the same as "the date changed": an arrow that would leave the month draws nothing,
        // while a key that is no arrow redraws with the date as it was.
        bool redrawn;
    } cases[] = {
        {QDate(2002, 9, 30), Qt::Key_Right, {}, QDate(2002, 9, 30), false},
        {QDate(2002, 9, 1), Qt::Key_Left, {}, QDate(2002, 9, 1), false},
        {QDate(2002, 9, 7), Qt::Key_Up, {}, QDate(2002, 9, 7), false},
        {QDate(2002, 9, 24), Qt::Key_Down, {}, QDate(2002, 9, 24), false},
        {QDate(2038, 12, 31), Qt::Key_Right, {}, QDate(2038, 12, 31), false},
        {QDate(1988, 1, 1), Qt::Key_Left, {}, QDate(1988, 1, 1), false},
        {QDate(2001, 2, 28), Qt::Key_Right, {}, QDate(2001, 2, 28), false},
        {QDate(2000, 2, 28), Qt::Key_Right, {}, QDate(2000, 2, 29), true},
        {QDate(2002, 9, 29), Qt::Key_Right, {}, QDate(2002, 9, 30), true},
        {QDate(2002, 9, 2), Qt::Key_Left, {}, QDate(2002, 9, 1), true},
        {QDate(2002, 9, 8), Qt::Key_Up, {}, QDate(2002, 9, 1), true},
        {QDate(2002, 9, 23), Qt::Key_Down, {}, QDate(2002, 9, 30), true},
        // Modifiers change nothing: Shift, Ctrl and Alt with an arrow move as the arrow alone.
        {QDate(2002, 9, 23), Qt::Key_Down, Qt::ShiftModifier, QDate(2002, 9, 30), true},
        {QDate(2002, 9, 23), Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier,
            QDate(2002, 9, 22), true},
        {QDate(2002, 9, 30), Qt::Key_Right, Qt::ShiftModifier, QDate(2002, 9, 30), false},
        {QDate(2002, 9, 22), Qt::Key_A, {}, QDate(2002, 9, 22), true},
        {QDate(2002, 9, 22), Qt::Key_Return, {}, QDate(2002, 9, 22), true},
        {QDate(2002, 9, 22), Qt::Key_Shift, Qt::ShiftModifier, QDate(2002, 9, 22), true},
    };
    for (const auto &c : cases) {
        const std::string what
            = c.from.toString(Qt::ISODate).toStdString() + " key " + std::to_string(int(c.key));
        GridFixture f(QSize(300, 250), c.from);
        // The grid has to be drawn before the marker is put on it, so that only drawing caused by
        // the key can wipe the marker out.
        f.draw();
        putMarker(f.box);
        pressKey(f.box, c.key, c.modifiers);
        EXPECT_EQ(f.box.selectedDate(), c.to) << what;
        EXPECT_EQ(!markerStands(f.box), c.redrawn) << what;
        if (c.redrawn) {
            // The selected day is filled black, so its centre shows that the redraw used the new
            // date.
            EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(c.to.day()))), QColor(0, 0, 0))
                << what;
        }
    }
}

TEST(MonthGrid, SelectedDateIsKeptInTheNoteYearsAndSignalledOnChange)
{
    GridFixture f(QSize(300, 250), QDate(2002, 9, 22));
    QList<QDate> signalled;
    QObject::connect(
        &f.box, &grid::MonthGrid::selectedDateChanged, [&](QDate date) { signalled << date; });
    // The cases run in order on one grid, and each starts from the date the one before it left.
    // The null date therefore expects 1988-01-01: it is ignored and the earlier selection stays.
    const struct
    {
        QDate set;
        QDate selected;
    } cases[] = {
        {QDate(2039, 3, 4), QDate(2038, 12, 31)},
        {QDate(1987, 12, 31), QDate(1988, 1, 1)},
        {QDate(1988, 1, 1), QDate(1988, 1, 1)},
        {QDate(), QDate(1988, 1, 1)},
        {QDate(2002, 9, 23), QDate(2002, 9, 23)},
    };
    for (const auto &c : cases) {
        f.box.setSelectedDate(c.set);
        EXPECT_EQ(f.box.selectedDate(), c.selected) << c.set.toString().toStdString();
    }
    // Five calls give three signals. Setting 1988-01-01 again and setting a null date leave the
    // selection alone and report nothing, and a date out of range is reported as the one actually
    // selected.
    EXPECT_EQ(
        signalled, (QList<QDate>{QDate(2038, 12, 31), QDate(1988, 1, 1), QDate(2002, 9, 23)}));

    // Past the last year this function gives the 1st of the last December, where the grid's own
    // setter above ends on the 31st. Before the first year both give 1988-01-01, and a date inside
    // the range comes back unchanged.
    EXPECT_EQ(grid::keptInNoteYears(QDate(2039, 3, 4)), QDate(2038, 12, 1));
    EXPECT_EQ(grid::keptInNoteYears(QDate(1987, 12, 31)), QDate(1988, 1, 1));
    EXPECT_EQ(grid::keptInNoteYears(QDate(2038, 12, 31)), QDate(2038, 12, 31));
}
