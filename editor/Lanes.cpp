#include "Lanes.h"

#include <array>

namespace quorl {
namespace {

struct LaneRange {
    float from;
    float to;
    int lane;
};

// Tested in order, both ends included; the first range that holds X wins.
constexpr std::array<LaneRange, 4> kLaneRanges = {{{1, 38, 1}, {39, 75, 2}, {75, 112, 3}, {112, 149, 4}}};

}  // namespace

int LaneAt(float X)
{
    for (const LaneRange& range : kLaneRanges) {
        if (X >= range.from && X <= range.to)
            return range.lane;
    }
    return 0;
}

}  // namespace quorl
