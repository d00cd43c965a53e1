// The commands' texts in the terminal: their help fits its width, and their Japanese comes
// through a Japanese console whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/Cp932.h"
#include "commands/Html2Quorl.h"
#include "commands/Quorl2Html.h"
#include "messages/Words.h"
#include "support/CatalogueTexts.h"
#include "support/JapaneseStyle.h"

#ifdef _WIN32
#include <windows.h>

#include "base/FileIo.h"
#include "commands/MessageBytes.h"
#endif

namespace quorl {
namespace {

using messages::Register;
using messages::Words;
using test_support::catalogueTexts;
using test_support::columns;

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

}  // namespace
}  // namespace quorl
