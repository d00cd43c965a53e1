/*
 * Pins down how Chart turns a page row or the cursor into a place in its StepGrid, and what its
 * two resets clear. Row r on page p stands for measure p + r / 16 and step r % 16, counted from 0,
 * while pageRowPlace gives the same place counted from 1. A place outside the table of 301
 * measures by 16 steps reads as 0 and ignores writes.
 */
#include "chart/Chart.h"

#include <gtest/gtest.h>

#include "chart/PageRowPlace.h"

namespace quorl {
namespace {

TEST(Chart, StartupResetClearsTheFirst201MeasuresAndSetsTheCounters)
{
    Chart chart;
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(200, 15, 4);
    // Measures 201 and 300 lie past the range that startupReset clears, so their values must
    // survive it.
    chart.NoteGrid.set(201, 0, 3);
    chart.NoteGrid.set(300, 15, 2);
    chart.NowMeasure = 6;
    chart.MaxMeasure = 40;
    chart.CursorRow = 17;

    chart.startupReset();

    EXPECT_EQ(chart.NoteGrid.at(0, 0), 0);
    EXPECT_EQ(chart.NoteGrid.at(200, 15), 0);
    EXPECT_EQ(chart.NoteGrid.at(201, 0), 3);
    EXPECT_EQ(chart.NoteGrid.at(300, 15), 2);
    EXPECT_EQ(chart.NowMeasure, 0);
    EXPECT_EQ(chart.MaxMeasure, 2);
    EXPECT_EQ(chart.CursorRow, 0);
}

TEST(Chart, QuorlInitClearsEveryMeasureAndNothingElse)
{
    Chart chart;
    // One step is filled in each measure, moving along with measure % 16, so every step position
    // is covered as well.
    for (int measure = 0; measure < kMeasureCount; ++measure)
        chart.NoteGrid.set(measure, measure % kStepsPerMeasure, 4);
    chart.MaxMeasure = 2;
    chart.NowMeasure = 4;
    chart.CursorRow = 9;

    chart.QuorlInit();

    EXPECT_EQ(chart.NoteGrid, StepGrid{});
    EXPECT_EQ(chart.MaxMeasure, 2);
    EXPECT_EQ(chart.NowMeasure, 4);
    EXPECT_EQ(chart.CursorRow, 9);
}

struct PageRowCase {
    friend void PrintTo(const PageRowCase& c, std::ostream* os) { *os << "page " << c.nowMeasure << " row " << c.row; }
    int nowMeasure;
    int row;
    int measure;
    int step;
};

class PageRowMapping : public testing::TestWithParam<PageRowCase> {};

TEST_P(PageRowMapping, RowAddressesItsMeasureAndStep)
{
    const PageRowCase c = GetParam();
    Chart chart;
    chart.NowMeasure = static_cast<std::int16_t>(c.nowMeasure);

    chart.setPageRowStep(c.row, 3);

    EXPECT_EQ(chart.NoteGrid.at(c.measure, c.step), 3);
    EXPECT_EQ(chart.pageRowStep(c.row), 3);
    // Taking the expected value out again lets one comparison with an empty grid check all the
    // other cells.
    chart.NoteGrid.set(c.measure, c.step, 0);
    EXPECT_EQ(chart.NoteGrid, StepGrid{}) << "the row wrote somewhere else as well";
}

// Page 4 with row 20 gives measure 4 + 20 / 16 = 5 and step 20 % 16 = 4.
INSTANTIATE_TEST_SUITE_P(Rows, PageRowMapping,
                         testing::Values(PageRowCase{0, 0, 0, 0}, PageRowCase{0, 15, 0, 15}, PageRowCase{0, 16, 1, 0},
                                         PageRowCase{4, 31, 5, 15}, PageRowCase{4, 20, 5, 4}, PageRowCase{298, 31, 299, 15}));

// The page's rows stand for the places the chart's page-row mapping gives, counted from 1.
TEST(RowPlace, ComesFromThePageRowMapping)
{
    Chart chart;
    chart.NowMeasure = 4;
    EXPECT_EQ(pageRowPlace(chart, 0), (MeasureStep{5, 1}));
    EXPECT_EQ(pageRowPlace(chart, 15), (MeasureStep{5, 16}));
    EXPECT_EQ(pageRowPlace(chart, 17), (MeasureStep{6, 2}));
}

TEST(Chart, CursorStepIsThePageRowOfTheCursor)
{
    Chart chart;
    // Page 2 with row 17 gives measure 2 + 1 = 3 and step 1.
    chart.NowMeasure = 2;
    chart.CursorRow = 17;

    chart.setCursorStep(4);

    EXPECT_EQ(chart.NoteGrid.at(3, 1), 4);
    EXPECT_EQ(chart.cursorStep(), 4);
}

struct OutsideCase {
    const char* name;
    friend void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }
    int nowMeasure;
    int row;
};

class OutsideTheGrid : public testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTheGrid, ReadsGiveZeroAndWritesAreIgnored)
{
    Chart chart;
    // With 1 in every cell, a refused read (0) differs from a real one, and a stray write of 4
    // changes the grid.
    for (int measure = 0; measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            chart.NoteGrid.set(measure, step, 1);
    const StepGrid before = chart.NoteGrid;
    chart.NowMeasure = static_cast<std::int16_t>(GetParam().nowMeasure);

    EXPECT_EQ(chart.pageRowStep(GetParam().row), 0);
    chart.setPageRowStep(GetParam().row, 4);

    EXPECT_EQ(chart.NoteGrid, before);
}

// Page 300 with row 16 and page 298 with row 48 both give measure 301, one past the last. Row -1
// needs care, since -1 / 16 is 0 in C++: the measure alone would look valid.
INSTANTIATE_TEST_SUITE_P(Accesses, OutsideTheGrid,
                         testing::Values(OutsideCase{"PageAt300SecondMeasure", 300, 16}, OutsideCase{"PageAt302", 302, 0},
                                         OutsideCase{"NegativeRow", 0, -1}, OutsideCase{"NegativePage", -2, 3},
                                         OutsideCase{"RowPastThePage", 298, 48}, OutsideCase{"FarPage", 32767, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepGrid, ReadsAndWritesOutsideTheTableTouchNothing)
{
    StepGrid grid;
    grid.set(-1, 0, 4);
    grid.set(301, 0, 4);
    grid.set(0, 16, 4);
    grid.set(0, -1, 4);

    EXPECT_EQ(grid, StepGrid{});
    EXPECT_EQ(grid.at(301, 0), 0);
    EXPECT_EQ(grid.at(0, -1), 0);
}

TEST(StepGrid, KeepsAValueOutsideTheLanes)
{
    StepGrid grid;
    // Only the place is checked, not the value, which lets the digits 5 to 9 of a file survive
    // loading and saving.
    grid.set(3, 7, 7);
    EXPECT_EQ(grid.at(3, 7), 7);
}

}  // namespace
}  // namespace quorl
