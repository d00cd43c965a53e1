#include "TextLines.h"

#include <cstring>

#include "base/Cp932.h"
#include "base/Utf8.h"

namespace quorl {

// Searches for LF with memchr and looks for CR only inside each line found, which keeps the
// usual CR LF file fast.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    constexpr std::size_t kShortLine = 18;  // a chart file's measure line and its CR LF
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / kShortLine + 4);
    while (!bytes.empty()) {
        const void* lineFeed = std::memchr(bytes.data(), '\n', bytes.size());
        std::string_view chunk =
            lineFeed ? bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes.data())) : bytes;
        bytes.remove_prefix(lineFeed ? chunk.size() + 1 : chunk.size());
        const bool endsWithLineFeed = lineFeed != nullptr;
        if (endsWithLineFeed && !chunk.empty() && chunk.back() == '\r')
            chunk.remove_suffix(1);  // CR LF
        // Lone CRs end lines as well.
        for (std::size_t cr = chunk.find('\r'); cr != std::string_view::npos; cr = chunk.find('\r')) {
            lines.push_back(chunk.substr(0, cr));
            chunk.remove_prefix(cr + 1);
        }
        if (endsWithLineFeed || !chunk.empty())
            lines.push_back(chunk);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

Place lineAt(std::size_t lineIndex)
{
    return {.line = static_cast<int>(lineIndex + 1)};
}

TextLineError notShiftJisError(std::string_view line, std::size_t lineIndex)
{
    return {errors::NotShiftJis{looksLikeUtf8(line)}, lineAt(lineIndex)};
}

Result<std::string, TextLineError> decodeLine(std::string_view line, std::size_t lineIndex)
{
    std::optional<std::string> text = cp932::decode(line);
    if (!text)
        return notShiftJisError(line, lineIndex);
    return std::move(*text);
}

bool looksLikeUtf8(std::string_view bytes)
{
    return !utf8::isAscii(bytes) && utf8::isValid(bytes);
}

}  // namespace quorl
