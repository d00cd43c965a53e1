#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quorl {

// What a command said and the status it returned, run in this process.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

using Command = int (*)(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

inline CommandRun runCommand(Command command, const std::vector<std::string>& arguments, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace quorl
