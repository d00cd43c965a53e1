#pragma once

// The Japanese texts of the embedded catalogues, as the tests of the messages' Japanese and of
// the commands' read them.
#include <string>
#include <string_view>
#include <vector>

#include "messages/EmbeddedCatalogues.h"
#include "messages/Words.h"

namespace quorl::test_support {

// The texts of a catalogue: every Japanese translation it holds.
inline std::vector<std::string> catalogueTexts(std::string_view name)
{
    std::vector<std::string> texts;
    for (const messages::EmbeddedCatalogue& catalogue : messages::embeddedCatalogues()) {
        if (catalogue.name != name || catalogue.language != "ja")
            continue;
        for (const auto& [context, messages] : messages::readTsCatalogue(catalogue.text).contexts)
            for (const auto& [source, translation] : messages)
                texts.push_back(translation);
    }
    return texts;
}

}  // namespace quorl::test_support
