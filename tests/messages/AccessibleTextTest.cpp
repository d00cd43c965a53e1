// What a screen reader reads of the page, word for word in both languages: the rows by their
// place (as the errors name a place) and what they hold, the small buttons, the counters and
// what a command changed.
#include "messages/AccessibleText.h"

#include <gtest/gtest.h>

#include "chart/PageRowPlace.h"
#include "messages/ErrorText.h"

namespace quorl::messages {
namespace {

struct RowCase {
    const char* name;
    MeasureStep place;
    int stepValue;
    std::string english;
    std::string japanese;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class Row : public ::testing::TestWithParam<RowCase> {};

TEST_P(Row, IsNamedByItsPlaceThenWhatItHolds)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(rowName(c.place, c.stepValue, Words::english(Register::Window)), c.english);
    EXPECT_EQ(rowName(c.place, c.stepValue, Words(Register::Window, "ja")), c.japanese);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Row,
    ::testing::Values(RowCase{"Empty", {3, 6}, 0, "step 6 of measure 3: empty", "第 3 小節の第 6 ステップ: なし"},
                      RowCase{"Lane1", {1, 1}, 1, "step 1 of measure 1: lane 1", "第 1 小節の第 1 ステップ: レーン 1"},
                      RowCase{"Lane4", {300, 16}, 4, "step 16 of measure 300: lane 4", "第 300 小節の第 16 ステップ: レーン 4"},
                      RowCase{"AValueAChartFileCanBring", {3, 5}, 7, "step 5 of measure 3: value 7", "第 3 小節の第 5 ステップ: 値 7"},
                      RowCase{"Nine", {2, 2}, 9, "step 2 of measure 2: value 9", "第 2 小節の第 2 ステップ: 値 9"}),
    [](const auto& info) { return std::string(info.param.name); });

// One wording of a place for the whole program: a row's name begins as an error names the step.
TEST(RowPlace, IsWordedAsTheErrorsWordAPlace)
{
    for (const std::string language : {"en", "ja"}) {
        const Words words(Register::Window, language);
        EXPECT_TRUE(rowName({12, 9}, 2, words).starts_with(stepPlace({12, 9}, words) + ": ")) << language;
    }
}

// The page's rows stand for the places the chart's page-row mapping gives, counted from 1.
TEST(RowPlace, ComesFromThePageRowMapping)
{
    Chart chart;
    chart.NowMeasure = 4;
    EXPECT_EQ(pageRowPlace(chart, 0), (MeasureStep{5, 1}));
    EXPECT_EQ(pageRowPlace(chart, 15), (MeasureStep{5, 16}));
    EXPECT_EQ(pageRowPlace(chart, 17), (MeasureStep{6, 2}));
}

TEST(PageWords, NameThePageAndTheSmallButtonsByWhatTheyDo)
{
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");
    EXPECT_EQ(pageName(english), "chart");
    EXPECT_EQ(pageName(japanese), "譜面");
    const std::vector<std::tuple<PageButton, std::string, std::string>> buttons = {
        {PageButton::PreviousPage, "previous page", "前のページ"},
        {PageButton::NextPage, "next page", "次のページ"},
        {PageButton::ShortenChart, "shorten the chart by two measures", "譜面を 2 小節短くする"},
        {PageButton::LengthenChart, "lengthen the chart by two measures", "譜面を 2 小節長くする"},
    };
    for (const auto& [button, inEnglish, inJapanese] : buttons) {
        EXPECT_EQ(pageButtonName(button, english), inEnglish);
        EXPECT_EQ(pageButtonName(button, japanese), inJapanese);
    }
}

TEST(PageWords, SayACounterWithItsCaptionAndAChangeAsOneList)
{
    EXPECT_EQ(counterText("Now:", "3"), "Now: 3");
    const std::vector<std::string> parts = {"Now: 3", "Max: 5", "step 1 of measure 3: empty"};
    EXPECT_EQ(changeAnnouncement(parts, Words::english(Register::Window)), "Now: 3, Max: 5, step 1 of measure 3: empty");
    EXPECT_EQ(changeAnnouncement(parts, Words(Register::Window, "ja")), "Now: 3、Max: 5、step 1 of measure 3: empty");
    EXPECT_EQ(changeAnnouncement({"Max: 7"}, Words::english(Register::Window)), "Max: 7");
    EXPECT_EQ(changeAnnouncement({}, Words::english(Register::Window)), "");
}

}  // namespace
}  // namespace quorl::messages
