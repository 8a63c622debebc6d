// fitOntoScreen: first moved, then shrunk.
#include "screenfit.h"

#include <algorithm>

namespace mainwindow {

namespace {

// One side: the start and length of a span moved into [low, low + room), shrunk to room only
// when it is longer.
std::pair<int, int> fitSpan(int start, int length, int low, int room)
{
    const int fitted = std::min(length, room);
    return {std::clamp(start, low, low + room - fitted), fitted};
}

} // namespace

QRect fitOntoScreen(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame;
    const auto [left, width] = fitSpan(frame.x(), frame.width(), available.x(), available.width());
    const auto [top, height]
        = fitSpan(frame.y(), frame.height(), available.y(), available.height());
    return {left, top, width, height};
}

} // namespace mainwindow
