// On a system that cannot convert CP932 (run with tests/support/FailingIconvOpen.cpp
// preloaded): reading and saving say why, and nothing throws.
#include <gtest/gtest.h>
#include <iconv.h>

#include <sstream>

#include "chart/ChartFile.h"
#include "html/HtmlPage.h"
#include "commands/Quorl2Html.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

const std::string kNoConverter = "this system cannot convert text to or from Shift_JIS (CP932): Invalid argument";

TEST(WithoutACp932Converter, TheSystemHasNone)
{
    // Without the preloaded stand-in every other test here would prove nothing.
    ASSERT_EQ(iconv_open("CP932", "UTF-8"), reinterpret_cast<iconv_t>(-1)) << "run with LD_PRELOAD=libfailing_iconv_open.so";
}

TEST(WithoutACp932Converter, ReadingJapaneseTextSaysWhyAndLeavesTheChart)
{
    Chart chart;
    chart.MaxMeasure = 6;
    const Chart before = chart;

    const Result<ChartTexts> texts = readChartText("\x8B\xC8\r\nC\r\nP\r\n 2 \r\n", chart);

    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error().message, kNoConverter);
    EXPECT_EQ(chart, before);
}

TEST(WithoutACp932Converter, AnAsciiChartStillReads)
{
    Chart chart;
    const Result<ChartTexts> texts = readChartText("Song\r\nC\r\nP\r\n 2 \r\n1234000000000000\r\n", chart);

    ASSERT_TRUE(texts) << texts.error().message;
    EXPECT_EQ(texts.value().song, "Song");
    EXPECT_EQ(chart.NoteGrid.at(0, 3), 4);
}

TEST(WithoutACp932Converter, SavingJapaneseTextSaysWhyAndWritesNothing)
{
    testing::TempDir dir;

    const Status saved = WriteChartFile(dir / "chart.txt", Chart{}, {"曲", "", ""});

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, kNoConverter);
    EXPECT_TRUE(dir.entries().empty());
}

// The page needs no converter to be right: a reference reads the same in every browser.
TEST(WithoutACp932Converter, ThePageWritesTheTextsAsReferences)
{
    const std::string page = renderHtmlPage(Chart{}, {"曲", "ｷ", "P"});

    EXPECT_NE(page.find("<TITLE>&#x66F2; / &#xFF77; / P</TITLE>"), std::string::npos) << page.substr(0, 700);
}

TEST(WithoutACp932Converter, Quorl2HtmlSaysWhyInOneLine)
{
    testing::TempDir dir;
    testing::writeBytes(dir / "chart.txt", "\x8B\xC8\r\nC\r\nP\r\n 2 \r\n");
    std::ostringstream out, err;

    const int status = runQuorl2Html(std::vector<std::string>{(dir / "chart.txt").string()}, out, err);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "quorl2html: " + (dir / "chart.txt").string() + ": " + kNoConverter + "\n");
}

}  // namespace
}  // namespace quorl
