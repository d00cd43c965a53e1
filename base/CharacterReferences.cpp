/*
 * Decodes character references in one pass from left to right. Text between ampersands is copied
 * as it stands, and at each ampersand the named references are tried before the numeric form.
 * Decoded output is never scanned again, so with "&amp;" among the names, "&amp;lt;" becomes
 * "&lt;" and stays so.
 */
#include "CharacterReferences.h"

#include <optional>
#include <utility>

#include "Utf8.h"

namespace quorl {
namespace {

std::optional<unsigned> digitValue(char c, unsigned base)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (base == 16 && c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (base == 16 && c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// The length of the reference at the start of `text` and the text it stands for, or a length
// of 0 when none begins there.
std::pair<std::size_t, std::string> referenceAt(std::string_view text, std::span<const NamedReference> named)
{
    for (const NamedReference& reference : named) {
        if (text.starts_with(reference.reference))
            return {reference.reference.size(), std::string(1, reference.character)};
    }
    if (!text.starts_with("&#"))
        return {0, {}};
    std::size_t at = 2;
    unsigned base = 10;
    if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        ++at;
    }
    constexpr std::size_t kMostDigits = 8;  // more than any code point needs, and no overflow
    char32_t value = 0;
    std::size_t digits = 0;
    // For "&#x41;" the loop starts at index 3, builds 4 * 16 + 1 = 65 and stops at index 5, the
    // semicolon, giving length 6. A ninth digit is left unread and so fails the semicolon test
    // below, even after leading zeros.
    for (; at < text.size() && digits < kMostDigits; ++at, ++digits) {
        const std::optional<unsigned> digit = digitValue(text[at], base);
        if (!digit)
            break;
        value = value * base + *digit;
    }
    const bool isCharacter = value != 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (digits == 0 || at >= text.size() || text[at] != ';' || !isCharacter)
        return {0, {}};
    return {at + 1, utf8::encode(value)};
}

}  // namespace

std::string decodeReferences(std::string_view text, std::span<const NamedReference> named)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ampersand = text.find('&', at);
        // Without a further ampersand the count is huge, and substr cuts it to the rest of the
        // text.
        decoded += text.substr(at, ampersand - at);
        if (ampersand == std::string_view::npos)
            break;
        const auto [length, character] = referenceAt(text.substr(ampersand), named);
        decoded += length ? character : "&";
        // Stepping over a lone ampersand by 1 keeps the loop moving.
        at = ampersand + (length ? length : 1);
    }
    return decoded;
}

}  // namespace quorl
