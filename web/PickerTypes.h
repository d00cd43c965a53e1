#pragma once

#include <string>
#include <string_view>
#include <vector>

// A dialog's filter list as a browser's file pickers take it.
namespace quorl::web {

// One of the pickers' file types: a description and the extensions it accepts (".txt").
struct PickerType {
    std::string description;
    std::vector<std::string> extensions;

    bool operator==(const PickerType&) const = default;
};

// The types of `filterList` (messages/DialogFilters.h), each description with the extensions
// of its patterns. Every file ("*.*") is the pickers' own choice, so it is left out, and so
// is a choice left with no extension.
std::vector<PickerType> pickerTypes(std::string_view filterList);

}  // namespace quorl::web
