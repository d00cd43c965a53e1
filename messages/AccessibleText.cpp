/*
 * Builds the spoken texts from small pieces: a row's place and content, a counter's caption and
 * value, and lists joined with commas. After a command, pageFocus first works out where the focus
 * is, and changeAnnouncement takes that answer to decide whether the cursor row must be said as
 * well. The functions keep no state; they read the chart as it stands after the command.
 */
#include "AccessibleText.h"

#include "ErrorText.h"
#include "Format.h"
#include "chart/PageRowPlace.h"

namespace quorl::messages {

std::string pageName(const Words& words)
{
    return words.translate("AccessibleText", "chart");
}

std::string rowName(MeasureStep place, int stepValue, const Words& words)
{
    std::string holds;
    if (stepValue == 0)
        holds = words.translate("AccessibleText", "empty");
    else if (stepValue >= 1 && stepValue <= 4)
        holds = format(words.translate("AccessibleText", "lane %1"), {stepValue});
    else
        holds = format(words.translate("AccessibleText", "value %1"), {stepValue});
    return format(words.translate("AccessibleText", "%1: %2"), {stepPlace(place, words), holds});
}

std::string pageButtonName(PageButton button, const Words& words)
{
    switch (button) {
    case PageButton::PreviousPage: return words.translate("AccessibleText", "previous page");
    case PageButton::NextPage: return words.translate("AccessibleText", "next page");
    case PageButton::ShortenChart: return words.translate("AccessibleText", "shorten the chart by two measures");
    case PageButton::LengthenChart: return words.translate("AccessibleText", "lengthen the chart by two measures");
    }
    // Reached just by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new button lacks a name.
    return {};
}

std::string counterText(std::string_view caption, std::string_view shownValue)
{
    std::string said(caption);
    said += ' ';
    said += shownValue;
    return said;
}

PageFocus pageFocus(bool focusedBefore, bool focusedNow, const PageChanges& changes)
{
    if (!focusedNow)
        return PageFocus::Elsewhere;
    // The condition of ?: is the whole "or": focus that was outside the page arrives even if the
    // cursor kept its row.
    return !focusedBefore || changes.cursorOnAnotherRow ? PageFocus::Arrives : PageFocus::Stays;
}

namespace {

std::string joined(const std::vector<std::string>& parts, const Words& words)
{
    // Folds from the left, so a, b and c become "a, b" and then "a, b, c". The comma is translated
    // too, and no parts give an empty text.
    std::string said;
    for (const std::string& part : parts)
        said = said.empty() ? part : format(words.translate("AccessibleText", "%1, %2"), {said, part});
    return said;
}

}  // namespace

std::string changeAnnouncement(const PageChanges& changes, const Chart& chart, const ShownCounter& now, const ShownCounter& max,
                               PageFocus focus, const Words& words)
{
    // The index counts rows of the page now shown; the chart turns it into a measure and step, and
    // into the value held there.
    const auto row = [&](int index) { return rowName(pageRowPlace(chart, index), chart.pageRowStep(index), words); };
    std::vector<std::string> parts;
    if (changes.rewrittenRows.size() == 1)
        parts.push_back(row(changes.rewrittenRows.front()));
    if (changes.rewrittenBeforeTheTurn.size() == 1) {
        // This step is no longer on the shown page, so it is named by its place in the chart.
        // Places count from 1 and the grid from 0: step 5 of measure 3 is at(2, 4).
        const MeasureStep place = changes.rewrittenBeforeTheTurn.front();
        parts.push_back(rowName(place, chart.NoteGrid.at(place.measure - 1, place.step - 1), words));
    }
    if (changes.pageTurned)
        parts.push_back(counterText(now.caption, now.value));
    if (changes.lengthChanged)
        parts.push_back(counterText(max.caption, max.value));
    const bool cursorSaid = changes.rewrittenRows.size() == 1 && changes.rewrittenRows.front() == chart.CursorRow;
    // With no parts yet, nothing but the cursor can have moved, and the text stays empty. A step
    // rewritten before the turn does not set cursorSaid, so the cursor row still follows it.
    if (focus == PageFocus::Stays && !parts.empty() && !cursorSaid)
        parts.push_back(row(chart.CursorRow));
    return joined(parts, words);
}

std::string pageStopName(int stop, int stops, bool controlsFollow, const Words& words)
{
    std::vector<std::string> parts{format(words.translate("AccessibleText", "stop %1 of %2 on the chart"), {stop, stops})};
    if (controlsFollow)
        parts.push_back(words.translate("AccessibleText", "then the buttons and text boxes"));
    return joined(parts, words);
}

}  // namespace quorl::messages
