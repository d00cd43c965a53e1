#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "chart/ChartFileErrors.h"

// Lines of the CP932 text files this program reads, and errors that name a line.
namespace quorl {

// Splits at CR LF, LF or CR. A last line without a line end counts; empty lines at the very
// end are dropped. The views point into `bytes`.
std::vector<std::string_view> splitLines(std::string_view bytes);

// The place of the line at `lineIndex` (counted from 0), as errors name it.
Place lineAt(std::size_t lineIndex);

// The bytes of the line at `lineIndex` are not CP932 text; whether they are UTF-8 instead
// tells the user how to convert the file.
TextLineError notShiftJisError(std::string_view line, std::size_t lineIndex);

// The UTF-8 text of the CP932 line at `lineIndex`.
Result<std::string, TextLineError> decodeLine(std::string_view line, std::size_t lineIndex);

// Whether text read as CP932 is more likely UTF-8: its bytes are valid UTF-8 and not all
// ASCII. A file saved as UTF-8 by mistake can still read as CP932 (kana only, say).
bool looksLikeUtf8(std::string_view bytes);

}  // namespace quorl
