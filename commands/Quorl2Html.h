#pragma once

#include <ostream>
#include <span>
#include <string>

namespace quorl {

// The quorl2html command: `quorl2html CHART.txt [PAGE.html]` turns a chart text file into
// its HTML page, written to PAGE.html or to `out`. Messages go to `err`, one line each.
// Returns the exit status: 0 done, 1 a file could not be read or written, 2 wrong usage.
int runQuorl2Html(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace quorl
