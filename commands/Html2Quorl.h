#pragma once

#include <span>
#include <string>

#include "StandardStreams.h"
#include "messages/Words.h"

namespace quorl {

// The html2quorl command: reads charts back from their HTML pages and writes their chart
// text files, as Save writes them (see ConverterCommand.h for the command line). Returns the
// exit status.
int runHtml2Quorl(std::span<const std::string> arguments, const messages::Words& words, const StandardStreams& streams);

}  // namespace quorl
