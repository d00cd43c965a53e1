// The Japanese of both catalogues as a Japanese technical editor would have it: every error's
// sample, every text the catalogues hold, and the commands' help, held to the rules of the
// program's Japanese.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ErrorSamples.h"
#include "base/Cp932.h"
#include "base/Utf8.h"
#include "commands/Html2Quorl.h"
#include "commands/Quorl2Html.h"
#include "messages/EmbeddedCatalogues.h"
#include "messages/ErrorText.h"
#include "messages/WindowText.h"
#include "support/JapaneseStyle.h"

#ifdef _WIN32
#include <windows.h>

#include "base/FileIo.h"
#include "commands/MessageBytes.h"
#endif

namespace quorl::messages {
namespace {

using test_support::columns;
using test_support::stateFault;
using test_support::styleFault;

// The texts of a catalogue: every translation it holds.
std::vector<std::string> catalogueTexts(std::string_view name)
{
    std::vector<std::string> texts;
    for (const EmbeddedCatalogue& catalogue : embeddedCatalogues()) {
        if (catalogue.name != name || catalogue.language != "ja")
            continue;
        for (const auto& [context, messages] : readTsCatalogue(catalogue.text).contexts)
            for (const auto& [source, translation] : messages)
                texts.push_back(translation);
    }
    return texts;
}

// Every error worded in `speaking`, Japanese.
std::vector<std::string> describedErrors(Register speaking)
{
    std::vector<std::string> texts;
    const Words japanese(speaking, "ja");
    for (const Error& error : everyError())
        texts.push_back(describe(error, japanese));
    return texts;
}

class JapaneseStyle : public testing::TestWithParam<Register> {
protected:
    std::string catalogueName() const { return GetParam() == Register::Window ? "quorltohtml" : "quorltohtml-commands"; }
};

TEST_P(JapaneseStyle, KeepsTheRulesInEveryTextAndEveryErrorMessage)
{
    std::vector<std::string> texts = catalogueTexts(catalogueName());
    ASSERT_GT(texts.size(), 50u) << "the catalogue was not found";
    for (const std::string& error : describedErrors(GetParam()))
        texts.push_back(error);
    for (const std::string& text : texts) {
        EXPECT_EQ(styleFault(text), "") << text;
        EXPECT_EQ(stateFault(text), "") << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Registers, JapaneseStyle, testing::Values(Register::Window, Register::Commands),
                         [](const auto& info) { return info.param == Register::Window ? std::string("Window") : std::string("Commands"); });

// The window speaks in whole polite sentences: every message ends with 。.
TEST(WindowJapanese, EndsEverySentenceWithAFullStop)
{
    const Words japanese(Register::Window, "ja");
    for (const std::string& text : describedErrors(Register::Window))
        EXPECT_TRUE(text.ends_with("。")) << text;
    const Error error{errors::MeasureLineTooShort{12}, {.line = 6}};
    for (const FileCommand command : {FileCommand::Open, FileCommand::Save, FileCommand::Export}) {
        const std::string message = failureMessage(command, "C:\\譜面\\髙橋.txt", error, japanese);
        EXPECT_TRUE(message.ends_with("。")) << message;
        EXPECT_NE(message.find("。\n\n"), std::string::npos) << message;
        EXPECT_EQ(styleFault(message), "") << message;
    }
    const std::string warning = warningMessage(FileCommand::Save, "/home/髙橋/曲.txt", errors::FolderNotFlushed{}, japanese);
    EXPECT_TRUE(warning.ends_with("。")) << warning;
}

// The commands speak in the short plain form of the command line, never in です or ます.
TEST(CommandJapanese, SpeaksInThePlainForm)
{
    std::vector<std::string> texts = catalogueTexts("quorltohtml-commands");
    for (const std::string& error : describedErrors(Register::Commands))
        texts.push_back(error);
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("です"), std::string::npos) << text;
        EXPECT_EQ(text.find("ます"), std::string::npos) << text;
    }
}

// The help of both commands, in both languages, fits a terminal of 80 columns.
TEST(CommandHelp, FitsSeventyNineColumns)
{
    for (const std::string language : {"en", "ja"}) {
        const Words words(Register::Commands, language);
        for (const auto command : {runQuorl2Html, runHtml2Quorl}) {
            std::istringstream in;
            std::ostringstream out;
            const std::vector<std::string> help = {"--help"};
            ASSERT_EQ(command(help, words, {in, out, out, out}), 0);
            std::istringstream lines(out.str());
            for (std::string line; std::getline(lines, line);)
                EXPECT_LE(columns(line), 79) << language << ": " << line;
        }
    }
}

// The commands' Japanese on a Japanese console: Windows writes their messages into a pipe or a
// file in the console's code page, 932, where a character it lacks (〜 U+301C, say) turns into
// "?". Every text of their catalogue and both helps come through whole (what a message quotes
// of the user's may not), by this program's own table of the code page and, on Windows, by
// the conversion the commands use.
TEST(CommandJapanese, EveryMessageSurvivesCodePage932)
{
    std::vector<std::string> texts = catalogueTexts("quorltohtml-commands");
    ASSERT_GT(texts.size(), 50u) << "the catalogue was not found";
    const Words japanese(Register::Commands, "ja");
    for (const auto command : {runQuorl2Html, runHtml2Quorl}) {
        std::istringstream in;
        std::ostringstream out;
        const std::vector<std::string> help = {"--help"};
        ASSERT_EQ(command(help, japanese, {in, out, out, out}), 0);
        texts.push_back(out.str());
    }
    for (const std::string& text : texts) {
        cp932::Unencodable failure{};
        EXPECT_TRUE(cp932::encode(text, &failure)) << text << "\n  U+" << std::hex << static_cast<std::uint32_t>(failure.codePoint);
#ifdef _WIN32
        const std::string bytes = windows::messageBytes(text, 932);
        std::wstring back(bytes.size(), L'\0');
        back.resize(static_cast<std::size_t>(
            ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), back.data(), static_cast<int>(back.size()))));
        EXPECT_EQ(back, pathFromUtf8(text).native()) << text;
#endif
    }
}

