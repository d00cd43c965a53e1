#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "commands/StandardStreams.h"
#include "messages/Words.h"

namespace quorl {

// What a command said and the status it returned, run in this process.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

using Command = int (*)(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams);

// Runs `command` in English, with `input` as its standard input.
inline CommandRun runCommand(Command command, const std::vector<std::string>& arguments, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(arguments, messages::Words::english(messages::Register::Commands), {in, out, out, err});
    return {status, out.str(), err.str()};
}

// A refusal as a command says it: status 1, nothing on standard output, and one line on
// standard error, "PROGRAM: " and `message`, where "{dir}/" stands for the test's folder as the
// program names it (with the system's separator before the file).
inline void expectRefusedInOneLine(const CommandRun& run, const std::string& program, const std::filesystem::path& dir, std::string message)
{
    const std::u8string folder = (dir / "").u8string();
    std::string expected = program + ": ";
    for (std::size_t at = 0;;) {
        const std::size_t placeholder = message.find("{dir}/", at);
        expected.append(message, at, placeholder - at);
        if (placeholder == std::string::npos)
            break;
        expected.append(folder.begin(), folder.end());
        at = placeholder + 6;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, expected + "\n");
}

}  // namespace quorl
