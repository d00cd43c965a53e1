#pragma once

// How many lines a chart page of a number of measures has, counted from its parts, for the
// tests and the fuzzer to hold the page writer to.
namespace quorl::test_support {

inline int pageLineCount(int measures)
{
    constexpr int kHeadLines = 14;         // the style sheet, the title, the body, an empty line
    constexpr int kInfoLines = 2;          // the texts and the table's start
    constexpr int kEndLines = 2;           // the closing line and the footer
    constexpr int kMeasureLines = 1 + 16;  // a spacer row and 16 step rows
    constexpr int kColumnEndLines = 2;     // a spacer row and a column or band break
    constexpr int kMeasuresPerColumn = 4;
    const bool lastColumnPartlyFilled = measures % kMeasuresPerColumn != 0;
    return kHeadLines + kInfoLines + kEndLines + kMeasureLines * measures + kColumnEndLines * (measures / kMeasuresPerColumn) +
           (lastColumnPartlyFilled ? 1 : 0);
}

}  // namespace quorl::test_support
