#pragma once

// A measure of a chart, and a step of it, as people count them: what a row of the page and an
// error of a chart page name.
namespace quorl {

// A measure of a chart, and a step of it, as people count them: from 1. A step of 0 names the
// measure alone.
struct MeasureStep {
    int measure = 0;
    int step = 0;

    bool operator==(const MeasureStep&) const = default;
};

}  // namespace quorl
