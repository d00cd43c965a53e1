// The errors in words: English as written, and Japanese from both catalogues for every kind
// of error the program has.
#include "messages/ErrorText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ErrorSamples.h"
#include "messages/ConversionHint.h"
#include "support/ErrorValues.h"

namespace quorl::messages {
namespace {

// What each layer fails with widens into the one error that is worded, so that every kind of
// every layer has words (ErrorText.cpp does not build otherwise).
static_assert(WidensInto<FileError, Error>);
static_assert(WidensInto<ChartFileError, Error>);
static_assert(WidensInto<PageError, Error>);
static_assert(WidensInto<ProgramError, Error>);

TEST(EveryError, HasASampleOfEveryKind)
{
    std::set<std::size_t> kinds;
    for (const Error& error : everyError())
        kinds.insert(error.what.index());
    for (std::size_t kind = 0; kind < std::variant_size_v<Error::What>; ++kind)
        EXPECT_TRUE(kinds.contains(kind)) << "no sample of kind " << kind;
}

class Japanese : public testing::TestWithParam<Register> {};

// A kind without a Japanese text would show in English: every sentence differs from the
// English one, and none of its words is left in English but the names of things.
TEST_P(Japanese, SaysEveryErrorInJapanese)
{
    const Words english = Words::english(GetParam());
    const Words japanese(GetParam(), "ja");
    const std::regex englishWords("\\b(the|this|is|cannot|file|line|measure)\\b");
    for (const Error& error : everyError()) {
        const std::string inEnglish = describe(error, english);
        const std::string inJapanese = describe(error, japanese);
        SCOPED_TRACE(inEnglish);
        EXPECT_NE(inJapanese, inEnglish);
        EXPECT_FALSE(std::regex_search(inJapanese, englishWords)) << inJapanese;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Japanese, testing::Values(Register::Window, Register::Commands),
                         [](const auto& info) { return info.param == Register::Window ? std::string("Window") : std::string("Commands"); });

struct WordingCase {
    Error error;
    std::string english;
    std::string window;    // Japanese, polite
    std::string commands;  // Japanese, the short form
};

// How this system's users convert a file saved as UTF-8, as the catalogue words it.
std::string hint(const Words& words)
{
    return utf8ConversionHint(words);
}

// The sentences people see most, word for word, in all three.
TEST(Wording, IsAsWrittenInEachCatalogue)
{
    const WordingCase cases[] = {
        {Error{errors::MeasureLineTooShort{12}, {.line = 6}}, "a measure line needs 16 digits, this one has 12",
         "小節の行には数字が 16 桁必要ですが、この行は 12 桁です。", "小節の行には数字 16 桁が必要だが 12 桁しかない"},
        {errors::TextNotShiftJis{TextField::Song, U'🎵'},
         "the song title holds the character U+1F3B5 \"🎵\", which a Shift_JIS chart file cannot hold",
         "曲名に文字 U+1F3B5「🎵」があります。この文字は Shift_JIS の譜面ファイルに保存できないため、"
         "別の文字に置き換えてから保存してください。",
         "曲名の文字 U+1F3B5「🎵」は Shift_JIS の譜面ファイルに保存できない"},
        {errors::CannotOpen{reason(SystemReason::NotFound, 2)}, "cannot open the file: no such file or folder",
         "ファイルを開けません（理由: ファイルまたはフォルダーが見つかりません）。",
         "ファイルを開けない: ファイルまたはフォルダーが見つからない"},
        {Error{errors::NotShiftJis{true}, {.line = 1}},
         "this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: " +
             hint(Words::english(Register::Window)),
         "この行には Shift_JIS（コードページ 932）として読めないバイトがあります。このファイルは UTF-8 で保存されているようです。" +
             hint(Words(Register::Window, "ja")) + "。",
         "Shift_JIS（コードページ 932）として読めないバイトがある。UTF-8 で保存されたファイルと思われる。" +
             hint(Words(Register::Commands, "ja"))},
        {Error{errors::PageLineExpected{PageElement::StepRow, {1, 8}, {ShownLine::What::Text, "<P>lost</P>"}}, {.line = 25}},
         "expected step 8 of measure 1, this line holds \"<P>lost</P>\"",
         "ここには第 1 小節の第 8 ステップが必要ですが、この行は「<P>lost</P>」です。",
         "ここには第 1 小節の第 8 ステップが必要だが、この行は「<P>lost</P>」"},
        {errors::FileTooLarge{16777217, 16777216}, "the file holds 16777217 bytes, more than the 16777216 (16 MiB) this program reads",
         "ファイルのサイズが 16,777,217 バイトあり、このプログラムが読み込める 16,777,216 バイト（16 MiB）を超えています。",
         "ファイルが 16,777,217 バイトあり、読み込める 16,777,216 バイト（16 MiB）を超えている"},
    };
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(describe(c.error, Words::english(Register::Commands)), c.english);
        EXPECT_EQ(describe(c.error, Words(Register::Window, "ja")), c.window);
        EXPECT_EQ(describe(c.error, Words(Register::Commands, "ja")), c.commands);
    }
}

TEST(Wording, SaysTheSystemsOwnWordsWhereItHasNone)
{
    const Words english = Words::english(Register::Window);
    EXPECT_EQ(describe(errors::CannotWrite{{SystemReason::Other, 71, "Protocol error"}}, english), "cannot write the file: Protocol error");
    EXPECT_EQ(describe(errors::CannotWrite{{SystemReason::Other, 71, {}}}, english), "cannot write the file: system error 71");
}

TEST(Wording, ShowsControlCharactersByTheirCodeAlone)
{
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");
    EXPECT_EQ(character(U'\t', english), "U+0009 (a control character)");
    EXPECT_EQ(character(U'髙', english), "U+9AD9 \"髙\"");
    EXPECT_EQ(character(U'\t', japanese), "U+0009（制御文字）");
    EXPECT_EQ(character(U'髙', japanese), "U+9AD9「髙」");
}

}  // namespace
}  // namespace quorl::messages
