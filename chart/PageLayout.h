#pragma once

#include <array>
#include <cstdint>

#include "chart/Chart.h"
#include "chart/Lanes.h"

// Where the window shows the page of two measures, in pixels of its 444 × 529 client area: a
// column 180 pixels wide of three bars and 32 row boxes, the second measure's rows below the
// middle bar, and an orange marker on either side of the cursor row. The desktop window places
// its boxes here, and the web page, which takes these through its binding, draws its canvas so.
namespace quorl::layout {

inline constexpr int kClientWidth = 444;
inline constexpr int kClientHeight = 529;

inline constexpr int kColumnWidth = 180;  // the bars' width, and so the page's
inline constexpr std::array<int, 3> kBarTops = {23, 268, 514};
inline constexpr int kBarHeight = 6;

inline constexpr int kRowLeft = 14;
inline constexpr int kRowWidth = kRowBoxWidth;
inline constexpr int kRowHeight = 15;
inline constexpr int kFirstRowTop = 28;

inline constexpr std::array<int, 2> kMarkerLefts = {0, 164};
inline constexpr int kMarkerWidth = 14;
inline constexpr std::uint32_t kMarkerColour = 0xFF8000;  // 0xRRGGBB

// The top of the row box of page row `row` (0 to 31), and so of the markers beside it: the
// rows of the second measure stand below the middle bar.
constexpr int rowTop(int row)
{
    return kFirstRowTop + kRowHeight * row + kBarHeight * (row / kStepsPerMeasure);
}

}  // namespace quorl::layout
