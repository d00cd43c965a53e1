/*
 * Runs a converter from its command line: the arguments are parsed in full, usage is checked, and
 * then each input is read, converted and written in turn. The ConverterCommand supplies what
 * differs between programs, as function pointers and texts. One Conversion serves the whole run
 * and remembers which folders still need a flush, so flushFolders has to follow the last file when
 * a folder is the output. Failures become messages and exit statuses here.
 */
#include "ConverterCommand.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/FileIo.h"
#include "base/ProgramVersion.h"
#include "messages/ErrorText.h"
#include "messages/Format.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;

// The commands' own words, beside ErrorText's words for the errors.
class CommandText {
public:
    // Keeps a reference, so the words must outlive this object.
    explicit CommandText(const messages::Words& words) : words_(words) {}

    std::string tryHelp(const std::string& problem) const { return say(words_.translate("CommandText", "%1 (try --help)"), problem); }
    std::string unknownOption(const std::string& option) const { return say(words_.translate("CommandText", "unknown option %1"), option); }
    std::string optionNeedsAFolder(const std::string& option) const
    {
        return say(words_.translate("CommandText", "option %1 needs a folder"), option);
    }
    std::string noInputForAFolder() const
    {
        return words_.translate("CommandText", "expected at least one file to convert into the folder");
    }
    std::string standardInputIntoAFolder() const
    {
        return words_.translate("CommandText", "standard input (-) has no name to give a file in the folder");
    }
    std::string notAFolder() const { return words_.translate("CommandText", "this is not a folder"); }
    std::string noSuchFolder() const { return words_.translate("CommandText", "no such folder"); }
    std::string standardInput() const { return words_.translate("CommandText", "(standard input)"); }
    std::string standardOutputFailed() const { return words_.translate("CommandText", "cannot write to standard output"); }
    std::string warning(const std::string& message) const { return say(words_.translate("CommandText", "warning: %1"), message); }

private:
    // Fills %1 after the pattern has been translated, so a translation can put the value where its
    // grammar needs it.
    static std::string say(const std::string& pattern, const std::string& value) { return messages::format(pattern, {value}); }

    const messages::Words& words_;
};

constexpr std::string_view kStandardStream = "-";

// What the command line asked for, before any of it is checked against the file system. The files
// keep their order, which tells input from output when there is no folder.
struct Arguments {
    std::vector<std::string> files;
    std::optional<std::string> outputFolder;
    bool help = false;
    bool version = false;
    std::optional<std::string> problem;  // the first usage error
};

// Goes on after a usage error instead of stopping there, so that a later --help or --version is
// still seen. The caller looks at those two before it looks at the problem.
Arguments parseArguments(std::span<const std::string> arguments, const CommandText& text)
{
    Arguments parsed;
    const auto problem = [&](std::string message) {
        if (!parsed.problem)
            parsed.problem = std::move(message);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is a file name because of the size test, and so is an empty argument. After
        // "--" everything is a file, even a name such as "-x.txt".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            parsed.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "-d" || argument == "--output-dir") {
            // The next argument is taken as the folder whatever it looks like, and the index moves
            // past it so that it is not read again as a file. When the option is repeated, the
            // last folder counts.
            if (i + 1 < arguments.size())
                parsed.outputFolder = arguments[++i];
            else
                problem(text.optionNeedsAFolder(argument));
        } else if (argument.starts_with("--output-dir=") || argument.starts_with("-d")) {
            // -dFOLDER takes all that follows, '=' included, as the short options of getopt do.
            const std::string folder = argument.substr(argument.starts_with("-d") ? 2 : std::string_view("--output-dir=").size());
            // A bare "-d" was handled by the branch above, so only "--output-dir=" can leave
            // nothing here. "-dout" gives "out".
            if (folder.empty())
                problem(text.optionNeedsAFolder(argument));
            else
                parsed.outputFolder = folder;
        } else {
            problem(text.unknownOption(argument));
        }
    }
    return parsed;
}

