/*
 * Fills the numbered markers of a message pattern in one pass from left to right and copies
 * everything else through unchanged. Only whole numbers under the L form go through the digit
 * grouping; text goes in as it is under either form.
 */
#include "Format.h"

#include <vector>

namespace quorl::messages {
namespace {

// Both languages the program speaks group digits by threes with a comma.
std::string grouped(std::int64_t number)
{
    // Negating in unsigned arithmetic gives even the lowest 64-bit value a magnitude, where
    // negating the signed number would overflow.
    const std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    std::string out = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string format(std::string_view pattern, std::initializer_list<Argument> arguments)
{
    const std::vector<Argument> values(arguments);
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool localized = c == '%' && at + 2 < pattern.size() && pattern[at + 1] == 'L';
        const std::size_t digitAt = at + (localized ? 2 : 1);
        if (c != '%' || digitAt >= pattern.size() || pattern[digitAt] < '1' || pattern[digitAt] > '9' ||
            static_cast<std::size_t>(pattern[digitAt] - '1') >= values.size()) {
            out += c;
            continue;
        }
        const Argument& value = values[static_cast<std::size_t>(pattern[digitAt] - '1')];
        if (const std::string* text = std::get_if<std::string>(&value))
            out += *text;
        else
            out += localized ? grouped(std::get<std::int64_t>(value)) : std::to_string(std::get<std::int64_t>(value));
        // Moves to the marker's digit, which the loop then steps past. Inserted values are not
        // scanned, so a "%2" inside a file name stays as it is.
        at = digitAt;
    }
    return out;
}

}  // namespace quorl::messages
