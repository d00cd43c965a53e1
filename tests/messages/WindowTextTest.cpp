// What the window (and the web page) says of a file command: the command and its file, then
// the reason, in both languages.
#include "messages/WindowText.h"

#include <gtest/gtest.h>

#include "messages/ConversionHint.h"
#include "messages/ErrorText.h"
#include "support/JapaneseStyle.h"

namespace quorl::messages {
namespace {

struct CommandCase {
    FileCommand command;
    std::string file;  // empty: the file picker failed before a file was chosen
    std::string english;
    std::string japanese;
};

TEST(FileCommandMessages, NameTheCommandAndItsFileWhereThereIsOne)
{
    const Error error = errors::CannotRead{{SystemReason::AccessDenied, 13, {}}};
    const CommandCase cases[] = {
        {FileCommand::Open, "髙橋.txt", "Cannot open the chart 髙橋.txt", "譜面「髙橋.txt」を開けませんでした。"},
        {FileCommand::Save, "髙橋.txt", "Cannot save the chart to 髙橋.txt", "譜面を「髙橋.txt」に保存できませんでした。"},
        {FileCommand::Export, "髙橋.html", "Cannot export the page to 髙橋.html", "HTML ファイル「髙橋.html」に書き出せませんでした。"},
        {FileCommand::Open, "", "Cannot open a chart", "譜面を開けませんでした。"},
        {FileCommand::Save, "", "Cannot save the chart", "譜面を保存できませんでした。"},
        {FileCommand::Export, "", "Cannot export the page", "HTML ファイルに書き出せませんでした。"},
    };
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(failureMessage(c.command, c.file, error, english), c.english + "\n\ncannot read the file: permission denied");
        const std::string inJapanese = failureMessage(c.command, c.file, error, japanese);
        EXPECT_EQ(inJapanese, c.japanese + "\n\nファイルを読み込めません（理由: アクセスが拒否されました）。");
        EXPECT_EQ(test_support::styleFault(inJapanese), "");
    }
}

// Open warns of texts that read as Shift_JIS but look like UTF-8, with the way to mend the file.
TEST(FileCommandMessages, OpenWarnsOfTextsThatLookLikeUtf8)
{
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");

    EXPECT_EQ(warningMessage(FileCommand::Open, "utf8.txt", errors::TextsLookLikeUtf8{}, english),
              "The chart utf8.txt was opened.\n\nthe song title, character and part read as Shift_JIS but look like UTF-8; if the file "
              "was saved as UTF-8, " +
                  utf8ConversionHint(english));
    const std::string inJapanese = warningMessage(FileCommand::Open, "utf8.txt", errors::TextsLookLikeUtf8{}, japanese);
    EXPECT_EQ(inJapanese, "譜面「utf8.txt」を開きました。\n\n" + describe(errors::TextsLookLikeUtf8{}, japanese));
    EXPECT_EQ(test_support::styleFault(inJapanese), "");
}

}  // namespace
}  // namespace quorl::messages
