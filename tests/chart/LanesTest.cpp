/*
 * Checks two views of the same lanes against each other: laneAt, which turns a click's X into a
 * lane or 0 for none, and laneColumns, which gives the whole pixels a lane covers. A table fixes
 * the boundaries of the first, and the second must agree with it at each pixel.
 */
#include "chart/Lanes.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

struct LaneCase {
    float x;
    int lane;
    friend void PrintTo(const LaneCase& c, std::ostream* os) { *os << "X=" << c.x; }
};

class LaneOfAClick : public testing::TestWithParam<LaneCase> {};

TEST_P(LaneOfAClick, FirstRangeHoldingXWins)
{
    EXPECT_EQ(laneAt(GetParam().x), GetParam().lane);
}

// The half pixels pin the edges: 38.5 falls between lanes 1 and 2 and gives 0, while 75.5 already
// belongs to lane 3 and 112.5 to lane 4.
INSTANTIATE_TEST_SUITE_P(Boundaries, LaneOfAClick,
                         testing::Values(LaneCase{-1, 0}, LaneCase{0, 0}, LaneCase{0.5f, 0}, LaneCase{1, 1}, LaneCase{38, 1},
                                         LaneCase{38.5f, 0}, LaneCase{39, 2}, LaneCase{75, 2}, LaneCase{75.5f, 3}, LaneCase{76, 3},
                                         LaneCase{112, 3}, LaneCase{112.5f, 4}, LaneCase{149, 4}, LaneCase{149.5f, 0}, LaneCase{150, 0}));

// The tiles draw a note over the whole pixel columns that a click gives to its lane.
TEST(LaneColumns, AreTheWholePixelsEachLaneTakes)
{
    const LaneColumns expected[] = {{1, 38}, {39, 75}, {76, 112}, {113, 149}};
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        SCOPED_TRACE(lane);
        const LaneColumns columns = laneColumns(lane);
        EXPECT_EQ(columns.first, expected[lane - 1].first);
        EXPECT_EQ(columns.last, expected[lane - 1].last);
        for (int x = columns.first; x <= columns.last; ++x)
            EXPECT_EQ(laneAt(static_cast<float>(x)), lane) << "X=" << x;
    }
}

}  // namespace
}  // namespace quorl
