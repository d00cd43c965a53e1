// The keyboard commands: step keys write at the cursor and move it down, the arrows move
// the cursor and the page.
#include "Form1.h"

#include "KeyCodes.h"

using namespace quorl::keys;

void Form1::Form_KeyDown(int KeyCode, int /*Shift: a key acts alike with any modifier*/)
{
    switch (KeyCode) {
    case VK_0: case VK_NUMPAD0: case VK_A + ('B' - 'A'): writeStep(0); break;
    case VK_0 + 1: case VK_NUMPAD0 + 1: case VK_A + ('Z' - 'A'): writeStep(1); break;
    case VK_0 + 2: case VK_NUMPAD0 + 2: case VK_A + ('X' - 'A'): writeStep(2); break;
    case VK_0 + 3: case VK_NUMPAD0 + 3: case VK_A + ('C' - 'A'): writeStep(3); break;
    case VK_0 + 4: case VK_NUMPAD0 + 4: case VK_A + ('V' - 'A'): writeStep(4); break;
    case VK_LEFT: PageBack(); break;
    case VK_RIGHT: PageForward(); break;
    case VK_UP: CursorUp(); break;
    case VK_DOWN: CursorDown(); break;
    default: break;  // no command, no redraw
    }
}

void Form1::writeStep(quorl::StepValue value)
{
    chart_.setCursorStep(value);
    CursorDown();
}

bool Form1::pageFitsAt(int nowMeasure) const
{
    return nowMeasure >= 0 && nowMeasure <= quorl::kLastPageStart;
}

void Form1::CursorDown()
{
    if (chart_.CursorRow + 1 < quorl::kPageRows) {
        ++chart_.CursorRow;
        PutQuorl();
        return;
    }
    // Off the bottom of the page: on to the first row of the next page. At the end of the
    // grid there is no next page, and the cursor stays on the last row.
    if (!pageFitsAt(chart_.NowMeasure + quorl::kPageMeasures)) {
        PutQuorl();
        return;
    }
    chart_.CursorRow = 0;
    PageForward();
}

void Form1::PageForward()
{
    const int next = chart_.NowMeasure + quorl::kPageMeasures;
    if (!pageFitsAt(next))
        return;
    if (next >= chart_.MaxMeasure) {  // the last page: the chart grows by a page first
        chart_.MaxMeasure += quorl::kPageMeasures;
        updateLblMax();
    }
    chart_.NowMeasure = static_cast<std::int16_t>(next);
    updateLblNow();
    PutQuorl();
}

void Form1::CursorUp()
{
    --chart_.CursorRow;
    if (chart_.CursorRow < 0) {
        if (chart_.NowMeasure - quorl::kPageMeasures < 0) {  // the first page: stay on its top row
            chart_.CursorRow = 0;
        } else {
            chart_.CursorRow = quorl::kPageRows - 1;
            chart_.NowMeasure -= quorl::kPageMeasures;
            updateLblNow();
        }
    }
    PutQuorl();
}

void Form1::PageBack()
{
    if (chart_.NowMeasure - quorl::kPageMeasures < 0)
        return;
    chart_.NowMeasure -= quorl::kPageMeasures;
    updateLblNow();
    PutQuorl();
}
