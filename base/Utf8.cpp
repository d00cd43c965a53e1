/*
 * Converts between UTF-8 bytes and code points, and checks or counts text by its byte patterns.
 * isValid walks its input with decodeFirst, which reports a bad byte as U+FFFD with length 1
 * instead of failing, so the walk moves on by at least one byte. encode checks nothing about its
 * argument, and characterCount counts correctly only for text that is already valid.
 */
#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace quorl::utf8 {
namespace {
constexpr char32_t kReplacementCharacter = 0xFFFD;
}

Decoded decodeFirst(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The smallest code point that needs this many bytes; anything below it was written in a
    // longer form than necessary.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacementCharacter, 1};
    }
    // Must come before the loop, which would otherwise read past the end of a sequence cut short.
    if (text.size() < length)
        return {kReplacementCharacter, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {kReplacementCharacter, 1};
        // Each continuation byte adds six bits: E3 81 82 gives 0x3, then 0xC1, then 0x3042.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80; F4 90 80 80 gives 0x110000, past the last code
    // point; surrogates are refused too.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kReplacementCharacter, 1};
    return {codePoint, length};
}

std::string encode(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

bool isAscii(std::string_view text)
{
    // Eight bytes at a time, without a branch per byte: pages and chart files are mostly
    // ASCII, and every line of them passes through here.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (; at + sizeof seen <= text.size(); at += sizeof seen) {
        std::uint64_t eight = 0;
        // Copied because the text may not be aligned for a 64-bit read.
        std::memcpy(&eight, text.data() + at, sizeof eight);
        seen |= eight;
    }
    for (; at < text.size(); ++at)
        seen |= static_cast<unsigned char>(text[at]);
    // Tail bytes were merged into the low byte, which the mask also covers.
    return (seen & kHighBits) == 0;
}

bool isValid(std::string_view bytes)
{
    while (!bytes.empty()) {
        const Decoded c = decodeFirst(bytes);
        // U+FFFD is valid itself when it was written as its three bytes.
        if (c.codePoint == kReplacementCharacter && c.length == 1)
            return false;
        bytes.remove_prefix(c.length);
    }
    return true;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Counts the bytes that start a character: 10xxxxxx only continues one, so E3 81 82 adds
        // one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace quorl::utf8