// Carries out the conversions of one run. It holds references to the command, the words and the
// streams, so all three must outlive it.
class Conversion {
public:
    Conversion(const ConverterCommand& command, const messages::Words& words, const StandardStreams& streams)
        : command_(command), words_(words), text_(words), streams_(streams)
    {
    }

    // Converts `input` into `output` ("-" for the standard streams). Gives the exit status.
    // With FolderFlush::ByTheCaller the output's folder waits for flushFolders().
    int run(const std::string& input, const std::string& output, FolderFlush folderFlush = FolderFlush::AfterTheFile)
    {
        // Standard input has no path, so this also decides the name shown in messages and whether
        // input and output can be compared below.
        const bool fromStandardInput = input == kStandardStream;
        const std::string inputName = fromStandardInput ? text_.standardInput() : input;
        const fs::path inputPath = pathFromUtf8(input);
        const Result<std::string, FileError> bytes =
            fromStandardInput ? readWholeStream(streams_.in) : readWholeFile(inputPath, Readable::FilesAndStreams);
        if (!bytes)
            return fail(inputName, bytes.error());
        // The conversion is finished before the output is looked at, so a refused input leaves an
        // existing output file as it was.
        const Result<Converted, Error> converted = command_.convert(bytes.value());
        if (!converted)
            return fail(inputName, converted.error());
        if (converted.value().textsLookLikeUtf8)
            warn(inputName, errors::TextsLookLikeUtf8{});

        // The checks below protect existing files, so standard output leaves before them.
        if (output == kStandardStream)
            return writeToStandardOutput(converted.value().bytes);
        const std::string& outputName = output;
        const fs::path outputPath = pathFromUtf8(output);
        // Checked before writing, since the write would replace the very file that was just read.
        if (!fromStandardInput && sameFile(inputPath, outputPath))
            return fail(outputName, errors::OutputIsInput{input});
        // An existing file that the command could read as its input is refused as an output, which
        // catches file names given in the wrong order. If the file cannot be read, there is no
        // refusal here and the write goes on to give its own result.
        if (isOrdinaryFile(outputPath)) {
            const Result<std::string, FileError> existing = readWholeFile(outputPath);
            if (existing && command_.readsAsInput(existing.value()))
                return fail(outputName, command_.outputRefusal);
        }
        const Result<Written, FileError> written = writeWholeFile(outputPath, converted.value().bytes, folderFlush);
        if (!written)
            return fail(outputName, written.error());
        // The file has been written by now, so this is a warning and the status stays kExitDone.
        if (written.value().warning)
            warn(outputName, *written.value().warning);
        // Remembers the output under its folder, so that a flush that fails later can still name
        // each file it concerns.
        if (written.value().unflushedFolder)
            unflushed_[*written.value().unflushedFolder].push_back(outputName);
        return kExitDone;
    }

    // Flushes each folder that took new names once; a folder that cannot be flushed gives each
    // file written into it the warning that a write of its own would have given.
    void flushFolders()
    {
        // A failed flush only warns and leaves the exit status alone. The list is emptied
        // afterwards, so a second call does not flush or warn again.
        for (const auto& [folder, outputs] : unflushed_) {
            if (const std::optional<FileError> warning = flushFolder(folder)) {
                for (const std::string& output : outputs)
                    warn(output, *warning);
            }
        }
        unflushed_.clear();
    }

private:
    // "PROGRAM: FILE:LINE: message", or without the line where the error names none.
    void say(const std::string& file, const Error& error, bool warning)
    {
        const std::string place = error.place.line > 0 ? file + ":" + std::to_string(error.place.line) : file;
        const std::string message = messages::describe(error, words_);
        streams_.err << command_.program << ": " << place << ": " << (warning ? text_.warning(message) : message) << '\n';
    }

    // Gives back the failure status, so that a step of run can report and leave in one statement.
    int fail(const std::string& file, const Error& error)
    {
        say(file, error, false);
        return kExitFailure;
    }

    void warn(const std::string& file, const Error& error) { say(file, error, true); }

