#pragma once

#include <filesystem>
#include <string>

#include "base/FileIo.h"
#include "base/Result.h"
#include "chart/Chart.h"

// The HTML chart page: the texts at the top, then every measure as 16 rows of coloured
// table cells, four measures to a column and ten columns to a band, then a footer with the
// program's version. CP932, CR LF.
namespace quorl {

struct Version {
    int major;
    int minor;
    int revision;
};

// The version of this program, as the footer shows it.
Version programVersion();

// The bytes of the page. The texts are HTML-escaped; ASCII and the characters of JIS X 0208
// stand as their CP932 bytes, and a line end or any other character (half-width katakana,
// the NEC and IBM extensions, what CP932 cannot hold) as a numeric character reference. A step value outside 0 to 4 is drawn as an
// empty step. Measures 0 to min(MaxMeasure, 301) - 1 are drawn; none when MaxMeasure <= 0.
std::string renderHtmlPage(const Chart& chart, const ChartTexts& texts, Version version = programVersion());

// Writes the page to `path`, as writeWholeFile writes.
[[nodiscard]] Result<Written, FileError> WriteHtmlPage(const std::filesystem::path& path, const Chart& chart, const ChartTexts& texts);

}  // namespace quorl
