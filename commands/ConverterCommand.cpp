#include "ConverterCommand.h"

#include <vector>

#include "base/FileIo.h"
#include "base/ProgramVersion.h"

namespace quorl {

std::variant<ConverterFiles, int> parseConverterArguments(const ConverterCommand& command, std::span<const std::string> arguments,
                                                          std::ostream& out, std::ostream& err)
{
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            out << command.help;
            return kExitDone;
        } else if (!optionsEnded && argument == "--version") {
            out << command.program << " (QuorltoHTML) " << kVersionText << '\n';
            return kExitDone;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            err << command.program << ": unknown option " << argument << " (try --help)\n";
            return kExitUsage;
        } else {
            names.push_back(argument);
        }
    }
    if (names.empty() || names.size() > 2) {
        err << command.program << ": expected " << command.files << " (try --help)\n";
        return kExitUsage;
    }
    return ConverterFiles{names[0], names.size() == 2 ? std::optional(names[1]) : std::nullopt};
}

int reportFileFailure(const ConverterCommand& command, std::string_view file, std::string_view reason, std::ostream& err)
{
    err << command.program << ": " << file << ": " << reason << '\n';
    return kExitFailure;
}

int writeConverterOutput(const ConverterCommand& command, const ConverterFiles& files, std::string_view bytes, std::ostream& out,
                         std::ostream& err)
{
    if (files.output) {
        const Status written = writeWholeFile(*files.output, bytes);
        return written ? kExitDone : reportFileFailure(command, *files.output, written.error().message, err);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        err << command.program << ": cannot write to standard output\n";
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace quorl
