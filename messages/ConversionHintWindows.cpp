#include "ConversionHint.h"

namespace quorl::messages {

// Windows has no iconv; Notepad's "Save As" writes the user's ANSI code page, which is code
// page 932 on a Japanese Windows.
std::string utf8ConversionHint(const Words& words)
{
    return words.translate("ConversionHint", "open it in Notepad and save it again with the encoding ANSI");
}

}  // namespace quorl::messages
