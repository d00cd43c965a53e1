#pragma once

#include <string>

#include "Words.h"

namespace quorl::messages {

// How to turn a chart file saved as UTF-8 into the Shift_JIS it must be, with what the
// user's system has (ConversionHintPosix.cpp, ConversionHintWindows.cpp, and for the web page,
// whose user may be on any system, ConversionHintWeb.cpp): the end of a sentence, "convert
// it with ...".
std::string utf8ConversionHint(const Words& words);

}  // namespace quorl::messages
