#pragma once

#include <string>

namespace quorl::test_support {

// What the English messages tell a user to do with a chart file saved as UTF-8: the tool
// each system has at hand.
#ifdef _WIN32
inline const std::string kUtf8ConversionHint = "open it in Notepad and save it again with the encoding ANSI";
#else
inline const std::string kUtf8ConversionHint = "convert it with iconv -f UTF-8 -t CP932";
#endif

}  // namespace quorl::test_support
