#pragma once

#include "chart/Chart.h"

// The editing rules: what a key, a click on a row or a page or length button does to the
// chart and its editing state. Each rule changes the chart in place and says what changed,
// so that whoever shows the chart sets the counters that changed and redraws the page once.
// No rule reaches outside the grid: the page stops at the last one that fits (measure 298).
namespace quorl {

struct Changed {
    bool nowMeasure = false;  // NowMeasure changed: its counter must show it
    bool maxMeasure = false;  // MaxMeasure changed
    bool page = false;        // the page must be redrawn (a step, the page or the cursor moved)

    bool operator==(const Changed&) const = default;
};

// The keyboard commands, by Windows virtual-key code: 0, B and the two 1 to 4 keys (digit row
// and numeric pad) with Z, X, C and V write that step value at the cursor and move it down;
// the arrows move the cursor and the page. Any other key changes nothing.
Changed pressKey(Chart& chart, int keyCode);

// Whether `keyCode` is one of the keyboard commands' keys (whatever it does on this page):
// the keys a window takes for the chart rather than leaving them to its controls or browser.
bool isCommandKey(int keyCode);

// Writes `value` at the cursor, then moves it down.
Changed writeStep(Chart& chart, StepValue value);

// One row down; past the last row, the first row of the next page (lengthening the chart
// when the page was its last one). At the end of the grid the cursor stays on the last row.
Changed CursorDown(Chart& chart);

// One row up; above the first row, the last row of the previous page. On the first page it
// stays on the top row. The page is redrawn either way.
Changed CursorUp(Chart& chart);

// The next page; from the last page of the chart, the chart first grows by two measures.
Changed PageForward(Chart& chart);

// The previous page; nothing on the first page.
Changed PageBack(Chart& chart);

// The next page, inside the chart only: nothing on its last page.
Changed nextPageInsideTheChart(Chart& chart);

// The chart two measures shorter, down to one page (one measure for a chart of odd length).
// The page follows the chart's end back only once the end has passed it.
Changed shortenChart(Chart& chart);

// The chart two measures longer while it stays below 200 measures.
Changed lengthenChart(Chart& chart);

// The numbers of the mouse buttons, as a press carries them. The right button clears a step;
// every other button (the middle one, the side ones) acts as the left one.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// A mouse press on row box `index` at `x` pixels from its left edge: the right button
// clears the step; another button toggles the lane it lands on (nothing off the lanes).
// The page is redrawn after every press.
Changed pressMouse(Chart& chart, int index, int button, float x);

}  // namespace quorl
