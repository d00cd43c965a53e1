#pragma once

#include <array>
#include <vector>

#include "chart/Chart.h"
#include "chart/MeasureStep.h"

// What the page shows a listener who cannot see it, and what changed between two moments, so
// that a screen reader can be told once what a command (or several) changed.
namespace quorl {

// The counters, the cursor row and every row's step, as the page shows them.
struct PageShown {
    int nowMeasure = 0;
    int maxMeasure = 0;
    int cursorRow = 0;
    std::array<StepValue, kPageRows> steps{};

    bool operator==(const PageShown&) const = default;
};

PageShown pageShown(const Chart& chart);

// What changed from `before` to what `chart` shows now.
struct PageChanges {
    bool pageTurned = false;          // the page shows other measures: every row stands for another place
    bool lengthChanged = false;       // MaxMeasure changed
    bool cursorMoved = false;         // the cursor row stands for another place, or its step changed
    bool cursorOnAnotherRow = false;  // the cursor is on another of the page's rows
    std::vector<int> rewrittenRows;   // rows whose step changed while the page stayed, in order
    // Where the page turned, the places (measure and step from 1) whose step changed on the
    // page shown before, in order: a step key on a page's last row writes, then turns the page.
    std::vector<MeasureStep> rewrittenBeforeTheTurn;

    bool operator==(const PageChanges&) const = default;
};

PageChanges pageChanges(const PageShown& before, const Chart& chart);

}  // namespace quorl
