// The platform's virtual-key codes for Qt keys, as the key-down handlers expect them.
#pragma once

#include <QtCore/qnamespace.h>

namespace platform {

constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;

// The virtual-key code of a Qt::Key; 0 for a key that has none.
int virtualKeyCode(int qtKey);

// The shift state of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform
