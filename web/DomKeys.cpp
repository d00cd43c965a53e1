#include "DomKeys.h"

#include "chart/VirtualKeys.h"

namespace quorl::web {

namespace {

// The browser's code for keys an input method holds, where isComposing is not yet set.
constexpr int kImeProcessKey = 229;

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

int virtualKeyCode(const DomKey& key)
{
    if (key.composing || key.keyCode == kImeProcessKey)
        return 0;
    if (key.code.size() == 6 && key.code.starts_with("Digit") && key.code[5] >= '0' && key.code[5] <= '9')
        return vk::kDigit0 + (key.code[5] - '0');
    if (key.key.size() == 1 && isAsciiLetter(key.key[0]))
        return vk::letter(static_cast<char>(key.key[0] & ~0x20));
    if (key.code.size() == 4 && key.code.starts_with("Key") && key.code[3] >= 'A' && key.code[3] <= 'Z')
        return vk::letter(key.code[3]);
    return key.keyCode;
}

}  // namespace quorl::web
