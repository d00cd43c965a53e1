#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Words.h"
#include "chart/Chart.h"
#include "chart/MeasureStep.h"
#include "chart/PageChanges.h"

// What assistive technology reads of the editor's page, in the user's language: the names of
// the page, its rows and the small buttons, and what a command changed. The window and the
// web page take these words alike, so each is worded here once.
namespace quorl::messages {

// The name of the page of 32 rows: "chart".
std::string pageName(const Words& words);

// A row of the page by its place, then what it holds: "step 5 of measure 3: lane 2", "...:
// empty", and for a step value outside 0 to 4 (a chart file can bring 5 to 9) "...: value 7".
std::string rowName(MeasureStep place, int stepValue, const Words& words);

// The small buttons beside the counters, by what they do; their captions stay "<" and ">".
enum class PageButton { PreviousPage, NextPage, ShortenChart, LengthenChart };
std::string pageButtonName(PageButton button, const Words& words);

// A counter read with its caption, as both are shown (the captions are the same in every
// language): "Now: 3".
std::string counterText(std::string_view caption, std::string_view shownValue);

// A counter as the window shows it: its caption and its value.
struct ShownCounter {
    std::string caption;
    std::string value;
};

// Where the page's focus is as a command ends, which decides who says the cursor row: a screen
// reader says the row the focus comes to, and says nothing when the focus stays on its row.
enum class PageFocus {
    Elsewhere,  // a text box or a button holds the keyboard focus
    Stays,      // on the row it was on, though that row may now stand for another place
    Arrives,    // at the cursor row, from another row or from outside the page
};

// The page's focus after `changes`, from whether the page held the keyboard focus when
// assistive technology was last told and whether it holds it now.
PageFocus pageFocus(bool focusedBefore, bool focusedNow, const PageChanges& changes);

// What a command changed on the page, as one utterance said before the focus moves, so that a
// listener hears what the command did, then where the cursor is, each once: the step the command
// rewrote, when it rewrote one (on the page, or on the page it then turned from; opening a chart
// rewrites them all, and they are not read out one by one), the counters that changed, then the
// cursor row when the focus stays on it (nothing else says it) and it was not the rewritten row.
// Empty when nothing but the cursor moved. In `chart` as it is after the changes.
std::string changeAnnouncement(const PageChanges& changes, const Chart& chart, const ShownCounter& now, const ShownCounter& max,
                               PageFocus focus, const Words& words);

// One of the page's stops of the keyboard focus (a row box, a bar or a marker), as Tab reaches
// it from another: its place in Tab order among the page's `stops`, "stop 5 of 37 on the chart",
// and where Tab goes on from it to the buttons and text boxes, "..., then the buttons and text
// boxes". The keys edit the chart from every stop; the cursor stays where it was.
std::string pageStopName(int stop, int stops, bool controlsFollow, const Words& words);

}  // namespace quorl::messages
