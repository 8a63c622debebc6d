// A month grid with its own notes, and helpers to read a cell's pixels and to click on it.
#pragma once

#include "grid/monthdrawing.h"
#include "grid/monthgeometry.h"
#include "grid/monthgrid.h"
#include "notes/notetable.h"
#include "platform/monthshape.h"
#include "platform/twips.h"

#include <QImage>
#include <QTest>
#include <cmath>

struct GridFixture
{
    GridFixture(QSize pixels, QDate selectedDate)
    {
        box.resize(pixels);
        box.setSelectedDate(selectedDate);
    }

    platform::MonthShape shape() const
    {
        return grid::monthShapeOnGrid(
            box.selectedDate().year(), box.selectedDate().month(), box.firstDayOfWeek());
    }

    grid::GridMetrics metrics() const { return grid::gridMetricsOf(box, shape().rows); }

    grid::CellRect rectOf(grid::Cell cell) const { return grid::cellRect(metrics(), cell); }

    grid::CellRect rectOfDay(int day) const
    {
        return rectOf(grid::cellOfDay(shape().firstWeekday, day));
    }

    static QPointF centre(const grid::CellRect &r)
    {
        return {r.left + r.width / 2.0, r.top + r.height / 2.0};
    }

    QColor pixelAtTwips(QPointF p) const
    {
        return box.image().pixelColor(
            int(p.x() / platform::twipsPerPixelX()), int(p.y() / platform::twipsPerPixelY()));
    }

    // At the 8 bits per channel of the image: palette colours may carry finer fractions.
    static QColor colour(const QColor &value) { return QColor::fromRgb(value.rgb()); }
    QColor colour(QPalette::ColorRole role) const { return colour(box.palette().color(role)); }

    // The cell's pixels inside its outline, which neighbours share.
    static QImage interior(const grid::RetainedCanvas &b, const grid::CellRect &r)
    {
        const int x1 = int(std::lround(r.left / platform::twipsPerPixelX())) + 2;
        const int y1 = int(std::lround(r.top / platform::twipsPerPixelY())) + 2;
        const int x2 = int(std::lround((r.left + r.width) / platform::twipsPerPixelX())) - 2;
        const int y2 = int(std::lround((r.top + r.height) / platform::twipsPerPixelY())) - 2;
        return b.image().copy(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }

    void draw() { box.redraw(); }

    // A press of the mouse button at a point in twips, on the shown grid.
    void click(QPointF twips, Qt::MouseButton button = Qt::LeftButton)
    {
        box.show();
        QTest::mousePress(&box, button, Qt::NoModifier,
            QPoint(platform::pixelsX(twips.x()), platform::pixelsY(twips.y())));
    }

    notes::NoteTable notes;
    grid::MonthGrid box{notes};
};
