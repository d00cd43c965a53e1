#include "Editing.h"

#include "chart/Lanes.h"
#include "chart/VirtualKeys.h"

namespace quorl {
namespace {

// The length buttons lengthen a chart while it stays under this many measures.
constexpr int kLengthButtonLimit = 200;

bool pageFitsAt(int nowMeasure)
{
    return nowMeasure >= 0 && nowMeasure <= kLastPageStart;
}

Changed redrawOnly()
{
    return {.page = true};
}

}  // namespace

namespace {

// What a key does, by its code: a step value to write (0 to 4), or a move.
enum class KeyCommand { None, Write, PageBack, PageForward, CursorUp, CursorDown };

struct KeyMeaning {
    KeyCommand command = KeyCommand::None;
    StepValue value = 0;
};

KeyMeaning meaningOf(int keyCode)
{
    using namespace vk;
    switch (keyCode) {
    case kDigit0:
    case kNumpad0:
    case letter('B'): return {KeyCommand::Write, 0};
    case kDigit0 + 1:
    case kNumpad0 + 1:
    case letter('Z'): return {KeyCommand::Write, 1};
    case kDigit0 + 2:
    case kNumpad0 + 2:
    case letter('X'): return {KeyCommand::Write, 2};
    case kDigit0 + 3:
    case kNumpad0 + 3:
    case letter('C'): return {KeyCommand::Write, 3};
    case kDigit0 + 4:
    case kNumpad0 + 4:
    case letter('V'): return {KeyCommand::Write, 4};
    case kLeft: return {KeyCommand::PageBack};
    case kRight: return {KeyCommand::PageForward};
    case kUp: return {KeyCommand::CursorUp};
    case kDown: return {KeyCommand::CursorDown};
    default: return {};
    }
}

}  // namespace

Changed pressKey(Chart& chart, int keyCode)
{
    const KeyMeaning meaning = meaningOf(keyCode);
    switch (meaning.command) {
    case KeyCommand::Write: return writeStep(chart, meaning.value);
    case KeyCommand::PageBack: return PageBack(chart);
    case KeyCommand::PageForward: return PageForward(chart);
    case KeyCommand::CursorUp: return CursorUp(chart);
    case KeyCommand::CursorDown: return CursorDown(chart);
    case KeyCommand::None: break;
    }
    return {};
}

bool isCommandKey(int keyCode)
{
    return meaningOf(keyCode).command != KeyCommand::None;
}

Changed writeStep(Chart& chart, StepValue value)
{
    chart.setCursorStep(value);
    return CursorDown(chart);
}

Changed CursorDown(Chart& chart)
{
    if (chart.CursorRow + 1 < kPageRows) {
        ++chart.CursorRow;
        return redrawOnly();
    }
    // Off the bottom of the page: on to the first row of the next page. At the end of the
    // grid there is no next page, and the cursor stays on the last row.
    if (!pageFitsAt(chart.NowMeasure + kPageMeasures))
        return redrawOnly();
    chart.CursorRow = 0;
    return PageForward(chart);
}

Changed CursorUp(Chart& chart)
{
    if (chart.CursorRow > 0) {
        --chart.CursorRow;
        return redrawOnly();
    }
    // Off the top of the page: on to the last row of the page before. On the first page
    // there is none, and the cursor stays on the top row.
    const Changed changed = PageBack(chart);
    if (!changed.page)
        return redrawOnly();
    chart.CursorRow = kPageRows - 1;
    return changed;
}

Changed PageForward(Chart& chart)
{
    const int next = chart.NowMeasure + kPageMeasures;
    if (!pageFitsAt(next))
        return {};
    Changed changed{.nowMeasure = true, .page = true};
    if (next >= chart.MaxMeasure) {  // the last page: the chart grows by a page first
        chart.MaxMeasure += kPageMeasures;
        changed.maxMeasure = true;
    }
    chart.NowMeasure = static_cast<std::int16_t>(next);
    return changed;
}

Changed PageBack(Chart& chart)
{
    if (chart.NowMeasure - kPageMeasures < 0)
        return {};
    chart.NowMeasure -= kPageMeasures;
    return {.nowMeasure = true, .page = true};
}

Changed nextPageInsideTheChart(Chart& chart)
{
    const int next = chart.NowMeasure + kPageMeasures;
    if (next >= chart.MaxMeasure || !pageFitsAt(next))
        return {};
    chart.NowMeasure = static_cast<std::int16_t>(next);
    return {.nowMeasure = true, .page = true};
}

Changed shortenChart(Chart& chart)
{
    if (chart.MaxMeasure - kPageMeasures <= 0)
        return {};
    chart.MaxMeasure -= kPageMeasures;
    // The page follows the end back only once the end has passed it; otherwise what the
    // page shows does not change, and it is not redrawn.
    if (chart.MaxMeasure >= chart.NowMeasure)
        return {.maxMeasure = true};
    chart.NowMeasure -= kPageMeasures;
    return {.nowMeasure = true, .maxMeasure = true, .page = true};
}

Changed lengthenChart(Chart& chart)
{
    if (chart.MaxMeasure + kPageMeasures >= kLengthButtonLimit)
        return {};
    chart.MaxMeasure += kPageMeasures;
    return {.maxMeasure = true};
}

Changed pressMouse(Chart& chart, int index, int button, float x)
{
    if (button == kRightButton) {
        chart.setPageRowStep(index, 0);
        return redrawOnly();
    }
    if (const int lane = laneAt(x); lane != 0)
        chart.setPageRowStep(index, chart.pageRowStep(index) == lane ? 0 : static_cast<StepValue>(lane));
    return redrawOnly();
}

}  // namespace quorl
