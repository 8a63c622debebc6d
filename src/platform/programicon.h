// The program's own icon, a calendar page, in every size that we ship.
#pragma once

#include <QIcon>

namespace platform {

// The sizes of the icon's renderings, in pixels, smallest first.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon programIcon();

} // namespace platform
