#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which language the program speaks to its user: the first of the user's languages that it has
// a catalogue for, or English, the language its texts are written in.
namespace quorl::messages {

// The language `name` stands for, as a lower-case code: "ja" for "ja", "ja_JP.UTF-8",
// "ja-JP" or "ja_JP@euro"; "" for "C", "POSIX" and names that are none.
std::string languageCode(std::string_view name);

// The user's languages by the rules of gettext, first preferred, from the environment
// variables that `variable` looks up (null when unset): when the first of LC_ALL, LC_MESSAGES
// and LANG that is set (and not empty) is "C", "C.something" or "POSIX", none but English,
// whatever LANGUAGE says; otherwise the languages of LANGUAGE (a list separated by colons),
// then that first locale.
std::vector<std::string> languagesFromEnvironment(const std::function<const char*(const char*)>& variable);

// The first of `preferences` (locale or BCP 47 names) that the program speaks: English, or a
// language it has a catalogue for. English when none is.
std::string firstSpokenLanguage(std::span<const std::string> preferences);

// Whether the program has a catalogue for the language of code `code`.
bool hasCatalogueFor(std::string_view code);

}  // namespace quorl::messages
