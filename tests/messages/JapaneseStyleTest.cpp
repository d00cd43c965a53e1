// The Japanese of both catalogues as a Japanese technical editor would have it: every error's
// sample and every text the catalogues hold, held to the rules of the program's Japanese (the
// commands' help is held to them in the commands' tests).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ErrorSamples.h"
#include "messages/ErrorText.h"
#include "messages/WindowText.h"
#include "support/CatalogueTexts.h"
#include "support/JapaneseStyle.h"

namespace quorl::messages {
namespace {

using test_support::catalogueTexts;
using test_support::columns;
using test_support::stateFault;
using test_support::styleFault;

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
