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

// Whether the file name `name` (without its folder) is one that the last part of a wildcard
// `pattern` asks for, compared by the long name alone: * any run of characters, ? any one,
// letters of either case (the caller folds other scripts' case). As the command prompt does, a
// pattern's trailing ".*" also takes a name without an extension, and a trailing "." only such
// a name. Windows' own search also tries each file's short 8.3 name, so that "*.htm" finds
// "x.html": its finds are matched again with this.
bool matchesWildcard(std::wstring_view name, std::wstring_view pattern);

}  // namespace quorl::windows
