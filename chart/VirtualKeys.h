#pragma once

// The key codes the keyboard commands listen to: Windows virtual-key codes, whatever the
// platform, since charts are typed by the keys' places that these codes name.
namespace quorl::vk {

inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_0 = 48;        // to VK_0 + 9: the digit row
inline constexpr int VK_A = 65;        // to VK_A + 25: the letters
inline constexpr int VK_NUMPAD0 = 96;  // to VK_NUMPAD0 + 9: the numeric pad

// The code of letter key `letter` ('A' to 'Z').
constexpr int letter(char letter)
{
    return VK_A + (letter - 'A');
}

}  // namespace quorl::vk
