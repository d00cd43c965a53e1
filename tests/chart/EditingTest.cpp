// The editing rules as tables: a state, an action, the state after it and what the window
// must bring in line (the counters that changed, a redraw of the page).
#include "chart/Editing.h"

#include <gtest/gtest.h>

#include <functional>

#include "chart/VirtualKeys.h"

namespace quorl {
namespace {

using namespace vk;

// The counters a rule may touch. A page shows two measures of 16 steps as rows 0 to 31, so row r
// stands for measure now + r / 16, step r % 16; max counts the chart's measures.
struct State {
    int now;
    int max;
    int row;
};

// Sets the counters directly rather than through the editing calls, so a case can start from any
// length, even a negative one. The casts need values that fit std::int16_t, -32768 to 32767.
Chart chartAt(State state)
{
    Chart chart;
    chart.NowMeasure = static_cast<std::int16_t>(state.now);
    chart.MaxMeasure = static_cast<std::int16_t>(state.max);
    chart.CursorRow = static_cast<std::int16_t>(state.row);
    return chart;
}

void expectState(const Chart& chart, State state)
{
    EXPECT_EQ(chart.NowMeasure, state.now);
    EXPECT_EQ(chart.MaxMeasure, state.max);
    EXPECT_EQ(chart.CursorRow, state.row);
}

// A flag left out keeps its default. The tests compare the whole struct, so a flag too many fails
// a case just as a missing one does.
constexpr Changed kNothing{};
constexpr Changed kRedraw{.page = true};
constexpr Changed kNowAndRedraw{.nowMeasure = true, .page = true};
constexpr Changed kEverything{.nowMeasure = true, .maxMeasure = true, .page = true};
constexpr Changed kMaxOnly{.maxMeasure = true};

// Gives pressKey the same call shape as the button functions, so one table type serves both. The
// code is captured by value because the lambda runs with its test, after key() has returned.
std::function<Changed(Chart&)> key(int keyCode)
{
    return [keyCode](Chart& chart) { return pressKey(chart, keyCode); };
}

// The action returns what it reports as changed; before and after hold the counters around that
// call. GoogleTest finds PrintTo by argument-dependent lookup and prints the name in place of raw
// bytes.
struct RuleCase {
    const char* name;
    State before;
    std::function<Changed(Chart&)> action;
    State after;
    Changed changed;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class Rule : public testing::TestWithParam<RuleCase> {};

// No move or button writes a step: the grid stays as it was, whatever it held.
TEST_P(Rule, MovesTheCountersAsItSaysAndWritesNoStep)
{
    const RuleCase& c = GetParam();
    Chart chart = chartAt(c.before);
    // Fills the first and the last step of the grid, so a stray write at either end shows. 7
    // belongs to no lane, and it must survive as well.
    chart.NoteGrid.set(0, 0, 3);
    chart.NoteGrid.set(299, 15, 7);
    const StepGrid grid = chart.NoteGrid;

    const Changed changed = c.action(chart);

    expectState(chart, c.after);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(chart.NoteGrid, grid);
}

// Turning forward adds 2 to now, and the chart grows by 2 only when the new page would start at or
// past its end: from now 2, max 4 the page goes to 4, so max becomes 6; from now 0, max 3 it goes
// to 2 and max stays. Page 298 is the last, with measures 298 and 299. Up and Down at an edge of
// the grid still ask for a redraw, while Left and Right there report nothing.
INSTANTIATE_TEST_SUITE_P(Keys, Rule,
                         testing::Values(RuleCase{"DownInsideThePage", {0, 2, 5}, key(kDown), {0, 2, 6}, kRedraw},
                                         RuleCase{"DownFromRow15SkipsTheBar", {0, 2, 15}, key(kDown), {0, 2, 16}, kRedraw},
                                         RuleCase{"DownOffAPageInsideTheChart", {0, 6, 31}, key(kDown), {2, 6, 0}, kNowAndRedraw},
                                         RuleCase{"DownOffTheLastPageGrowsTheChart", {4, 6, 31}, key(kDown), {6, 8, 0}, kEverything},
                                         RuleCase{
                                             "DownAtTheEndOfTheGridStaysOnTheLastRow", {298, 300, 31}, key(kDown), {298, 300, 31}, kRedraw},
                                         RuleCase{"UpInsideThePage", {2, 6, 16}, key(kUp), {2, 6, 15}, kRedraw},
                                         RuleCase{"UpOnRow0OfTheFirstPageStaysAndRedraws", {0, 2, 0}, key(kUp), {0, 2, 0}, kRedraw},
                                         RuleCase{"UpOnRow0OfPage2", {2, 4, 0}, key(kUp), {0, 4, 31}, kNowAndRedraw},
                                         RuleCase{"LeftOnTheFirstPageDoesNothing", {0, 2, 7}, key(kLeft), {0, 2, 7}, kNothing},
                                         RuleCase{"LeftKeepsTheCursorRow", {4, 8, 7}, key(kLeft), {2, 8, 7}, kNowAndRedraw},
                                         RuleCase{"RightInsideTheChart", {0, 6, 9}, key(kRight), {2, 6, 9}, kNowAndRedraw},
                                         RuleCase{"RightOnTheLastPageGrowsTheChart", {2, 4, 9}, key(kRight), {4, 6, 9}, kEverything},
                                         RuleCase{"RightPastTheEndKeepsTheDistance", {4, 4, 0}, key(kRight), {6, 6, 0}, kEverything},
                                         RuleCase{"RightWithAnOddChart", {0, 3, 0}, key(kRight), {2, 3, 0}, kNowAndRedraw},
                                         RuleCase{"RightBeforeTheEndOfTheGrid", {296, 298, 4}, key(kRight), {298, 300, 4}, kEverything},
                                         RuleCase{"RightAtTheEndOfTheGridDoesNothing", {298, 300, 4}, key(kRight), {298, 300, 4}, kNothing},
                                         RuleCase{"RightWithTheLongestChart", {296, 32766, 4}, key(kRight), {298, 32766, 4}, kNowAndRedraw},
                                         RuleCase{"Digit5DoesNothing", {2, 6, 5}, key(kDigit0 + 5), {2, 6, 5}, kNothing},
                                         RuleCase{"Numpad9DoesNothing", {2, 6, 5}, key(kNumpad0 + 9), {2, 6, 5}, kNothing},
                                         RuleCase{"ADoesNothing", {2, 6, 5}, key(letter('A')), {2, 6, 5}, kNothing},
                                         RuleCase{"EnterDoesNothing", {2, 6, 5}, key(13), {2, 6, 5}, kNothing},
                                         RuleCase{"PageDownDoesNothing", {2, 6, 5}, key(34), {2, 6, 5}, kNothing},
                                         RuleCase{"AnUnmappedKeyDoesNothing", {2, 6, 5}, key(0), {2, 6, 5}, kNothing}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shortening takes 2 from a length above 2, so 3 becomes 1 while 2 and 1 stay; -32768 stays too,
// as 2 less would not fit in 16 bits. The page moves back only if it already started at the old
// end: now 4, max 4 gives 2 and 2, but now 4, max 6 gives 4 and 4. Lengthening adds 2 only below
// 198, so 196 gives 198 and 197 gives 199.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Rule,
    testing::Values(RuleCase{"BackOnTheFirstPage", {0, 2, 9}, PageBack, {0, 2, 9}, kNothing},
                    RuleCase{"BackFromPage2", {2, 4, 9}, PageBack, {0, 4, 9}, kNowAndRedraw},
                    RuleCase{"NextOnTheOnlyPage", {0, 2, 9}, nextPageInsideTheChart, {0, 2, 9}, kNothing},
                    RuleCase{"NextInsideTheChart", {0, 4, 9}, nextPageInsideTheChart, {2, 4, 9}, kNowAndRedraw},
                    RuleCase{"NextOnTheLastPageNeverLengthens", {2, 4, 9}, nextPageInsideTheChart, {2, 4, 9}, kNothing},
                    RuleCase{"NextNeverLeavesTheGrid", {298, 32766, 9}, nextPageInsideTheChart, {298, 32766, 9}, kNothing},
                    RuleCase{"ShortenTheShortestChart", {0, 2, 9}, shortenChart, {0, 2, 9}, kNothing},
                    RuleCase{"ShortenOnTheLastPageLeavesThePage", {2, 4, 9}, shortenChart, {2, 2, 9}, kMaxOnly},
                    RuleCase{"ShortenWithThePageOneStepBeforeTheEnd", {4, 6, 9}, shortenChart, {4, 4, 9}, kMaxOnly},
                    RuleCase{"ShortenWithThePageAtTheEndMovesIt", {4, 4, 9}, shortenChart, {2, 2, 9}, kEverything},
                    RuleCase{"ShortenAnOddChartToOne", {0, 3, 9}, shortenChart, {0, 1, 9}, kMaxOnly},
                    RuleCase{"ShortenAChartOfOne", {0, 1, 9}, shortenChart, {0, 1, 9}, kNothing},
                    RuleCase{"ShortenTheLongestChart", {0, 32766, 9}, shortenChart, {0, 32764, 9}, kMaxOnly},
                    RuleCase{"ShortenTheMostNegativeChart", {0, -32768, 9}, shortenChart, {0, -32768, 9}, kNothing},
                    RuleCase{"LengthenTheStartChart", {0, 2, 9}, lengthenChart, {0, 4, 9}, kMaxOnly},
                    RuleCase{"LengthenTo198", {0, 196, 9}, lengthenChart, {0, 198, 9}, kMaxOnly},
                    RuleCase{"LengthenStopsAt198", {0, 198, 9}, lengthenChart, {0, 198, 9}, kNothing},
                    RuleCase{"LengthenAnOddChartTo199", {0, 197, 9}, lengthenChart, {0, 199, 9}, kMaxOnly},
                    RuleCase{"LengthenNotPastTheLimit", {0, 250, 9}, lengthenChart, {0, 250, 9}, kNothing},
                    RuleCase{"LengthenTheLongestChart", {0, 32766, 9}, lengthenChart, {0, 32766, 9}, kNothing},
                    RuleCase{"LengthenANegativeChart", {0, -4, 9}, lengthenChart, {0, -2, 9}, kMaxOnly}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepKeyCase {
    int keyCode;
    StepValue value;
};

// Each lane value has three keys: its digit, its numeric pad digit and a letter.
TEST(StepKey, WritesItsValueAtTheCursorWhateverItHeldAndMovesDown)
{
    // Three keys for each value from 0 to 4; the letters B, Z, X, C and V give 0, 1, 2, 3 and 4.
    const StepKeyCase cases[] = {{kDigit0, 0},      {kNumpad0, 0},    {letter('B'), 0},  {kDigit0 + 1, 1},  {kNumpad0 + 1, 1},
                                 {letter('Z'), 1},  {kDigit0 + 2, 2}, {kNumpad0 + 2, 2}, {letter('X'), 2},  {kDigit0 + 3, 3},
                                 {kNumpad0 + 3, 3}, {letter('C'), 3}, {kDigit0 + 4, 4},  {kNumpad0 + 4, 4}, {letter('V'), 4}};
    for (const StepKeyCase& c : cases) {
        SCOPED_TRACE(c.keyCode);
        Chart chart = chartAt({2, 6, 19});
        chart.NoteGrid.set(3, 3, 7);  // page row 19 is measure 3, step 3
        // The step starts at 7, which none of these keys writes, so each key, 0 included, has to
        // change it. The expected grid differs in that step alone, so a write elsewhere fails too.
        StepGrid expected = chart.NoteGrid;
        expected.set(3, 3, c.value);

        EXPECT_EQ(pressKey(chart, c.keyCode), kRedraw);

        EXPECT_EQ(chart.NoteGrid, expected);
        expectState(chart, {2, 6, 20});
    }
}

// The keys a window takes for the chart are exactly those that do something there: on a page
// in the middle of a chart every one of them changes something, and no other key does.
TEST(CommandKey, IsEveryKeyThatActsAndNoOther)
{
    int commandKeys = 0;
    for (int keyCode = 0; keyCode < 256; ++keyCode) {
        // With now 2, max 6 and row 5 there is room in all four directions, so no arrow is held
        // back by an edge. A fresh chart for each code keeps the keys independent.
        Chart chart = chartAt({2, 6, 5});
        const Chart before = chart;
        const Changed changed = pressKey(chart, keyCode);
        // Either sign is enough: a reported change or a chart that differs. A key for 0 on an
        // empty step acts too, because the cursor moves down.
        const bool acted = changed != Changed{} || !(chart == before);
        EXPECT_EQ(isCommandKey(keyCode), acted) << "key code " << keyCode;
        // Adds 1 for each accepted code. The total checked below catches a key lost from both
        // isCommandKey and pressKey, on which the comparison above would still agree.
        commandKeys += isCommandKey(keyCode);
    }
    EXPECT_EQ(commandKeys, 5 * 3 + 4) << "three keys for each step value, four arrows";
}

// Even rows get 2 from X and odd rows get 1 from Z. The press on row 31 writes its step, then
// turns the page from 0 to 2; that reaches the starting length of 2, so the chart grows to 4.
TEST(StepKey, ThirtyTwoStepsFillThePageAndGrowTheChartByTwoMeasures)
{
    Chart chart;
    chart.startupReset();
    Changed last;
    for (int i = 0; i < kPageRows; ++i)
        last = pressKey(chart, i % 2 ? letter('Z') : letter('X'));

    EXPECT_EQ(chart.NoteGrid.at(0, 0), 2);
    EXPECT_EQ(chart.NoteGrid.at(1, 15), 1) << "the 32nd step goes to step 15 of measure 1";
    expectState(chart, {2, 4, 0});
    EXPECT_EQ(last, kEverything);
    for (int step = 0; step < kStepsPerMeasure; ++step) {
        EXPECT_EQ(chart.NoteGrid.at(2, step), 0);
        EXPECT_EQ(chart.NoteGrid.at(3, step), 0);
    }
}

// No page follows 298, so the value goes to measure 299, step 15, and the cursor waits on row 31,
// where another step key would overwrite it.
TEST(StepKey, OnTheLastRowOfTheGridWritesAndStays)
{
    Chart chart = chartAt({298, 300, 31});

    EXPECT_EQ(pressKey(chart, letter('C')), kRedraw);

    EXPECT_EQ(chart.NoteGrid.at(299, 15), 3);
    expectState(chart, {298, 300, 31});
}

// From page 0, 149 presses reach 298, as 149 * 2 = 298; the other 11 must change nothing.
TEST(PageForward, ReachesTheEndOfTheGridAndGoesNoFurther)
{
    Chart chart;
    chart.startupReset();
    for (int i = 0; i < 160; ++i)
        (void)pressKey(chart, kRight);

    expectState(chart, {298, 300, 0});
}

// Lengthening takes measures into the chart as they are: what they held comes back.
TEST(Lengthening, KeepsWhatTheMeasuresHeld)
{
    // Measures 2 and 3 leave the chart when its length goes from 4 to 2 and return when it is 4
    // again. The first page turn stays inside the chart; the second reaches measure 4 and
    // lengthens the chart to 6.
    Chart chart = chartAt({0, 4, 0});
    chart.NoteGrid.set(2, 0, 4);
    chart.NoteGrid.set(3, 7, 2);

    (void)shortenChart(chart);
    (void)lengthenChart(chart);
    (void)PageForward(chart);
    (void)PageForward(chart);

    EXPECT_EQ(chart.MaxMeasure, 6);
    EXPECT_EQ(chart.NoteGrid.at(2, 0), 4);
    EXPECT_EQ(chart.NoteGrid.at(3, 7), 2);
}

// The start chart has 2 measures and each click adds 2, so 2 + 98 * 2 = 198. One click more must
// report nothing.
TEST(Lengthening, NinetyEightClicksReachTheButtonsLimit)
{
    Chart chart;
    chart.startupReset();
    for (int i = 0; i < 98; ++i)
        (void)lengthenChart(chart);

    EXPECT_EQ(chart.MaxMeasure, 198);
    EXPECT_EQ(lengthenChart(chart), kNothing);
}

constexpr int kBackButton = 8;  // a side button, as a mouse with more buttons gives it

struct ClickCase {
    const char* name;
    StepValue before;
    int button;
    float x;
    StepValue after;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class Click : public testing::TestWithParam<ClickCase> {};

// A click edits the step of its row and always redraws; it moves neither the cursor nor the
// page, and changes no counter.
TEST_P(Click, SetsOrClearsTheStepOfItsRow)
{
    const ClickCase& c = GetParam();
    // The cursor stands on row 12 and the press lands on row 20, so a click that took the cursor
    // along would show.
    Chart chart = chartAt({4, 8, 12});
    chart.NoteGrid.set(5, 4, c.before);  // row 20 with the page at measure 4

    EXPECT_EQ(pressMouse(chart, 20, c.button, c.x), kRedraw);

    // Built from an empty grid, so the comparison covers the other steps too.
    StepGrid expected;
    expected.set(5, 4, c.after);
    EXPECT_EQ(chart.NoteGrid, expected);
    expectState(chart, {4, 8, 12});
}

// A left press stores the lane under it, or 0 if the step already holds that lane: at X 50, lane
// 2, an empty step becomes 2 and a 2 becomes 0. Off the lanes a left press leaves the step alone,
// but a right press clears it wherever X falls. The middle and side buttons follow the left
// button's rules.
INSTANTIATE_TEST_SUITE_P(Clicks, Click,
                         // Where each lane begins and ends is the lanes' own table (LanesTest); here, what a press
                         // does with the lane it lands on.
                         testing::Values(ClickCase{"LeftOnAnEmptyStepSetsTheLane", 0, kLeftButton, 50, 2},
                                         ClickCase{"LeftOffTheLanesLeavesAnEmptyStep", 0, kLeftButton, 38.5f, 0},
                                         ClickCase{"LeftOnTheLaneItHoldsClearsIt", 2, kLeftButton, 50, 0},
                                         ClickCase{"LeftOnAnotherLaneReplacesIt", 1, kLeftButton, 100, 3},
                                         ClickCase{"LeftOffTheLanesKeepsTheStep", 4, kLeftButton, 0, 4},
                                         ClickCase{"LeftOnAValueWithoutTileSetsTheLane", 7, kLeftButton, 20, 1},
                                         ClickCase{"RightClearsWhereverItLands", 4, kRightButton, 10, 0},
                                         ClickCase{"RightOffTheLanesClears", 3, kRightButton, 0, 0},
                                         ClickCase{"RightOnAnEmptyStepKeepsItEmpty", 0, kRightButton, 100, 0},
                                         ClickCase{"MiddleActsAsLeft", 0, kMiddleButton, 140, 4},
                                         ClickCase{"MiddleTogglesAsLeft", 4, kMiddleButton, 140, 0},
                                         ClickCase{"AnyOtherButtonActsAsLeft", 0, kBackButton, 60, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Click, TwiceOnALaneSetsAndClearsTheStep)
{
    Chart chart = chartAt({0, 2, 0});

    (void)pressMouse(chart, 3, kLeftButton, 50);
    EXPECT_EQ(chart.NoteGrid.at(0, 3), 2);
    (void)pressMouse(chart, 3, kLeftButton, 50);
    EXPECT_EQ(chart.NoteGrid.at(0, 3), 0);
}

// After shortening, the page can lie past the chart's end; a click there still edits it.
TEST(Click, EditsAPagePastTheChartsEnd)
{
    Chart chart = chartAt({4, 2, 0});

    (void)pressMouse(chart, 0, kLeftButton, 10);

    // X 10 is lane 1, and row 0 is the first step of measure 4. The click does not lengthen the
    // chart to take that measure in.
    EXPECT_EQ(chart.NoteGrid.at(4, 0), 1);
    EXPECT_EQ(chart.MaxMeasure, 2);
}

}  // namespace
}  // namespace quorl
