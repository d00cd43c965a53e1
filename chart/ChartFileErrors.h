#pragma once

#include <cstdint>
#include <string>

#include "base/Error.h"
#include "base/FileErrors.h"

// What the chart text file's reader and writer can meet (ChartText, ChartFile), and the line
// reader that a page's reader shares (TextLines).
namespace quorl {

// The three free texts of a chart.
enum class TextField : std::uint8_t { Song, Character, Part };

namespace errors {

// A line of text.
struct NotShiftJis {
    bool looksLikeUtf8 = false;  // the refused bytes are valid UTF-8
    bool operator==(const NotShiftJis&) const = default;
};

// The chart text file.
struct TooFewLines {
    int lines = 0;  // the lines it has
    bool operator==(const TooFewLines&) const = default;
};
struct TooManyMeasureLines {
    int lines = 0;  // its measure lines
    int limit = 0;  // the most a chart holds
    bool operator==(const TooManyMeasureLines&) const = default;
};
struct CountNotANumber {
    std::string line;  // the line as it stands
    bool operator==(const CountNotANumber&) const = default;
};
struct CountOutOfRange {
    std::string number;  // as written
    int lowest = 0;
    int highest = 0;
    bool operator==(const CountOutOfRange&) const = default;
};
struct MeasureLineTooShort {
    int characters = 0;  // the characters it has
    bool operator==(const MeasureLineTooShort&) const = default;
};
struct MeasureLineNotDigits {  // the error's place says which character
    std::string character;
    bool operator==(const MeasureLineNotDigits&) const = default;
};
struct TextHoldsLineEnd {
    TextField field = TextField::Song;
    bool operator==(const TextHoldsLineEnd&) const = default;
};
struct TextNotShiftJis {
    TextField field = TextField::Song;
    char32_t character = 0;  // the first one a chart file cannot hold
    bool operator==(const TextNotShiftJis&) const = default;
};

}  // namespace errors

// What reading a line of CP932 text fails with.
using TextLineError = ErrorOf<errors::NotShiftJis>;

// What reading or writing the bytes of a chart text file fails with.
using ChartTextError =
    JoinedError<TextLineError,
                ErrorOf<errors::TooFewLines, errors::TooManyMeasureLines, errors::CountNotANumber, errors::CountOutOfRange,
                        errors::MeasureLineTooShort, errors::MeasureLineNotDigits, errors::TextHoldsLineEnd, errors::TextNotShiftJis>>;

// What reading or writing a chart text file fails with: its bytes, or the file itself.
using ChartFileError = JoinedError<FileError, ChartTextError>;

}  // namespace quorl
