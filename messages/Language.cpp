/*
 * Turns the user's locale settings into an ordered list of language names, and picks from such a
 * list the first that the program speaks. Names stay in the list as the environment spells them
 * and are cut down to bare codes only when the choice is made.
 */
#include "Language.h"

#include <algorithm>

#include "EmbeddedCatalogues.h"

namespace quorl::messages {

std::string languageCode(std::string_view name)
{
    const std::size_t end = name.find_first_of("_-.@");
    std::string code(name.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // Tested after the cut and the lower-casing, so "C.UTF-8" has become "c" by now and is refused
    // with "posix".
    const bool letters = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || code == "c" || code == "posix")
        return {};
    return code;
}

std::vector<std::string> languagesFromEnvironment(const std::function<const char*(const char*)>& variable)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = variable(name); value && *value) {
            locale = value;
            break;
        }
    }
    // Decided before LANGUAGE is looked up, because a plain C locale overrules that list.
    const bool plainC = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (plainC)
        return {};
    std::vector<std::string> languages;
    if (const char* list = variable("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const std::string_view item = rest.substr(0, colon); !item.empty())
                languages.emplace_back(item);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // The locale comes last, as a fallback: LANGUAGE "ja:en" with LANG "de_DE.UTF-8" gives "ja",
    // "en", "de_DE.UTF-8".
    if (!locale.empty())
        languages.push_back(locale);
    return languages;
}

bool hasCatalogueFor(std::string_view code)
{
    const std::span<const EmbeddedCatalogue> catalogues = embeddedCatalogues();
    return std::any_of(catalogues.begin(), catalogues.end(),
                       [code](const EmbeddedCatalogue& catalogue) { return catalogue.language == code; });
}

std::string firstSpokenLanguage(std::span<const std::string> preferences)
{
    for (const std::string& preference : preferences) {
        std::string code = languageCode(preference);
        // English counts without a catalogue, so it wins over a translated language that stands
        // later in the list.
        if (code == "en" || (!code.empty() && hasCatalogueFor(code)))
            return code;
    }
    return "en";
}

}  // namespace quorl::messages