TEST(JapaneseStyleRules, CatchWhatTheyAreFor)
{
    EXPECT_NE(styleFault("この行は 空行 です"), "");
    EXPECT_NE(styleFault("ステップ 8があるはず"), "");
    EXPECT_NE(styleFault("文字 U+1F3B5 \"🎵\" がある"), "");
    EXPECT_EQ(styleFault("第 1 小節の第 8 ステップ、「<P>lost</P>」"), "");
    EXPECT_EQ(styleFault("%1に改行"), "");
    // A placeholder filled with Latin letters beside a Japanese word.
    EXPECT_NE(styleFault("フッター行の後には何も書けませんが、この行はASCII 以外の文字を含む行です。"), "");
    EXPECT_NE(styleFault("6行目"), "");
    EXPECT_NE(styleFault("HTMLファイル"), "");
    EXPECT_EQ(styleFault("ファイルが %L1 バイトあり、Shift_JIS（コードページ 932）として読めない"), "");
    EXPECT_EQ(styleFault("この行は%1です"), "");

    EXPECT_NE(stateFault("読み込める 16 MiB を超える"), "");
    EXPECT_NE(stateFault("%1がないまま HTML ファイルが終わる: 第 2 ステップ"), "");
    EXPECT_NE(stateFault("第 1 小節が途中で切れます。"), "");
    EXPECT_EQ(stateFault("読み込める 16 MiB を超えている"), "");
    EXPECT_EQ(stateFault("HTML ファイルが途中で終わっています。"), "");
    EXPECT_EQ(stateFault("「曲：」で始まる行（情報欄）がない"), "");
    EXPECT_EQ(columns("使い方: 譜面ｷｬﾗ"), 15);
}

}  // namespace
}  // namespace quorl::messages