    int writeToStandardOutput(const std::string& bytes)
    {
        // The flush comes before the test because buffered bytes may fail only when they are
        // really written, for instance on a full disk.
        streams_.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        streams_.out.flush();
        if (streams_.out)
            return kExitDone;
        streams_.err << command_.program << ": " << text_.standardOutputFailed() << '\n';
        return kExitFailure;
    }

    const ConverterCommand& command_;
    const messages::Words& words_;
    const CommandText text_;
    const StandardStreams& streams_;
    // Keyed by folder, so that many outputs in one folder cost a single flush.
    std::map<fs::path, std::vector<std::string>> unflushed_;
};

}  // namespace

// Translated as one block, so that a translation can align the columns itself. Each command puts
// its own usage before it and may add more after it.
std::string sharedHelp(const messages::Words& words)
{
    return words.translate("CommandText", "A FILE of \"-\" is standard input or standard output.\n"
                                          "\n"
                                          "  -d, --output-dir=FOLDER  convert each file into FOLDER, named as above\n"
                                          "  -h, --help               show this help and exit\n"
                                          "      --version            show the version and exit\n"
                                          "\n"
                                          "Exit status:\n"
                                          "  0  done\n"
                                          "  1  a file could not be read, was refused or could not be written (the others\n"
                                          "     are still converted)\n"
                                          "  2  wrong usage\n");
}

int runConverter(const ConverterCommand& command, std::span<const std::string> arguments, const messages::Words& words,
                 const StandardStreams& streams)
{
    const CommandText text(words);
    const Arguments parsed = parseArguments(arguments, text);
    // Help and version come before the usage error, so "--bad --help" prints the help and gives 0.
    if (parsed.help) {
        streams.text << command.help(words) << std::flush;
        return kExitDone;
    }
    if (parsed.version) {
        streams.text << command.program << " (QuorltoHTML) " << kVersionText << '\n'
                     << kCopyright << '\n'
                     << "License: " << kLicence << '\n';
        return kExitDone;
    }
    // Names the problem, points to --help and gives the usage status; nothing has been read or
    // written when it is called.
    const auto usage = [&](const std::string& problem) {
        streams.err << command.program << ": " << text.tryHelp(problem) << '\n';
        return kExitUsage;
    };
    if (parsed.problem)
        return usage(*parsed.problem);

    Conversion conversion(command, words, streams);
    if (!parsed.outputFolder) {
        if (parsed.files.empty() || parsed.files.size() > 2)
            return usage(command.usageError(words));
        // With a single file name, the result goes to standard output.
        return conversion.run(parsed.files[0], parsed.files.size() == 2 ? parsed.files[1] : std::string(kStandardStream));
    }

    if (parsed.files.empty())
        return usage(text.noInputForAFolder());
    // All the names are checked before the first conversion, so a "-" at the end of the list does
    // not leave earlier files already converted.
    for (const std::string& file : parsed.files) {
        if (file == kStandardStream)
            return usage(text.standardInputIntoAFolder());
    }
    const fs::path folder = pathFromUtf8(*parsed.outputFolder);
    // Checked once up front, so that a missing folder gives one message and not one for each
    // input.
    if (const FolderState state = folderState(folder); state != FolderState::Folder) {
        streams.err << command.program << ": " << *parsed.outputFolder << ": "
                    << (state == FolderState::Missing ? text.noSuchFolder() : text.notAFolder()) << '\n';
        return kExitFailure;
    }
    // Each page is flushed before it takes its name; the folder's names once, at the end.
    int status = kExitDone;
    for (const std::string& file : parsed.files) {
        // Only the last part of the input's path is kept and only its last extension replaced:
        // with ".txt" and the folder "out", "a/song.v2.html" becomes "out/song.v2.txt".
        const fs::path output = folder / pathFromUtf8(file).filename().replace_extension(command.outputExtension);
        // A failure is remembered and the loop goes on, so one bad input does not stop the rest; a
        // later success does not reset the status.
        if (conversion.run(file, utf8Name(output), FolderFlush::ByTheCaller) != kExitDone)
            status = kExitFailure;
    }
    // Runs even when some files failed, since the others may have put new names in the folder.
    conversion.flushFolders();
    return status;
}

}  // namespace quorl
