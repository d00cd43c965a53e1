#pragma once

#include <string>
#include <string_view>

// The names of the files a browser without a save picker downloads. A download shows no
// dialog to change the name in, so each takes its command's own extension: no chart is
// downloaded as a page after an HTML export, nor a page under a chart's name.
namespace quorl::web {

// Save's: the dialog's file name, a page's name (.html, .htm) turned into a chart's (.txt);
// "chart.txt" when the dialog has no name yet.
std::string chartDownloadName(std::string_view dialogName);

// HTML's: the dialog's file name with its extension replaced by ".html"; "chart.html" when
// the dialog has no name yet, or only an extension.
std::string pageDownloadName(std::string_view dialogName);

}  // namespace quorl::web
