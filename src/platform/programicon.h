// The program's own icon, a calendar page, in every size that we ship.
#pragma once

#include <QIcon>

namespace platform {

// The sizes of the icon's renderings, in pixels, smallest first.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon programIcon();

// The icon with one rendering only, of the size we ship nearest at or above `pixels`: the one
// a window shows first, in its title bar, while the others are still to be decoded.
QIcon programIcon(int pixels);

// The size of that rendering: the smallest at or above `pixels`, else the largest.
int programIconSizeFor(int pixels);

} // namespace platform
