#include "ConverterCommand.h"

#include <QCoreApplication>

#include <filesystem>
#include <optional>
#include <vector>

#include "base/FileIo.h"
#include "base/ProgramVersion.h"
#include "messages/ErrorText.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;

// The commands' own words, beside ErrorText's words for the errors.
class CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandText)

public:
    static QString tryHelp(const QString& problem) { return tr("%1 (try --help)").arg(problem); }
    static QString unknownOption(const std::string& option) { return tr("unknown option %1").arg(QString::fromStdString(option)); }
    static QString optionNeedsAFolder(const std::string& option) { return tr("option %1 needs a folder").arg(QString::fromStdString(option)); }
    static QString noInputForAFolder() { return tr("expected at least one file to convert into the folder"); }
    static QString standardInputIntoAFolder() { return tr("standard input (-) has no name to give a file in the folder"); }
    static QString notAFolder() { return tr("this is not a folder"); }
    static QString standardInput() { return tr("(standard input)"); }
    static QString standardOutputFailed() { return tr("cannot write to standard output"); }
    static QString warning(const QString& message) { return tr("warning: %1").arg(message); }
};

constexpr std::string_view kStandardStream = "-";

struct Arguments {
    std::vector<std::string> files;
    std::optional<std::string> outputFolder;
    bool help = false;
    bool version = false;
    std::optional<QString> problem;  // the first usage error
};

Arguments parseArguments(std::span<const std::string> arguments)
{
    Arguments parsed;
    const auto problem = [&](QString text) {
        if (!parsed.problem)
            parsed.problem = std::move(text);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
            if (i + 1 < arguments.size())
                parsed.outputFolder = arguments[++i];
            else
                problem(CommandText::optionNeedsAFolder(argument));
        } else if (argument.starts_with("--output-dir=") || argument.starts_with("-d")) {
            const std::string folder = argument.substr(argument.find('=') != std::string::npos ? argument.find('=') + 1 : 2);
            if (folder.empty())
                problem(CommandText::optionNeedsAFolder(argument));
            else
                parsed.outputFolder = folder;
        } else {
            problem(CommandText::unknownOption(argument));
        }
    }
    return parsed;
}

class Conversion {
public:
    Conversion(const ConverterCommand& command, std::istream& in, std::ostream& out, std::ostream& err)
        : command_(command), in_(in), out_(out), err_(err)
    {
    }

    // Converts `input` into `output` ("-" for the standard streams). Gives the exit status.
    int run(const std::string& input, const std::string& output)
    {
        const bool fromStandardInput = input == kStandardStream;
        const QString inputName = fromStandardInput ? CommandText::standardInput() : QString::fromStdString(input);
        const fs::path inputPath = pathFromUtf8(input);
        const Result<std::string> bytes = fromStandardInput ? readWholeStream(in_) : readWholeFile(inputPath, Readable::FilesAndStreams);
        if (!bytes)
            return fail(inputName, bytes.error());
        const Result<Converted> converted = command_.convert(bytes.value());
        if (!converted)
            return fail(inputName, converted.error());
        if (converted.value().textsLookLikeUtf8)
            warn(inputName, Error{ErrorKind::TextsLookLikeUtf8});

        if (output == kStandardStream)
            return writeToStandardOutput(converted.value().bytes);
        const QString outputName = QString::fromStdString(output);
        const fs::path outputPath = pathFromUtf8(output);
        if (!fromStandardInput && sameFile(inputPath, outputPath)) {
            Error same{ErrorKind::OutputIsInput};
            same.text = input;
            return fail(outputName, same);
        }
        if (isOrdinaryFile(outputPath)) {
            const Result<std::string> existing = readWholeFile(outputPath);
            if (existing && command_.readsAsInput(existing.value()))
                return fail(outputName, Error{command_.outputRefusal});
        }
        const Result<Written> written = writeWholeFile(outputPath, converted.value().bytes);
        if (!written)
            return fail(outputName, written.error());
        if (written.value().warning)
            warn(outputName, *written.value().warning);
        return kExitDone;
    }

private:
    // "PROGRAM: FILE:LINE: message", or without the line where the error names none.
    void say(const QString& file, const Error& error, bool warning)
    {
        const QString place = error.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(error.line) : file;
        const QString message = warning ? CommandText::warning(ErrorText::describe(error)) : ErrorText::describe(error);
        err_ << command_.program << ": " << place.toStdString() << ": " << message.toStdString() << '\n';
    }

    int fail(const QString& file, const Error& error)
    {
        say(file, error, false);
        return kExitFailure;
    }

    void warn(const QString& file, const Error& error) { say(file, error, true); }

    int writeToStandardOutput(const std::string& bytes)
    {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out_.flush();
        if (out_)
            return kExitDone;
        err_ << command_.program << ": " << CommandText::standardOutputFailed().toStdString() << '\n';
        return kExitFailure;
    }

    const ConverterCommand& command_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

QString sharedHelp()
{
    return CommandText::tr("A FILE of \"-\" is standard input or standard output.\n"
                           "\n"
                           "  -d, --output-dir=FOLDER  convert each file into FOLDER, under its own name\n"
                           "  -h, --help               show this help and exit\n"
                           "      --version            show the version and exit\n"
                           "\n"
                           "Exit status: 0 done, 1 a file could not be read, was refused or could not be\n"
                           "written (the others are still converted), 2 wrong usage.\n");
}

int runConverter(const ConverterCommand& command, std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                 std::ostream& err)
{
    const Arguments parsed = parseArguments(arguments);
    if (parsed.help) {
        out << command.help().toStdString();
        return kExitDone;
    }
    if (parsed.version) {
        out << command.program << " (QuorltoHTML) " << kVersionText << '\n' << kCopyright << '\n' << "License: " << kLicence << '\n';
        return kExitDone;
    }
    const auto usage = [&](const QString& problem) {
        err << command.program << ": " << CommandText::tryHelp(problem).toStdString() << '\n';
        return kExitUsage;
    };
    if (parsed.problem)
        return usage(*parsed.problem);

    Conversion conversion(command, in, out, err);
    if (!parsed.outputFolder) {
        if (parsed.files.empty() || parsed.files.size() > 2)
            return usage(command.usageError());
        return conversion.run(parsed.files[0], parsed.files.size() == 2 ? parsed.files[1] : std::string(kStandardStream));
    }

    if (parsed.files.empty())
        return usage(CommandText::noInputForAFolder());
    for (const std::string& file : parsed.files) {
        if (file == kStandardStream)
            return usage(CommandText::standardInputIntoAFolder());
    }
    const fs::path folder = pathFromUtf8(*parsed.outputFolder);
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) {
        err << command.program << ": " << *parsed.outputFolder << ": " << CommandText::notAFolder().toStdString() << '\n';
        return kExitFailure;
    }
    int status = kExitDone;
    for (const std::string& file : parsed.files) {
        const fs::path output = folder / pathFromUtf8(file).filename().replace_extension(command.outputExtension);
        if (conversion.run(file, utf8Name(output)) != kExitDone)
            status = kExitFailure;
    }
    return status;
}

}  // namespace quorl
