#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the program's own text encoding.
namespace quorl::utf8 {

// A code point and the bytes it took.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The code point at the start of `text` (not empty); a byte that does not begin a valid,
// shortest-form sequence is taken alone as U+FFFD.
Decoded decodeFirst(std::string_view text);

// The UTF-8 bytes of one code point.
std::string encode(char32_t codePoint);

// True when every byte is below 0x80: such text is the same in UTF-8 and CP932.
bool isAscii(std::string_view text);

// Whether `bytes` are valid UTF-8.
bool isValid(std::string_view bytes);

// The number of characters (code points) in valid UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace quorl::utf8
