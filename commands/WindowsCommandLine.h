#pragma once

#include <string>
#include <string_view>
#include <vector>

// The command line as a Windows program gets it, one string, split into arguments by the rules
// of Microsoft's C runtime: blanks between arguments, double quotes around blanks, \" for a
// quote, backslashes literal but before a quote, "" inside quotes for a quote. The command
// prompt leaves wildcards to the program; an argument says whether it may be expanded.
namespace quorl::windows {

struct CommandLineArgument {
    std::wstring text;
    bool expandable = false;  // holds * or ?, none of them inside quotes
};

// The arguments of `commandLine`, the program's name first.
std::vector<CommandLineArgument> splitCommandLine(std::wstring_view commandLine);

// The folder part of a wildcard `pattern`, which the names a search finds are joined to: up to
// its last \ or /, or its drive ("D:" of "D:*.txt", which searches that drive's current folder).
std::wstring_view patternFolder(std::wstring_view pattern);

}  // namespace quorl::windows
