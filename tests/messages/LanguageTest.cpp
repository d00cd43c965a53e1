// The language the program speaks, chosen from the user's as gettext chooses, and the numbers
// its messages hold.
#include "messages/Language.h"

#include <gtest/gtest.h>

#include <map>

#include "messages/Format.h"

namespace quorl::messages {
namespace {

struct EnvironmentCase {
    const char* name;
    // A name that is missing is unset, which is not the same as a name with an empty value; the
    // LC_ALL case with "" needs both.
    std::map<std::string, std::string> variables;
    std::vector<std::string> languages;
    std::string spoken;
    friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }
};

class FromTheEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(FromTheEnvironment, ChoosesAsGettextDoes)
{
    const auto& variables = GetParam().variables;
    // Stands in for getenv: null for an unset name, otherwise a pointer into the map, which
    // outlives the call.
    const std::vector<std::string> languages = languagesFromEnvironment([&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });

    EXPECT_EQ(languages, GetParam().languages);
    // The first spoken language in the list wins: of "fr", "ja", "en_GB.UTF-8" it is "ja". An
    // empty list gives "en".
    EXPECT_EQ(firstSpokenLanguage(languages), GetParam().spoken);
}

// LC_ALL goes before LC_MESSAGES and that before LANG, with empty values passed over. A locale of
// C or POSIX empties the list whatever LANGUAGE says, but with no locale set at all LANGUAGE still
// counts.
INSTANTIATE_TEST_SUITE_P(
    Locales, FromTheEnvironment,
    testing::Values(
        EnvironmentCase{"Lang", {{"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}, "ja"},
        EnvironmentCase{"LanguageBeforeTheLocale", {{"LANGUAGE", "fr:ja"}, {"LANG", "en_GB.UTF-8"}}, {"fr", "ja", "en_GB.UTF-8"}, "ja"},
        EnvironmentCase{"LcAllOverLang", {{"LC_ALL", "ja_JP.eucJP"}, {"LANG", "en_US.UTF-8"}}, {"ja_JP.eucJP"}, "ja"},
        EnvironmentCase{"CWhateverLanguageSays", {{"LC_ALL", "C"}, {"LANGUAGE", "ja:en"}}, {}, "en"},
        EnvironmentCase{"CUtf8WhateverLanguageSays", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "ja"}, {"LANG", "ja_JP.UTF-8"}}, {}, "en"},
        EnvironmentCase{"MessagesInCBeforeAJapaneseLang", {{"LC_MESSAGES", "C"}, {"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ja"}}, {}, "en"},
        EnvironmentCase{"PosixLang", {{"LANG", "POSIX"}, {"LANGUAGE", "ja"}}, {}, "en"},
        EnvironmentCase{"EmptyLcAllDoesNotCount", {{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}, "ja"},
        EnvironmentCase{"LanguageAlone", {{"LANGUAGE", "ja"}}, {"ja"}, "ja"},
        EnvironmentCase{"EnglishFirst", {{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, {"en", "ja", "ja_JP.UTF-8"}, "en"},
        EnvironmentCase{"Nothing", {}, {}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstSpokenLanguage, TakesBcp47NamesAsBrowsersGiveThem)
{
    EXPECT_EQ(firstSpokenLanguage(std::vector<std::string>{"fr-FR", "ja-JP", "en"}), "ja");
    EXPECT_EQ(firstSpokenLanguage(std::vector<std::string>{"en-GB", "ja"}), "en");
    // No name in the list is spoken, so English is the fallback.
    EXPECT_EQ(firstSpokenLanguage(std::vector<std::string>{"de"}), "en");
}

TEST(Format, PutsArgumentsInAndGroupsNumbersWhereAskedTo)
{
    // Arguments go in by number and not by order, so a translation may swap them: %2 takes the 1
    // and %1 the 8.
    EXPECT_EQ(format("第 %2 小節の第 %1 ステップ", {8, 1}), "第 1 小節の第 8 ステップ");
    EXPECT_EQ(format("%L1 バイト（%2 MiB）", {std::int64_t{16777217}, 16}), "16,777,217 バイト（16 MiB）");
    // The L groups digits for that one placeholder only, and the same argument may be used twice.
    EXPECT_EQ(format("%L1 and %1", {std::int64_t{-1234}}), "-1,234 and -1234");
    // A percent sign without a number and a placeholder beyond the last argument both stay as
    // written.
    EXPECT_EQ(format("100% of %1, %3 stays", {std::string("髙橋")}), "100% of 髙橋, %3 stays");
}

}  // namespace
}  // namespace quorl::messages
