#include "Lanes.h"

#include <cmath>
#include <stdexcept>

namespace quorl {

int laneAt(float x)
{
    for (std::size_t i = 0; i < kLaneRanges.size(); ++i) {
        if (x >= kLaneRanges[i].from && x <= kLaneRanges[i].to)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

LaneColumns laneColumns(int lane)
{
    if (lane < 1 || lane > kLaneCount)
        throw std::out_of_range("lanes are 1 to 4");
    // The first whole column that a click would give to this lane, and the last.
    int first = static_cast<int>(std::ceil(kLaneRanges[static_cast<std::size_t>(lane - 1)].from));
    while (laneAt(static_cast<float>(first)) != lane)
        ++first;
    return {first, static_cast<int>(std::floor(kLaneRanges[static_cast<std::size_t>(lane - 1)].to))};
}

}  // namespace quorl
