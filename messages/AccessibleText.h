#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Words.h"
#include "base/Error.h"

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

// What one command changed, said as one utterance: the parts in order ("step 1 of measure 1:
// lane 1", "step 2 of measure 1: empty"), joined as the language joins a list. Empty for none.
std::string changeAnnouncement(const std::vector<std::string>& parts, const Words& words);

}  // namespace quorl::messages
