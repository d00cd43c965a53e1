/*
 * Clicks the page and length buttons of the editor window and checks the counters, the labels and
 * the focus afterwards. A table-driven test sets a chart state, moves the focus into a text box,
 * clicks one button and compares the outcome with its table entry. A separate test shortens the
 * chart twice, so that the page first stays put and then has to move and be redrawn.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace quorl::test_support {
namespace {

struct ButtonCase {
    const char* name;
    const char* button;
    int nowBefore, maxBefore;
    int nowAfter, maxAfter;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class PageAndLengthButton : public EditorWindow, public testing::WithParamInterface<ButtonCase> {};

TEST_P(PageAndLengthButton, ChangesTheCountersAndHandsTheFocusBack)
{
    const ButtonCase& c = GetParam();
    setState(c.nowBefore, c.maxBefore, 9);
    // SetUp left the focus on row 0. Taking it away first makes the focus check below prove that
    // the click brought it back.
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

// Each button once where it acts and once where it cannot (every case of the rules is in the
// rule tables): the labels follow, and the focus comes back to the page either way.
INSTANTIATE_TEST_SUITE_P(Clicks, PageAndLengthButton,
                         testing::Values(ButtonCase{"BackOnTheFirstPage", "cmdBack", 0, 2, 0, 2},
                                         ButtonCase{"BackFromPage2", "cmdBack", 2, 4, 0, 4},
                                         ButtonCase{"NextInsideTheChart", "cmdNext", 0, 4, 2, 4},
                                         ButtonCase{"NextOnTheLastPage", "cmdNext", 2, 4, 2, 4},
                                         ButtonCase{"ShortenTheShortestChart", "cmdBackM", 0, 2, 0, 2},
                                         ButtonCase{"ShortenWithThePageAtTheEnd", "cmdBackM", 4, 4, 2, 2},
                                         ButtonCase{"LengthenTheStartChart", "cmdNextM", 0, 2, 0, 4},
                                         ButtonCase{"LengthenStopsAt198", "cmdNextM", 0, 198, 0, 198}),
                         [](const auto& info) { return std::string(info.param.name); });

using LengthButtons = EditorWindow;

TEST_F(LengthButtons, ShorteningTwiceWithThePageAtMeasure4MovesItOnTheSecondClick)
{
    // The first click takes the length from 6 to 4, which page 4 still fits. The second takes it
    // to 2 and must pull the page along.
    setState(4, 6, 0);
    click(button("cmdBackM"));
    EXPECT_EQ(chart().MaxMeasure, 4);
    EXPECT_EQ(chart().NowMeasure, 4);
    EXPECT_EQ(label("lblNow"), "5");

    // Set straight in the grid, which draws nothing, so row 0 can show picture 3 only if the
    // second click repaints the page.
    form->chart().NoteGrid.set(2, 0, 3);
    click(button("cmdBackM"));

    EXPECT_EQ(chart().MaxMeasure, 2);
    EXPECT_EQ(chart().NowMeasure, 2);
    EXPECT_EQ(label("lblNow"), "3");
    EXPECT_EQ(row(0)->picture().cacheKey(), form->pictures().picBase[3].cacheKey()) << "the page was not redrawn";
}

}  // namespace
}  // namespace quorl::test_support
