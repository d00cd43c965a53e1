#pragma once

// The rules of the program's Japanese, as its tests hold texts to them: 「」 for quoting, no
// space between Japanese words, no digit run into kana, and the columns a line takes.
#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8.h"

namespace quorl::testing {

inline std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    while (!text.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(text);
        points.push_back(decoded.codePoint);
        text.remove_prefix(decoded.length);
    }
    return points;
}

inline bool isKana(char32_t c)
{
    return c >= 0x3040 && c <= 0x30FF;
}

// Kana, kanji, and the Japanese punctuation and full-width forms (、。「」（）：).
inline bool isJapanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Columns on a terminal: wide and full-width characters take two (half-width katakana one).
inline int columns(std::string_view line)
{
    const auto wide = [](char32_t c) {
        return (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
               (c >= 0xFFE0 && c <= 0xFFE6);
    };
    int width = 0;
    for (const char32_t c : codePoints(line))
        width += wide(c) ? 2 : 1;
    return width;
}

// What is wrong with `text` as Japanese of this program, or nothing.
inline std::string styleFault(std::string_view text)
{
    const std::vector<char32_t> c = codePoints(text);
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == U'"')
            return "an ASCII quotation mark, where 「」 quote in Japanese";
        if (c[i] == U' ' && i > 0 && i + 1 < c.size() && isJapanese(c[i - 1]) && isJapanese(c[i + 1]))
            return "a space between two Japanese characters";
        // The number of a placeholder (%1, %L1) is no digit of the text.
        const bool placeholder = (i > 0 && c[i - 1] == U'%') || (i > 1 && c[i - 1] == U'L' && c[i - 2] == U'%');
        if (c[i] >= U'0' && c[i] <= U'9' && !placeholder && i + 1 < c.size() && isKana(c[i + 1]))
            return "a digit followed directly by kana";
    }
    return {};
}

}  // namespace quorl::testing
