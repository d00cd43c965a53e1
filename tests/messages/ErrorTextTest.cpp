// The errors in words: English as written, and Japanese from both catalogues for every kind
// of error the program has.
#include "messages/ErrorText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/FileIo.h"
#include "support/ErrorValues.h"

namespace quorl::messages {
namespace {

// Every kind of error with the data it carries, and each variant that is worded apart.
std::vector<Error> everyError()
{
    const SystemError denied = reason(SystemReason::AccessDenied, 13);
    std::vector<Error> errors = {
        errors::FileNameEmpty{},
        errors::FileNameInvalid{},
        errors::FileTooLarge{16777217, 16777216},
        errors::InputTooLarge{16777216},
        errors::CannotOpen{denied},
        errors::CannotRead{denied},
        errors::CannotCreate{pathFromUtf8("/home/髙橋/charts"), denied},
        errors::CannotWrite{denied},
        errors::CannotWriteToDisk{denied},
        errors::CannotSetPermissions{denied},
        errors::CannotReplace{denied},
        errors::ReplaceUnfinished{pathFromUtf8("/home/髙橋/.quorltohtml-a1B2c3D4"), {}, denied},
        errors::ReplaceUnfinished{pathFromUtf8("/home/髙橋/.quorltohtml-a1B2c3D4"), pathFromUtf8("/home/髙橋/.quorltohtml-e5F6g7H8"), denied},
        errors::WriteProtected{},
        errors::RewriteInPlaceFailed{denied},
        errors::FolderNotFlushed{denied},
        errors::OutputIsInput{"譜面.txt"},
        errors::OutputIsAChart{},
        errors::OutputIsAPage{},
        errors::TextsLookLikeUtf8{},
        errors::TooFewLines{3},
        Error{errors::TooManyMeasureLines{302, 301}, {.line = 306}},
        Error{errors::NotShiftJis{false}, {.line = 1}},
        Error{errors::NotShiftJis{true}, {.line = 1}},
        Error{errors::CountNotANumber{" two "}, {.line = 4}},
        Error{errors::CountOutOfRange{"40000", -32768, 32766}, {.line = 4}},
        Error{errors::MeasureLineTooShort{12}, {.line = 6}},
        Error{errors::MeasureLineNotDigits{"曲"}, {.line = 5, .step = 4}},
        errors::TextHoldsLineEnd{TextField::Part},
        errors::NotAChartPage{},
        Error{errors::InfoBlockMalformed{}, {.line = 15}},
        Error{errors::NothingAfterFooter{{ShownLine::What::Text, "<script>"}}, {.line = 54}},
        Error{errors::PageTooManyMeasures{301}, {.line = 5284}},
        Error{errors::MeasureCutShort{1, 8, true}, {.line = 26}},
        Error{errors::MeasureCutShort{1, 15, false}, {.line = 33}},
        Error{errors::MeasureEndsInsideStep{{1, 8}}, {.line = 25}},
        Error{errors::NotAStepRow{{1, 1}}, {.line = 18}},
        Error{errors::NotAStepRow{{1, 3}}, {.line = 20}},
    };
    for (const FileKind kind : {FileKind::Folder, FileKind::Device, FileKind::NamedPipe, FileKind::Socket, FileKind::Other})
        errors.push_back(errors::NotAnOrdinaryFile{kind});
    for (const TextField field : {TextField::Song, TextField::Character, TextField::Part})
        errors.push_back(errors::TextNotShiftJis{field, U'🎵'});
    for (int element = 0; element <= static_cast<int>(PageElement::StepRow); ++element)
        errors.push_back(Error{errors::PageLineExpected{static_cast<PageElement>(element), {2, 8}, {}}, {.line = 34}});
    for (const ShownLine::What shown : {ShownLine::What::EmptyLine, ShownLine::What::OtherText, ShownLine::What::Text})
        errors.push_back(Error{errors::PageLineExpected{PageElement::StepRow, {2, 8}, {shown, "<P>lost</P>"}}, {.line = 34}});
    for (int system = 0; system <= static_cast<int>(SystemReason::InputOutput); ++system)
        errors.push_back(errors::CannotOpen{{static_cast<SystemReason>(system), 99, {}}});
    return errors;
}

TEST(EveryError, HasASampleOfEveryKind)
{
    std::set<std::size_t> kinds;
    for (const Error& error : everyError())
        kinds.insert(error.what.index());
    for (std::size_t kind = 0; kind < std::variant_size_v<ErrorData>; ++kind)
        EXPECT_TRUE(kinds.contains(kind)) << "no sample of kind " << kind;
}

class Japanese : public ::testing::TestWithParam<Register> {};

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

INSTANTIATE_TEST_SUITE_P(Catalogues, Japanese, ::testing::Values(Register::Window, Register::Commands),
                         [](const auto& info) { return info.param == Register::Window ? std::string("Window") : std::string("Commands"); });

struct WordingCase {
    Error error;
    const char* english;
    const char* window;    // Japanese, polite
    const char* commands;  // Japanese, the short form
};

// The sentences people see most, word for word, in all three.
TEST(Wording, IsAsWrittenInEachCatalogue)
{
    const WordingCase cases[] = {
        {Error{errors::MeasureLineTooShort{12}, {.line = 6}}, "a measure line needs 16 digits, this one has 12",
         "小節の行には数字が 16 桁必要ですが、この行は 12 桁です", "小節の行には数字 16 桁が必要だが 12 桁しかない"},
        {errors::TextNotShiftJis{TextField::Song, U'🎵'},
         "the song title holds the character U+1F3B5 \"🎵\", which a Shift_JIS chart file cannot hold",
         "曲名に文字 U+1F3B5 \"🎵\" があります。この文字は Shift_JIS の譜面ファイルに書けません",
         "曲名の文字 U+1F3B5 \"🎵\" は Shift_JIS の譜面ファイルに書けない"},
        {errors::CannotOpen{reason(SystemReason::NotFound, 2)}, "cannot open the file: no such file or folder",
         "ファイルを開けません: ファイルまたはフォルダーがありません", "ファイルを開けない: ファイルもフォルダーもない"},
        {Error{errors::NotShiftJis{true}, {.line = 1}},
         "this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: convert it with iconv -f UTF-8 -t CP932",
         "この行には Shift_JIS (コードページ 932) の文字でないバイトがあります。ファイルは UTF-8 のようです。iconv -f UTF-8 -t CP932 "
         "で変換してください",
         "Shift_JIS (コードページ 932) の文字でないバイトがある。ファイルは UTF-8 らしい: iconv -f UTF-8 -t CP932 で変換すること"},
        {Error{errors::PageLineExpected{PageElement::StepRow, {1, 8}, {ShownLine::What::Text, "<P>lost</P>"}}, {.line = 25}},
         "expected step 8 of measure 1, this line holds \"<P>lost</P>\"", "第 1 小節のステップ 8があるはずですが、この行は \"<P>lost</P>\" です",
         "第 1 小節のステップ 8があるはずが、この行は \"<P>lost</P>\""},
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
    EXPECT_EQ(character(U'\t', english), "U+0009");
    EXPECT_EQ(character(U'髙', english), "U+9AD9 \"髙\"");
}

}  // namespace
}  // namespace quorl::messages
