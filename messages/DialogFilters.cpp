/*
 * Cuts a filter list at each "|" into descriptions and patterns in turn, and each pattern part at
 * ";". The results are views, so the list must outlive them.
 */
#include "DialogFilters.h"

namespace quorl::messages {

namespace {

// The parts of `list` between its `separator`s, empty ones included.
std::vector<std::string_view> split(std::string_view list, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(separator, start);
        // At the last part end is npos, and substr cuts the length down to what is left.
        parts.push_back(list.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

}  // namespace

std::vector<FilterChoice> filterChoices(std::string_view filterList)
{
    const std::vector<std::string_view> parts = split(filterList, '|');
    std::vector<FilterChoice> choices;
    // "a|*.x|b" has three parts: i = 0 gives a choice, and i = 2 stops because b has no pattern
    // part.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FilterChoice choice{parts[i], {}};
        for (const std::string_view pattern : split(parts[i + 1], ';')) {
            if (!pattern.empty())
                choice.patterns.push_back(pattern);
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

}  // namespace quorl::messages
