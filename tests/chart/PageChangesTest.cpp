// What a listener is told changed on the page, from what the page showed before each kind of
// command and the chart after it.
#include "chart/PageChanges.h"

#include <gtest/gtest.h>

#include <functional>

#include "chart/Editing.h"

namespace quorl {
namespace {

struct ChangeCase {
    const char* name;
    std::function<void(Chart&)> command;
    PageChanges expected;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class Changes : public testing::TestWithParam<ChangeCase> {};

// A chart of four measures, its first page shown, the cursor on row 3.
TEST_P(Changes, AreWhatTheCommandChanged)
{
    Chart chart;
    chart.MaxMeasure = 4;
    chart.CursorRow = 3;
    // Gives the right click on row 7 and the clearing of the chart something to remove. Row 3
    // stays empty, so writing 0 there moves the cursor but rewrites nothing.
    chart.NoteGrid.set(0, 7, 2);
    // Has to be taken before the command: pageChanges gets only this and the later chart, not
    // which command ran.
    const PageShown before = pageShown(chart);
    GetParam().command(chart);
    EXPECT_EQ(pageChanges(before, chart), GetParam().expected);
}

// cursorOnAnotherRow is about the row on the page: turning the page keeps row 3, so only
// cursorMoved is set. A click on the cursor's own row sets cursorMoved as well, though the row
// stays the same.
INSTANTIATE_TEST_SUITE_P(
    Commands, Changes,
    testing::Values(
        ChangeCase{"Nothing", [](Chart&) {}, {}},
        ChangeCase{"AStepKey", [](Chart& c) { writeStep(c, 4); }, {.cursorMoved = true, .cursorOnAnotherRow = true, .rewrittenRows = {3}}},
        ChangeCase{"TheSameStepAgain", [](Chart& c) { writeStep(c, 0); }, {.cursorMoved = true, .cursorOnAnotherRow = true}},
        ChangeCase{"Down", [](Chart& c) { CursorDown(c); }, {.cursorMoved = true, .cursorOnAnotherRow = true}},
        ChangeCase{"AClickOnAnotherRow", [](Chart& c) { pressMouse(c, 7, kRightButton, 10); }, {.rewrittenRows = {7}}},
        ChangeCase{
            "AClickOnTheCursorRow", [](Chart& c) { pressMouse(c, 3, kLeftButton, 10); }, {.cursorMoved = true, .rewrittenRows = {3}}},
        ChangeCase{"ThePageTurned", [](Chart& c) { PageForward(c); }, {.pageTurned = true, .cursorMoved = true}},
        ChangeCase{"AStepKeyOnThePagesLastRowTurnsIt",
                   [](Chart& c) {
                       // Set after the snapshot, which still has row 3. The write on row 31 turns
                       // the page, so the step is no longer on the page shown and is reported in
                       // rewrittenBeforeTheTurn, not in rewrittenRows.
                       c.CursorRow = 31;
                       writeStep(c, 2);
                   },
                   {.pageTurned = true, .cursorMoved = true, .cursorOnAnotherRow = true, .rewrittenBeforeTheTurn = {{2, 16}}}},
        ChangeCase{"TheChartGrew", [](Chart& c) { lengthenChart(c); }, {.lengthChanged = true}},
        ChangeCase{"ThePageTurnedAndTheChartGrew",
                   [](Chart& c) {
                       // With 4 measures the first turn goes to 2 and leaves the length alone; the
                       // second reaches 4 and makes it 6.
                       PageForward(c);
                       PageForward(c);
                   },
                   {.pageTurned = true, .lengthChanged = true, .cursorMoved = true}},
        ChangeCase{"TheChartCleared", [](Chart& c) { c.QuorlInit(); }, {.rewrittenRows = {7}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
