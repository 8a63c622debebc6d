// Where a window read from the data file goes on a screen that may be smaller than the one it
// was saved on.
#pragma once

#include <QRect>

namespace mainwindow {

// The frame rectangle moved onto `available` (the screen less its panels) as far as it sticks
// out, and shrunk only where it is larger than `available` even then. A frame that lies
// inside already stays as it is.
QRect fitOntoScreen(const QRect &frame, const QRect &available);

} // namespace mainwindow
