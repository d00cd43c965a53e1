#pragma once

// The rules of the program's Japanese, as its tests hold texts to them: 「」 for quoting, no
// space between Japanese words, a space between Japanese words and Latin letters or digits,
// states said as states, and the columns a line takes.
#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8.h"

namespace quorl::test_support {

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

// Kana and kanji: the letters of Japanese words, not its punctuation.
inline bool isKanaOrKanji(char32_t c)
{
    return isKana(c) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

inline bool isLatinOrDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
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
        // A placeholder (%1, %L1) is no word of the text; what fills it is checked where it is
        // filled, so that 「この行は%1です」 passes and 「この行はASCII…」 does not.
        const bool placeholder = (i > 0 && c[i - 1] == U'%') || (i > 1 && c[i - 1] == U'L' && c[i - 2] == U'%');
        if (!isLatinOrDigit(c[i]) || placeholder)
            continue;
        if ((i > 0 && isKanaOrKanji(c[i - 1])) || (i + 1 < c.size() && isKanaOrKanji(c[i + 1])))
            return "a Latin letter or digit run into a Japanese word, where a space parts them";
    }
    return {};
}

// Reports of how a file is, said in the form of a state: 「超えている」, 「終わっています」. The
// dictionary and ます forms of these verbs say what will happen, not what is.
inline std::string stateFault(std::string_view text)
{
    static const char* const kChanges[] = {"超える", "超えます", "終わる", "終わります", "切れる", "切れます", "欠ける", "欠けます"};
    static const char* const kClauseEnds[] = {"", "。", "、", ": ", "（"};
    for (const char* change : kChanges) {
        for (std::size_t at = text.find(change); at != std::string_view::npos; at = text.find(change, at + 1)) {
            const std::string_view after = text.substr(at + std::string_view(change).size());
            for (const std::string_view end : kClauseEnds) {
                if (end.empty() ? after.empty() : after.starts_with(end))
                    return std::string("a state said as a change: ") + change;
            }
        }
    }
    return {};
}

}  // namespace quorl::test_support
