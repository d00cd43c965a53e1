#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace quorl {

using CommandFunction = int (*)(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

// What a command's main does on every system: takes the arguments as UTF-8 (on Windows from
// the wide command line, so that names in Japanese arrive whole), sets the standard streams to
// bytes as they are (no CR LF translation of a page or chart), speaks the user's language, and
// runs `command`. Gives the exit status.
int runCommandLine(int argc, char** argv, CommandFunction command);

}  // namespace quorl
