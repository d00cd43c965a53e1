#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// Lines of the CP932 text files this program reads, and errors that name a line.
namespace quorl {

// Splits at CR LF, LF or CR. A last line without a line end counts; empty lines at the very
// end are dropped. The views point into `bytes`.
std::vector<std::string_view> splitLines(std::string_view bytes);

// "line N: what", for the line at `lineIndex` (counted from 0).
Error lineError(std::size_t lineIndex, const std::string& what);

// A line's bytes were not CP932 text: says so, with the line, or that the system has no
// converter when that is why.
Error notShiftJisError(std::size_t lineIndex);

// The UTF-8 text of the CP932 line at `lineIndex`.
Result<std::string> decodeLine(std::string_view line, std::size_t lineIndex);

}  // namespace quorl
