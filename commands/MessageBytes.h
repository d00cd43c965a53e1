#pragma once

#include <string>
#include <string_view>

namespace quorl::windows {

// The bytes of a message (UTF-8) written to a file or a pipe while the console's output code
// page is `codePage`: what the console's reader (PowerShell, `more`) decodes them with. UTF-8
// as it stands with no console (0) or a UTF-8 one; otherwise in the code page, each character
// it cannot hold as "?".
std::string messageBytes(std::string_view message, unsigned codePage);

}  // namespace quorl::windows
