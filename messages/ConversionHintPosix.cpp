/*
 * Gives the hint as a command line for iconv, a POSIX tool.
 */
#include "ConversionHint.h"

namespace quorl::messages {

std::string utf8ConversionHint(const Words& words)
{
    return words.translate("ConversionHint", "convert it with iconv -f UTF-8 -t CP932");
}

}  // namespace quorl::messages
