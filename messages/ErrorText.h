#pragma once

#include <string>

#include "Words.h"
#include "chart/MeasureStep.h"
#include "messages/Error.h"

// The program's errors in words, in the user's language: the one place where the window and
// the commands turn an Error into text.
namespace quorl::messages {

// What went wrong, as one sentence without the file's name or line, which the caller puts
// where its form wants them.
std::string describe(const Error& error, const Words& words);

// A step of a chart by its place: "step 5 of measure 3". Errors and the page's rows name a place
// alike.
std::string stepPlace(MeasureStep place, const Words& words);

// The system's reason for a failed file operation.
std::string systemReason(const SystemError& system, const Words& words);

// A character for a message: its code and, when it can be shown, itself in quotes.
std::string character(char32_t codePoint, const Words& words);

}  // namespace quorl::messages
