#pragma once

#include <string_view>
#include <vector>

// The filter lists of the file dialogs, as "description|pattern|description|pattern...", for
// every front end alike. The HTML description names "*.html" twice while its pattern takes
// "*.htm" too: the text users know, kept on purpose.
namespace quorl::messages {

inline constexpr std::string_view kTextFileFilter = "テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*";
inline constexpr std::string_view kHtmlFileFilter = "HTMLファイル(*.html;*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*";

// One choice of a filter list: the description the user sees and its patterns ("*.html",
// "*.htm"; "*.*" for every file), views into the list.
struct FilterChoice {
    std::string_view description;
    std::vector<std::string_view> patterns;

    bool operator==(const FilterChoice&) const = default;
};

// The choices of `filterList`, in order; a description without patterns after it is none.
std::vector<FilterChoice> filterChoices(std::string_view filterList);

}  // namespace quorl::messages
