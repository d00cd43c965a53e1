#pragma once

// The key codes the keyboard commands listen to: Windows virtual-key codes, whatever the
// platform, since charts are typed by the keys' places that these codes name.
namespace quorl::vk {

inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDigit0 = 48;   // to kDigit0 + 9: the digit row
inline constexpr int kLetterA = 65;  // to kLetterA + 25: the letters
inline constexpr int kNumpad0 = 96;  // to kNumpad0 + 9: the numeric pad

// The code of letter key `letter` ('A' to 'Z').
constexpr int letter(char letter)
{
    return kLetterA + (letter - 'A');
}

}  // namespace quorl::vk
