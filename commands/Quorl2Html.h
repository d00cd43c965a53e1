#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace quorl {

// The quorl2html command: turns chart text files into their HTML pages (see ConverterCommand.h
// for the command line). Returns the exit status.
int runQuorl2Html(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorl
