#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace quorl::testing {
namespace {

struct ButtonCase {
    const char* name;
    const char* button;
    int nowBefore, maxBefore;
    int nowAfter, maxAfter;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class PageAndLengthButton : public EditorWindow, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PageAndLengthButton, ChangesTheCountersAndHandsTheFocusBack)
{
    const ButtonCase& c = GetParam();
    setState(c.nowBefore, c.maxBefore, 9);
    textBox("txtSong")->setFocus();

    click(button(c.button));

    EXPECT_EQ(chart().NowMeasure, c.nowAfter);
    EXPECT_EQ(chart().MaxMeasure, c.maxAfter);
    EXPECT_EQ(chart().CursorRow, 9);
    EXPECT_EQ(label("lblNow").toInt(), c.nowAfter + 1);
    EXPECT_EQ(label("lblMax").toInt(), c.maxAfter + 1);
    EXPECT_EQ(focused(), row(0));
    EXPECT_TRUE(form->keyPreview());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PageAndLengthButton,
    ::testing::Values(ButtonCase{"BackOnTheFirstPage", "cmdBack", 0, 2, 0, 2}, ButtonCase{"BackFromPage2", "cmdBack", 2, 4, 0, 4},
                      ButtonCase{"NextOnTheOnlyPage", "cmdNext", 0, 2, 0, 2}, ButtonCase{"NextInsideTheChart", "cmdNext", 0, 4, 2, 4},
                      ButtonCase{"NextOnTheLastPage", "cmdNext", 2, 4, 2, 4},
                      ButtonCase{"NextNeverLeavesTheGrid", "cmdNext", 298, 32766, 298, 32766},
                      ButtonCase{"ShortenTheShortestChart", "cmdBackM", 0, 2, 0, 2},
                      ButtonCase{"ShortenOnTheLastPageLeavesThePage", "cmdBackM", 2, 4, 2, 2},
                      ButtonCase{"ShortenWithThePageAtTheEnd", "cmdBackM", 4, 4, 2, 2},
                      ButtonCase{"ShortenAnOddChartToOne", "cmdBackM", 0, 3, 0, 1}, ButtonCase{"ShortenAChartOfOne", "cmdBackM", 0, 1, 0, 1},
                      ButtonCase{"ShortenTheLongestChart", "cmdBackM", 0, 32766, 0, 32764},
                      ButtonCase{"ShortenTheMostNegativeChart", "cmdBackM", 0, -32768, 0, -32768},
                      ButtonCase{"LengthenTheStartChart", "cmdNextM", 0, 2, 0, 4}, ButtonCase{"LengthenTo198", "cmdNextM", 0, 196, 0, 198},
                      ButtonCase{"LengthenStopsAt198", "cmdNextM", 0, 198, 0, 198}, ButtonCase{"LengthenAnOddChartTo199", "cmdNextM", 0, 197, 0, 199},
                      ButtonCase{"LengthenNotPastTheLimit", "cmdNextM", 0, 250, 0, 250},
                      ButtonCase{"LengthenTheLongestChart", "cmdNextM", 0, 32766, 0, 32766},
                      ButtonCase{"LengthenANegativeChart", "cmdNextM", 0, -4, 0, -2}),
    [](const auto& info) { return std::string(info.param.name); });

using LengthButtons = EditorWindow;

TEST_F(LengthButtons, ShorteningTwiceWithThePageAtMeasure4MovesItOnTheSecondClick)
{
    setState(4, 6, 0);
    click(button("cmdBackM"));
    EXPECT_EQ(chart().MaxMeasure, 4);
    EXPECT_EQ(chart().NowMeasure, 4);
    EXPECT_EQ(label("lblNow"), "5");

    form->chart().NoteGrid.set(2, 0, 3);
    click(button("cmdBackM"));

    EXPECT_EQ(chart().MaxMeasure, 2);
    EXPECT_EQ(chart().NowMeasure, 2);
    EXPECT_EQ(label("lblNow"), "3");
    EXPECT_EQ(row(0)->picture().cacheKey(), form->pictures().picBase[3].cacheKey()) << "the page was not redrawn";
}

TEST_F(LengthButtons, MeasuresThatDropOutComeBackWithTheirSteps)
{
    setState(0, 4, 0);
    form->chart().NoteGrid.set(3, 7, 2);

    click(button("cmdBackM"));
    click(button("cmdNextM"));

    EXPECT_EQ(chart().MaxMeasure, 4);
    EXPECT_EQ(chart().NoteGrid.at(3, 7), 2);
}

TEST_F(LengthButtons, NinetyEightClicksReachTheButtonsLimit)
{
    clickTimes("cmdNextM", 98);

    EXPECT_EQ(chart().MaxMeasure, 198);
    EXPECT_EQ(label("lblMax"), "199");
}

}  // namespace
}  // namespace quorl::testing
