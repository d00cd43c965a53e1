#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "chart/ChartText.h"
#include "html/PageErrors.h"

// Reads a chart back from its HTML chart page: the steps from the step rows, the texts from
// the info block (never from the title, whose " / " separators are ambiguous). Pages as this
// program writes them, of any version, with CR LF or LF line ends, and pages of the older
// form whose texts stand unescaped.
namespace quorl {

// The chart that the page draws: its texts, its measures in order, and MaxMeasure, the number
// of measures (0 to 301), with the hint whether the texts' bytes look like UTF-8. The texts'
// character references (&amp; &lt; &gt; &quot; &#x…; &#…;) are decoded as decodeReferences
// decodes them; an & that begins none of them stays as it is. Values 5 to 9 are drawn as
// empty steps, so they come back as 0. An error names the line and what is wrong.
[[nodiscard]] Result<ChartRead, PageError> parseHtmlPage(std::string_view bytes);

// The texts of a page with their character references decoded, as parseHtmlPage reads them.
std::string decodeCharacterReferences(std::string_view text);

}  // namespace quorl
