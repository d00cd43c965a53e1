#pragma once

#include <string_view>

// A browser's key press in the key table's terms: Windows virtual-key codes (chart/VirtualKeys.h).
namespace quorl::web {

// What a keydown event says of its key.
struct DomKey {
    std::string_view code;   // the key's place: "KeyZ", "Digit1", "Numpad3", "ArrowUp" ...
    std::string_view key;    // what the layout gives there: "z", "я", "&", "ArrowUp" ...
    int keyCode = 0;         // the browser's legacy code, which follows Windows' for the rest
    bool composing = false;  // an input method holds the key
};

// The virtual-key code of `key`, as the desktop's key table reads it, or 0 for a key an input
// method holds. The digit row and the letter keys go by their place where the layout gives no
// digit or Latin letter there (a shifted digit, a Russian or Greek letter), as they do on
// Windows; a Latin letter goes by the layout (Z is Z on a German keyboard too).
int virtualKeyCode(const DomKey& key);

}  // namespace quorl::web
