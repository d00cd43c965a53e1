#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace quorl::messages {

// A value put into a message: text (UTF-8) or a whole number.
using Argument = std::variant<std::string, std::int64_t>;

// `pattern` with %1 to %9 replaced by the arguments in order, as Qt Linguist's translators
// write them: "%L1" writes a number grouped by thousands (16,777,217), "%1" as it is.
// A marker without an argument stays as it is.
std::string format(std::string_view pattern, std::initializer_list<Argument> arguments);

}  // namespace quorl::messages
