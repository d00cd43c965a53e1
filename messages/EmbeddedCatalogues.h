#pragma once

#include <span>
#include <string_view>

// The catalogues (translations/*.ts) as the build embeds them in the program, read when a
// message is first worded.
namespace quorl::messages {

struct EmbeddedCatalogue {
    std::string_view name;      // "quorltohtml" (the window) or "quorltohtml-commands"
    std::string_view language;  // its language's code, "ja"
    std::string_view text;      // the Qt Linguist file, as it stands
};

std::span<const EmbeddedCatalogue> embeddedCatalogues();

}  // namespace quorl::messages
