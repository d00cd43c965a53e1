#pragma once

#include <string>

#include "Words.h"
#include "messages/Error.h"

// What the window says when a file command could not do its work, or did it with a warning:
// the command and its file, then the reason.
namespace quorl::messages {

enum class FileCommand { Open, Save, Export };

// The message of a file command that failed on the file shown as `file`; with an empty
// `file`, of one that failed before it had a file (a file picker that failed itself).
std::string failureMessage(FileCommand command, const std::string& file, const Error& error, const Words& words);

// The message of a file command that read or wrote `file` but warns of `warning`.
std::string warningMessage(FileCommand command, const std::string& file, const Error& warning, const Words& words);

// The line the editor writes when it cannot use one of its pictures (after "quorltohtml: "),
// and why, where the reason is that the picture at `path` has another size.
std::string pictureWarning(const std::string& path, const std::string& reason, const Words& words);
std::string pictureOfTheWrongSize(int width, int height, int expectedWidth, int expectedHeight, const Words& words);

}  // namespace quorl::messages
