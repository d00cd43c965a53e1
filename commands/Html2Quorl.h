#pragma once

#include <ostream>
#include <span>
#include <string>

namespace quorl {

// The html2quorl command: `html2quorl PAGE.html [CHART.txt]` reads a chart back from its HTML
// chart page and writes its chart text file, as Save writes it, to CHART.txt or to `out`.
// Messages go to `err`, one line each. Returns the exit status: 0 done, 1 a file could not
// be read, was refused or could not be written, 2 wrong usage.
int runHtml2Quorl(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace quorl
