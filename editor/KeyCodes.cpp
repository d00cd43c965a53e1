#include "KeyCodes.h"

#include <QKeyEvent>

namespace quorl::keys {
namespace {

// Linux reports evdev key codes plus 8 as scan codes: the digit row 1 to 9, 0 is 10 to 19.
constexpr quint32 kScanCodeDigit1 = 10;
constexpr quint32 kScanCodeDigit0 = 19;

int digitRowCode(quint32 scanCode)
{
    if (scanCode < kScanCodeDigit1 || scanCode > kScanCodeDigit0)
        return 0;
    return scanCode == kScanCodeDigit0 ? VK_0 : VK_0 + static_cast<int>(scanCode - kScanCodeDigit1) + 1;
}

}  // namespace

int virtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return event.modifiers().testFlag(Qt::KeypadModifier) ? VK_NUMPAD0 + digit : VK_0 + digit;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return VK_A + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: break;
    }
    // A shifted digit key arrives as its symbol ("!" for 1 on a US keyboard).
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return digitRowCode(event.nativeScanCode());
    return 0;
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= kShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= kCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= kAltMask;
    return mask;
}

}  // namespace quorl::keys
