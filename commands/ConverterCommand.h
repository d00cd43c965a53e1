#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What quorl2html and html2quorl share: `PROGRAM [OPTIONS] INPUT [OUTPUT]`, with --help,
// --version and --; messages on one line each; exit status 0 done, 1 a file could not be
// read, was refused or could not be written, 2 wrong usage.
namespace quorl {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct ConverterCommand {
    std::string_view program;  // its name in messages
    std::string_view help;     // what --help prints
    std::string_view files;    // what it expects, as "a chart file and at most one page file"
};

struct ConverterFiles {
    std::string input;
    std::optional<std::string> output;  // none: standard output
};

// The files named by `arguments`, or the exit status when there is nothing to convert (after
// --help or --version, or a usage error said on `err`).
std::variant<ConverterFiles, int> parseConverterArguments(const ConverterCommand& command, std::span<const std::string> arguments,
                                                          std::ostream& out, std::ostream& err);

// Says that `file` failed and why, on one line of `err`; gives the exit status for it.
int reportFileFailure(const ConverterCommand& command, std::string_view file, std::string_view reason, std::ostream& err);

// Writes `bytes` to the output file through the safe write, or to `out` without one. Gives
// the exit status.
int writeConverterOutput(const ConverterCommand& command, const ConverterFiles& files, std::string_view bytes, std::ostream& out,
                         std::ostream& err);

}  // namespace quorl
