#pragma once

#include <array>

// The four lanes of a row box, 150 pixels wide, lane 1 at the left: where a click lands and
// where a note is drawn. One table serves both.
namespace quorl {

inline constexpr int kLaneCount = 4;
inline constexpr int kRowBoxWidth = 150;

// A lane's stretch along x, both ends included.
struct LaneRange {
    float from;
    float to;
};

// Tested in order; the first range that holds x wins, so the lower lane takes a shared end
// (75 is lane 2, 112 is lane 3).
inline constexpr std::array<LaneRange, kLaneCount> kLaneRanges = {{{1, 38}, {39, 75}, {75, 112}, {112, 149}}};

// The lane (1 to 4) that a click `x` pixels from the left edge of a row box lands on, or 0
// when it lands on none (pixel column 0, between 38 and 39, past 149).
int laneAt(float x);

// The whole pixel columns that belong to lane 1 to 4, both ends included: 1-38, 39-75,
// 76-112, 113-149. A column that two ranges share belongs to the lower lane, as a click
// there does.
struct LaneColumns {
    int first;
    int last;
};
LaneColumns laneColumns(int lane);

}  // namespace quorl
