#pragma once

// What a command's main needs of the system it runs on (ProgramMainPosix.cpp,
// ProgramMainWindows.cpp).
#include <memory>
#include <string>
#include <vector>

#include "StandardStreams.h"

namespace quorl {

// The program's arguments, without its name, as UTF-8.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// The language among `language` (a code, "ja") and English that the commands' words can be
// shown in: English where the user's character set cannot hold the language.
std::string shownLanguage(const std::string& language);

// The standard streams as the commands use them, set up for as long as this lives.
class ConsoleStreams {
public:
    virtual ~ConsoleStreams() = default;
    virtual const StandardStreams& streams() const = 0;
};

// The system's standard streams, set up for the commands.
std::unique_ptr<ConsoleStreams> openConsoleStreams();

}  // namespace quorl
