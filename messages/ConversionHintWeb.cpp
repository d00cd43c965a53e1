#include "ConversionHint.h"

namespace quorl::messages {

// A browser's user may be on any system: any text editor that saves Shift_JIS will do.
std::string utf8ConversionHint(const Words& words)
{
    return words.translate("ConversionHint", "open it in a text editor and save it again as Shift_JIS");
}

}  // namespace quorl::messages
