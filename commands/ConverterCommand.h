#pragma once

#include <span>
#include <string>
#include <string_view>

#include "StandardStreams.h"
#include "base/Result.h"
#include "messages/Error.h"
#include "messages/Words.h"

// What quorl2html and html2quorl share:
//   PROGRAM [OPTIONS] [--] INPUT [OUTPUT]      one file, OUTPUT or standard output
//   PROGRAM [OPTIONS] -d FOLDER [--] INPUT...  each input into FOLDER, under its own name
// "-" is standard input or output. -h/--help and --version win wherever they stand. Messages
// go to standard error, one line each, in the GNU form "PROGRAM: FILE:LINE: message".
// Exit status: 0 done (warnings included), 1 a file could not be read, was refused or could
// not be written, 2 wrong usage.
namespace quorl {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What a converter made of its input's bytes.
struct Converted {
    std::string bytes;
    bool textsLookLikeUtf8 = false;  // worth a warning: the input may have been saved as UTF-8
};

struct ConverterCommand {
    std::string_view program;                           // its name in messages
    std::string (*help)(const messages::Words&);        // what --help prints, in the user's language
    std::string (*usageError)(const messages::Words&);  // what is wrong when the file names do not fit
    Result<Converted, Error> (*convert)(std::string_view input);
    // Whether existing bytes are something the command reads: its output never replaces them.
    bool (*readsAsInput)(std::string_view bytes);
    Error outputRefusal;               // the error that says so
    std::string_view outputExtension;  // the name an output gets in a folder (-d)
};

// Runs `command` with `arguments` (without the program's name), saying what it has to say in
// `words`.
int runConverter(const ConverterCommand& command, std::span<const std::string> arguments, const messages::Words& words,
                 const StandardStreams& streams);

// The part of --help that both commands share: the options, the exit statuses.
std::string sharedHelp(const messages::Words& words);

}  // namespace quorl
