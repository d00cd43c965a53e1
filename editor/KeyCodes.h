#pragma once

#include <Qt>

class QKeyEvent;

// The chart commands listen to Windows virtual-key codes; Qt's key events are mapped here.
namespace quorl::keys {

inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_0 = 48;          // to VK_0 + 9
inline constexpr int VK_A = 65;          // to VK_A + 25
inline constexpr int VK_NUMPAD0 = 96;    // to VK_NUMPAD0 + 9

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
