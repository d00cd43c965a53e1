/*
 * Derives both download names from one dialog name: Save swaps only a page ending, HTML replaces
 * whatever follows the last dot.
 */
#include "DownloadNames.h"

#include <algorithm>
#include <cctype>

namespace quorl::web {

namespace {

bool endsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    // Only the name's bytes are lowered, so the ending must be given in lower case.
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

std::string chartDownloadName(std::string_view dialogName)
{
    if (dialogName.empty())
        return "chart.txt";
    for (const std::string_view page : {".html", ".htm"}) {
        if (endsWithIgnoringCase(dialogName, page))
            return std::string(dialogName.substr(0, dialogName.size() - page.size())) + ".txt";
    }
    return std::string(dialogName);
}

std::string pageDownloadName(std::string_view dialogName)
{
    // Without a dot, rfind gives npos, which min cuts to the size: the whole name is the stem.
    const std::string_view stem = dialogName.substr(0, std::min(dialogName.rfind('.'), dialogName.size()));
    return std::string(stem.empty() ? "chart" : stem) + ".html";
}

}  // namespace quorl::web
