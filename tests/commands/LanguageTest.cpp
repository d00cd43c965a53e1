// The built commands in the user's language, as the locale says it.
#include <gtest/gtest.h>

#include "base/Iconv.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using test_support::TempDir;
using test_support::writeBytes;

const std::string kQuorl2Html = test_support::programPath("QUORL2HTML_PROGRAM", QUORL2HTML_PROGRAM);

// A locale, as NAME=value entries, and the language the messages must then come in. A case lists
// only the variables it sets; the fixture gives the other locale variables an empty value.
struct LocaleCase {
    const char* name;
    std::vector<std::string> environment;
    // False means English, which is also what a French locale gets. With LANGUAGE=fr:ja the list
    // goes on to Japanese, so that case is true.
    bool japanese;
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLanguage : public testing::TestWithParam<LocaleCase> {
protected:
    test_support::ProgramRun quorl2html(const std::vector<std::string>& arguments)
    {
        // The test's own locale is set aside: each case says the whole of its own.
        std::vector<std::string> environment = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="};
        // Appended after the empty entries, so a name can occur twice, as LANG= and then
        // LANG=ja_JP.UTF-8 in the case Lang; the later entry has to win. The case Nothing adds
        // none and runs with all four empty.
        environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
        return test_support::runProgram(kQuorl2Html, arguments, {.environment = environment});
    }
};

TEST_P(CommandLanguage, SaysWhatIsWrongWithTheFileAndLineInPlace)
{
    TempDir dir;
    writeBytes(dir / "bad.txt", "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n12340\r\n");

    const test_support::ProgramRun run = quorl2html({(dir / "bad.txt").string()});

    EXPECT_EQ(run.status, 1);
    // The program's name, the path and the line number are the same in both languages; only the
    // words after them depend on the case.
    const std::string where = "quorl2html: " + (dir / "bad.txt").string() + ":6: ";
    EXPECT_EQ(
        run.err,
        where + (GetParam().japanese ? "小節の行には数字 16 桁が必要だが 5 桁しかない" : "a measure line needs 16 digits, this one has 5") +
            "\n");
}

TEST_P(CommandLanguage, GivesItsHelpInTheUsersLanguage)
{
    const test_support::ProgramRun run = quorl2html({"--help"});

    EXPECT_EQ(run.status, 0);
    // rfind from position 0 can match only at the very start, so nothing may be printed before the
    // usage line.
    EXPECT_EQ(run.out.rfind(GetParam().japanese ? "使い方: quorl2html [オプション]" : "usage: quorl2html [OPTIONS]", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(GetParam().japanese ? "終了ステータス:\n  0  成功" : "Exit status:\n  0  done"), std::string::npos) << run.out;
}

TEST_P(CommandLanguage, SaysUsageErrorsInTheUsersLanguage)
{
    const test_support::ProgramRun run = quorl2html({"--frobnicate", "a.txt"});

    // A usage error gives 2, where a bad chart file gives 1. No a.txt is made, and the message
    // names the option alone.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, GetParam().japanese ? "quorl2html: 不明なオプション --frobnicate（--help を参照）\n"
                                           : "quorl2html: unknown option --frobnicate (try --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CommandLanguage,
    testing::Values(LocaleCase{"Language", {"LANGUAGE=ja"}, true}, LocaleCase{"Lang", {"LANG=ja_JP.UTF-8"}, true},
                    LocaleCase{"LcAllOverLang", {"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, true},
                    LocaleCase{"JapaneseAfterFrench", {"LANGUAGE=fr:ja", "LANG=fr_FR.UTF-8"}, true}, LocaleCase{"C", {"LC_ALL=C"}, false},
                    LocaleCase{"Nothing", {}, false}, LocaleCase{"French", {"LANGUAGE=fr", "LANG=fr_FR.UTF-8"}, false},
                    LocaleCase{"EnglishBeforeJapanese", {"LANGUAGE=en:ja", "LANG=ja_JP.UTF-8"}, false},
                    // English for scripts and bug reports, as gettext gives it, whatever LANGUAGE says.
                    LocaleCase{"CWhateverLanguageSays", {"LC_ALL=C", "LANGUAGE=ja:en"}, false},
                    LocaleCase{"MessagesInCBeforeAJapaneseLang", {"LC_MESSAGES=C", "LANG=ja_JP.UTF-8", "LANGUAGE=ja"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A terminal in another character set than UTF-8 gets the messages in its own, or in English
// where it cannot hold Japanese; never UTF-8 bytes it would show as garbage.
TEST(CommandLanguage, WritesInTheCharacterSetOfTheLocale)
{
    TempDir dir;
    writeBytes(dir / "bad.txt", "S\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n12340\r\n");
    const auto run = [&](const char* lang) {
        // LC_CTYPE is emptied here as well, because it and LC_ALL come before LANG in choosing the
        // character set, and a value inherited from the test's own environment would hide the one
        // under test.
        return test_support::runProgram(
            kQuorl2Html, {(dir / "bad.txt").string()},
            {.environment = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LC_CTYPE=", std::string("LANG=") + lang}});
    };
    const std::string where = "quorl2html: " + (dir / "bad.txt").string() + ":6: ";

    Iconv toEucJp("EUC-JP", "UTF-8");
    // An assertion that ends the test, since the result of convert is dereferenced below without a
    // check.
    ASSERT_TRUE(toEucJp.ok());
    EXPECT_EQ(run("ja_JP.eucJP").err, where + *toEucJp.convert("小節の行には数字 16 桁が必要だが 5 桁しかない") + "\n");
    // The locale asks for Japanese, but ISO-8859-1 has no kana or kanji, so the English message is
    // expected.
    EXPECT_EQ(run("ja_JP.ISO-8859-1").err, where + "a measure line needs 16 digits, this one has 5\n");
}

}  // namespace
}  // namespace quorl
