#pragma once

#include <span>
#include <string>

#include "StandardStreams.h"
#include "messages/Words.h"

namespace quorl {

// The quorl2html command: turns chart text files into their HTML pages (see ConverterCommand.h
// for the command line). Returns the exit status.
int runQuorl2Html(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams);

}  // namespace quorl
