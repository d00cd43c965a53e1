/*
 * Tries three sources in turn for a key's code: the system's own code, Qt's key, then the key's
 * place. The first that gives a code wins. Modifiers go into a separate bit mask.
 */
#include "KeyCodes.h"

#include <QKeyEvent>

#include "KeyCodesPlatform.h"

namespace quorl::keys {

int virtualKeyCode(const QKeyEvent& event)
{
    if (const int native = nativeVirtualKey(event); native != 0)
        return native;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        // Qt gives Key_5 for both fives: the main one becomes 48 + 5 = 53, the pad's 96 + 5 = 101.
        return event.modifiers().testFlag(Qt::KeypadModifier) ? kNumpad0 + digit : kDigit0 + digit;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return kLetterA + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    default: break;
    }
    // Keypad arrows have already matched above; other keypad symbols, such as plus, end as 0.
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return codeByPlace(event);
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
