#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8 and code page 932 (Shift_JIS as Windows writes it), the
// encoding of every file this program reads and writes. One table, made from the system's
// converter (base/make_cp932_table.cpp), so that every platform converts alike. A
// character counts as encodable only when its bytes read back as the same character.
namespace quorl::cp932 {

// Gives the text that stands in for a character CP932 cannot hold (itself encodable).
using Replacement = std::function<std::string(char32_t codePoint)>;

// A character that could not be encoded, and its place (in bytes) in the UTF-8 input.
// Bytes that are not valid UTF-8 are reported as U+FFFD.
struct Unencodable {
    char32_t codePoint;
    std::size_t offset;
};

// The CP932 bytes of `utf8`, or the first character that CP932 cannot hold.
std::optional<std::string> encode(std::string_view utf8, Unencodable* failure = nullptr);

// Whether the CP932 bytes of one character other than ASCII may stand in the output.
using Acceptance = std::function<bool(std::string_view bytes)>;

// The CP932 bytes of `utf8`, with every character that CP932 cannot hold replaced, and so
// every character whose bytes `accept` (when given) refuses.
std::string encode(std::string_view utf8, const Replacement& replace, const Acceptance& accept = {});

// The UTF-8 text of `bytes`, or nothing when they are not valid CP932.
std::optional<std::string> decode(std::string_view bytes);

// The code point of one character's CP932 bytes (one byte, or a lead and a trail byte), or
// nothing when they are not a valid character.
std::optional<char32_t> decodeCharacter(std::string_view bytes);

}  // namespace quorl::cp932
