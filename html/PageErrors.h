#pragma once

#include <cstdint>
#include <string>

#include "base/Error.h"
#include "chart/ChartFileErrors.h"
#include "chart/MeasureStep.h"

// What the chart page's reader can meet (HtmlPageReader): the page's own kinds, and a line
// that is not CP932 text.
namespace quorl {

// The lines of a chart page that its reader looks for, to say which one it missed.
enum class PageElement : std::uint8_t {
    TableStart,   // the chart's table after the info block
    ClosingLine,  // the closing line of the table
    FooterLine,
    SpacerRowOrClosingLine,     // the spacer row of a measure, or the closing line
    SpacerRowOrColumnEnd,       // ... or the spacer row that closes the column
    ColumnEndSpacerRow,         // the spacer row that closes the column after a measure
    BandBreak,                  // after a measure
    ColumnBreak,                // after a measure
    FirstStepRow,               // of a measure
    FirstStepRowOrClosingLine,  // of a measure
    StepRow,                    // a step of a measure
};

// What stood on a line of a page instead of what was expected, for a message: nothing (the
// file ended), an empty line, text that is not ASCII, or the line itself, shortened.
struct ShownLine {
    enum class What : std::uint8_t { Nothing, EmptyLine, OtherText, Text };
    What what = What::Nothing;
    std::string text;  // the line, when `what` is Text

    bool operator==(const ShownLine&) const = default;
};

namespace errors {

struct NotAChartPage {  // no info block
    bool operator==(const NotAChartPage&) const = default;
};
struct InfoBlockMalformed {
    bool operator==(const InfoBlockMalformed&) const = default;
};
struct PageLineExpected {
    PageElement element = PageElement::TableStart;
    MeasureStep at;  // the measure (and step) the element belongs to, where it names one
    ShownLine shown;
    bool operator==(const PageLineExpected&) const = default;
};
struct NothingAfterFooter {
    ShownLine shown;
    bool operator==(const NothingAfterFooter&) const = default;
};
struct PageTooManyMeasures {
    int limit = 0;
    bool operator==(const PageTooManyMeasures&) const = default;
};
struct MeasureCutShort {
    int measure = 0;
    int steps = 0;          // the steps it has
    bool pageEnds = false;  // the page ends there; otherwise the next line ends the measure
    bool operator==(const MeasureCutShort&) const = default;
};
struct MeasureEndsInsideStep {  // the file ends inside this step's row
    MeasureStep at;
    bool operator==(const MeasureEndsInsideStep&) const = default;
};
struct NotAStepRow {
    MeasureStep at;
    bool operator==(const NotAStepRow&) const = default;
};

}  // namespace errors

// What reading the bytes of a chart page fails with.
using PageError =
    JoinedError<TextLineError,
                ErrorOf<errors::NotAChartPage, errors::InfoBlockMalformed, errors::PageLineExpected, errors::NothingAfterFooter,
                        errors::PageTooManyMeasures, errors::MeasureCutShort, errors::MeasureEndsInsideStep, errors::NotAStepRow>>;

}  // namespace quorl
