/*
 * Builds the window's messages from a translated sentence about the command and, below a blank
 * line, the reason taken from the error. Sentences are looked up under one context, "WindowText",
 * and their markers are filled after translation, so a translation may place the values in another
 * order.
 */
#include "WindowText.h"

#include "ErrorText.h"
#include "Format.h"

namespace quorl::messages {
namespace {

// An error as the window words it: the line in words, where the error names one.
std::string reason(const Error& error, const Words& words)
{
    std::string text = describe(error, words);
    // A line of zero or less means that the error belongs to no line, and its text stands alone.
    if (error.place.line <= 0)
        return text;
    return format(words.translate("WindowText", "Line %1: %2"), {error.place.line, text});
}

}  // namespace

std::string failureMessage(FileCommand command, const std::string& file, const Error& error, const Words& words)
{
    std::string what;
    if (file.empty()) {
        switch (command) {
        case FileCommand::Open: what = words.translate("WindowText", "Cannot open a chart"); break;
        case FileCommand::Save: what = words.translate("WindowText", "Cannot save the chart"); break;
        case FileCommand::Export: what = words.translate("WindowText", "Cannot export the page"); break;
        }
        return what + "\n\n" + reason(error, words);
    }
    switch (command) {
    case FileCommand::Open: what = words.translate("WindowText", "Cannot open the chart %1"); break;
    case FileCommand::Save: what = words.translate("WindowText", "Cannot save the chart to %1"); break;
    case FileCommand::Export: what = words.translate("WindowText", "Cannot export the page to %1"); break;
    }
    // The reason is appended after formatting, so a percent sign in it cannot be taken for a
    // marker.
    return format(what, {file}) + "\n\n" + reason(error, words);
}

std::string warningMessage(FileCommand command, const std::string& file, const Error& warning, const Words& words)
{
    std::string what;
    switch (command) {
    case FileCommand::Open: what = words.translate("WindowText", "The chart %1 was opened."); break;
    case FileCommand::Save: what = words.translate("WindowText", "The chart was saved to %1."); break;
    case FileCommand::Export: what = words.translate("WindowText", "The page was exported to %1."); break;
    }
    return format(what, {file}) + "\n\n" + reason(warning, words);
}

std::string pictureWarning(const std::string& path, const std::string& reason, const Words& words)
{
    // Here the reason is an argument, which is inserted without being scanned for markers.
    return format(words.translate("WindowText", "warning: cannot use the picture %1 (%2); using a built-in one"), {path, reason});
}

std::string pictureOfTheWrongSize(int width, int height, int expectedWidth, int expectedHeight, const Words& words)
{
    // Sizes use the plain markers, so 1024 is written without a comma.
    return format(words.translate("WindowText", "it is %1 × %2 pixels, not %3 × %4"), {width, height, expectedWidth, expectedHeight});
}

}  // namespace quorl::messages
