#include "KeyCodes.h"

#include <QKeyEvent>

#include <array>

namespace quorl::keys {
namespace {

#ifndef _WIN32
// X11 and Wayland report a key's place as its evdev code plus 8 (its scan code here): the digit
// row 1 to 9, 0 is 10 to 19, and the bottom letter row Z X C V B is 52 to 56.
constexpr quint32 kScanCodeDigit1 = 10;
constexpr quint32 kScanCodeDigit0 = 19;
constexpr quint32 kScanCodeZ = 52;
constexpr std::array<char, 5> kBottomRow = {'Z', 'X', 'C', 'V', 'B'};

// The code of the key at this place when its symbol does not tell: a shifted digit ("!" for 1
// on a US keyboard), or a letter of a layout without Latin letters (Russian, Greek ...), which
// then acts by its place, as it does on Windows.
int codeByPlace(quint32 scanCode)
{
    if (scanCode >= kScanCodeDigit1 && scanCode <= kScanCodeDigit0)
        return scanCode == kScanCodeDigit0 ? VK_0 : VK_0 + static_cast<int>(scanCode - kScanCodeDigit1) + 1;
    if (scanCode >= kScanCodeZ && scanCode < kScanCodeZ + kBottomRow.size())
        return letter(kBottomRow[scanCode - kScanCodeZ]);
    return 0;
}
#endif

}  // namespace

int virtualKeyCode(const QKeyEvent& event)
{
#ifdef _WIN32
    // Windows says which virtual key it was, as the keyboard commands count them. (Events made
    // by a program carry none and are read as elsewhere.)
    if (const quint32 native = event.nativeVirtualKey(); native != 0)
        return static_cast<int>(native);
#endif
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
#ifndef _WIN32
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return codeByPlace(event.nativeScanCode());
#endif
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
