#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The program's texts in one language and one register. The texts are written in English in
// the code, each under a context (the part of the program that says it); a catalogue of
// translations/ gives them in another language.
namespace quorl::messages {

// How a part of the program speaks: the window in polite sentences, the commands in the short
// plain form of the command line. Each has a catalogue of its own per language.
enum class Register { Window, Commands };

class Words {
public:
    // The texts in the language of code `language` ("en", "ja"). A language without a catalogue
    // for `speaking`, English among them, keeps the texts as written.
    Words(Register speaking, std::string language);

    // English, as written.
    static Words english(Register speaking) { return Words(speaking, "en"); }

    // `source` in this language, as the context `context` says it; `source` itself when the
    // catalogue has no finished translation of it.
    std::string translate(std::string_view context, std::string_view source) const;

    const std::string& language() const { return language_; }

private:
    std::string language_;
    std::shared_ptr<const struct Catalogue> catalogue_;  // none for English
};

// The finished translations of a Qt Linguist catalogue, by context, then by source.
struct Catalogue {
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> contexts;
};

// Reads the text of a Qt Linguist file (.ts). Unfinished and vanished entries are left out;
// of a malformed file, what it read up to the fault.
Catalogue readTsCatalogue(std::string_view text);

}  // namespace quorl::messages
