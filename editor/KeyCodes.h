#pragma once

#include <Qt>

#include "chart/VirtualKeys.h"

class QKeyEvent;

// The chart commands listen to Windows virtual-key codes; Qt's key events are mapped here.
namespace quorl::keys {

using namespace quorl::vk;

// Bits of the modifier mask: Shift, Ctrl, Alt.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The virtual-key code of the key pressed: digits of the main keyboard 48 to 57, of the
// numeric pad 96 to 105, letters 65 to 90, arrows 37 to 40; 0 for any other key. A digit
// key counts as its digit with Shift held as well (where Qt reports the shifted symbol,
// the key's scan code tells the digit).
int virtualKeyCode(const QKeyEvent& event);

// The modifier mask of `modifiers`.
int shiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace quorl::keys
