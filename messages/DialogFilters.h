#pragma once

#include <string_view>

// The filter lists of the file dialogs, as "description|pattern|description|pattern...", for
// every front end alike. The HTML description names "*.html" twice while its pattern takes
// "*.htm" too: the text users know, kept on purpose.
namespace quorl::messages {

inline constexpr std::string_view kTextFileFilter = "テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*";
inline constexpr std::string_view kHtmlFileFilter = "HTMLファイル(*.html;*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*";

}  // namespace quorl::messages
