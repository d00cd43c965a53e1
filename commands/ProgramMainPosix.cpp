// The command line and the standard streams on POSIX systems.
#include <iostream>

#include "ProgramPlatform.h"

namespace quorl {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

struct ConsoleStreams::Parts {
    StandardStreams streams{std::cin, std::cout, std::cout, std::cerr};
};

ConsoleStreams::ConsoleStreams() : parts_(std::make_unique<Parts>()) {}

ConsoleStreams::~ConsoleStreams() = default;

const StandardStreams& ConsoleStreams::streams() const
{
    return parts_->streams;
}

}  // namespace quorl
