#pragma once

// What the key codes need of the system (KeyCodesPosix.cpp, KeyCodesWindows.cpp).
class QKeyEvent;

namespace quorl::keys {

// The virtual-key code the system gave with the event, or 0 where it gives none.
int nativeVirtualKey(const QKeyEvent& event);

// The code of the key at the place the event's key has, when its symbol does not tell (a
// shifted digit, a letter of a layout without Latin letters), or 0.
int codeByPlace(const QKeyEvent& event);

}  // namespace quorl::keys
