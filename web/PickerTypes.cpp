/*
 * Converts the choices that messages::filterChoices finds in a filter list into picker types, in
 * one pass that keeps their order.
 */
#include "PickerTypes.h"

#include "messages/DialogFilters.h"

namespace quorl::web {

std::vector<PickerType> pickerTypes(std::string_view filterList)
{
    std::vector<PickerType> types;
    for (const messages::FilterChoice& choice : messages::filterChoices(filterList)) {
        PickerType type{std::string(choice.description), {}};
        for (std::string_view pattern : choice.patterns) {
            if (pattern == "*.*")
                continue;
            // Only the leading star goes: "*.txt" becomes ".txt", and a pattern without one is
            // kept whole.
            if (pattern.starts_with('*'))
                pattern.remove_prefix(1);
            type.extensions.emplace_back(pattern);
        }
        if (!type.extensions.empty())
            types.push_back(std::move(type));
    }
    return types;
}

}  // namespace quorl::web
