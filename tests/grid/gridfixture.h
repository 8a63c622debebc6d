// A month grid picture box with its own notes, and helpers to read a cell's pixels.
#pragma once

#include "grid/monthgeometry.h"
#include "grid/monthgrid.h"
#include "notes/notetable.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QImage>
#include <cmath>

struct GridFixture
{
    GridFixture(QSize pixels, const QString &selectedDate)
    {
        box.resize(pixels);
        box.setTag(selectedDate);
    }

    grid::GridMetrics metrics() const
    {
        const auto facts = grid::monthFacts(box.tag());
        return grid::gridMetrics(float(box.scaleWidth()), float(box.scaleHeight()),
            float(box.textHeight(QStringLiteral("Wednesday"))), facts->rows);
    }

    grid::CellRect rectOf(grid::Cell cell) const { return grid::cellRect(metrics(), cell); }

    grid::CellRect rectOfDay(int day) const
    {
        return rectOf(grid::cellOfDay(grid::monthFacts(box.tag())->firstWeekday, day));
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
    QColor colour(platform::ThemeColour value) const
    {
        return QColor::fromRgb(value.resolved(box.palette()).rgb());
    }

    // The cell's pixels inside its outline, which neighbours share.
    static QImage interior(const platform::PictureBox &b, const grid::CellRect &r)
    {
        const int x1 = int(std::lround(r.left / platform::twipsPerPixelX())) + 2;
        const int y1 = int(std::lround(r.top / platform::twipsPerPixelY())) + 2;
        const int x2 = int(std::lround((r.left + r.width) / platform::twipsPerPixelX())) - 2;
        const int y2 = int(std::lround((r.top + r.height) / platform::twipsPerPixelY())) - 2;
        return b.image().copy(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }

    void draw(std::optional<QPointF> click = std::nullopt)
    {
        Calendar3::DrawMonth(box, notes, click);
    }

    notes::NoteTable notes;
    platform::PictureBox box;
};
