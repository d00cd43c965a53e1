#pragma once

#include <span>
#include <string>

#include "StandardStreams.h"
#include "messages/Words.h"

namespace quorl {

using CommandFunction = int (*)(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams);

// What a command's main does on every system: takes the arguments as UTF-8 (on Windows from
// the wide command line, so that names in Japanese arrive whole), reads and writes pages and
// charts on the standard streams as bytes, speaks the user's language, and runs `command`.
// Gives the exit status.
int runCommandLine(int argc, char** argv, CommandFunction command);

}  // namespace quorl
