#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Result.h"

// Conversions between UTF-8 and code page 932 (Shift_JIS as Windows writes it), the
// encoding of every file this program reads and writes. ASCII needs no converter; on a
// system that has none for CP932, every other character counts as one CP932 cannot hold
// and every non-ASCII byte as invalid, and converterStatus() tells why.
namespace quorl::cp932 {

// Whether this system can convert to and from CP932; the error says why not.
Status converterStatus();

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

// True when every byte is below 0x80: such text is the same in UTF-8 and CP932.
bool isAscii(std::string_view text);

// The number of characters (code points) in valid UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// The UTF-8 bytes of one code point.
std::string encodeUtf8(char32_t codePoint);

// "U+1F3B5" and the character itself in quotes, for messages.
std::string describeCharacter(char32_t codePoint);

}  // namespace quorl::cp932
