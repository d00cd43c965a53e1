#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace quorl {

// The html2quorl command: reads charts back from their HTML pages and writes their chart
// text files, as Save writes them (see ConverterCommand.h for the command line). Returns the
// exit status.
int runHtml2Quorl(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorl
