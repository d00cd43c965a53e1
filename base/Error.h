#pragma once

#include <cstdint>
#include <string>

// Failures as values: what happened and its data (a line as a number, a character, counts,
// the system's reason). The program puts them into words in the user's language at its
// edges, the window and the commands, and nowhere else.
namespace quorl {

// Why the system refused a file operation, in the kinds the program words itself; anything
// else keeps the system's own code and words.
enum class SystemReason : std::uint8_t {
    Other,
    NotFound,            // no such file or folder
    AccessDenied,        // permissions
    ReadOnlyFileSystem,
    DiskFull,            // no space, or the user's quota is used up
    FileTooLarge,        // past a limit on the size of a file
    NameTooLong,
    NotAFolder,          // a part of the path is a file
    IsAFolder,
    TooManyLinks,        // symbolic links in a loop, or too many of them
    InUse,               // another program holds the file (a sharing violation on Windows)
    InputOutput,         // the device failed
};

struct SystemError {
    SystemReason reason = SystemReason::Other;
    int code = 0;      // errno, or GetLastError() on Windows
    std::string text;  // the system's own words, for the reasons the program has none for

    bool operator==(const SystemError&) const = default;
};

// What a path named instead of an ordinary file.
enum class FileKind : std::uint8_t { Folder, Device, NamedPipe, Socket, Other };

// The three free texts of a chart.
enum class TextField : std::uint8_t { Song, Character, Part };

// The lines of a chart page that its reader looks for, to say which one it missed.
enum class PageElement : std::uint8_t {
    TableStart,                 // the chart's table after the info block
    ClosingLine,                // the closing line of the table
    FooterLine,
    SpacerRowOrClosingLine,     // the spacer row of measure `measure`, or the closing line
    SpacerRowOrColumnEnd,       // ... or the spacer row that closes the column
    ColumnEndSpacerRow,         // the spacer row that closes the column after measure `measure`
    BandBreak,                  // after measure `measure`
    ColumnBreak,                // after measure `measure`
    FirstStepRow,               // of measure `measure`
    FirstStepRowOrClosingLine,  // of measure `measure`
    StepRow,                    // step `step` of measure `measure`
};

// What stood on a line instead, for a message: nothing (the file ended), an empty line,
// text that is not ASCII, or the line itself, shortened (in `text`).
enum class LineShown : std::uint8_t { Nothing, EmptyLine, OtherText, Text };

enum class ErrorKind : std::uint8_t {
    // File names and files.
    FileNameEmpty,
    FileNameInvalid,       // holds a character that file names cannot hold
    NotAnOrdinaryFile,     // fileKind
    FileTooLarge,          // number: its size, limit: the largest size read
    InputTooLarge,         // a pipe or device gave more than `limit` bytes
    CannotOpen,            // system
    CannotRead,            // system
    CannotCreate,          // system; text: the folder
    CannotWrite,           // system
    CannotWriteToDisk,     // system: flushing or closing failed
    CannotSetPermissions,  // system
    CannotReplace,         // system: the new file could not take the old one's place
    WriteProtected,        // the user may not write the file
    RewriteInPlaceFailed,  // system: the folder allows no new files, the file may be incomplete
    FolderNotFlushed,      // system: a warning; the file was written
    OutputIsInput,         // the output names the input file; text: the input's name
    OutputIsAChart,        // a page would go over a chart file
    OutputIsAPage,         // a chart would go over a chart page
    TextsLookLikeUtf8,     // a warning: the texts read as CP932 but are valid UTF-8 beyond ASCII

    // The chart text file.
    TooFewLines,           // number: the lines it has
    TooManyMeasureLines,   // line; number: its measure lines; limit: the most a chart holds
    NotShiftJis,           // line; looksLikeUtf8
    CountNotANumber,       // line; text: the line
    CountOutOfRange,       // line; text: the number; number/limit: the lowest and highest count
    MeasureLineTooShort,   // line; number: the characters it has
    MeasureLineNotDigits,  // line; step: the character's place (from 1); text: the character
    TextHoldsLineEnd,      // field
    TextNotShiftJis,       // field; character: the first one a chart file cannot hold

    // The chart page.
    NotAChartPage,         // no info block
    InfoBlockMalformed,    // line
    PageLineExpected,      // line; element, measure, step; shown and text: what stood there
    NothingAfterFooter,    // line; shown and text
    PageTooManyMeasures,   // line; limit
    MeasureCutShort,       // line; measure; step: the steps it has; shown: Nothing when the page ends
    MeasureEndsInsideStep, // line; measure, step: the file ends inside this step's row
    NotAStepRow,           // line; measure, step

    Count  // the number of kinds, not a kind
};

struct Error {
    Error() = default;
    explicit Error(ErrorKind kind) : kind(kind) {}

    ErrorKind kind{};
    int line = 0;          // the file's line, from 1; 0 when the error is about no line
    long long number = 0;  // the number the kind names: a size, a count of lines or characters
    long long limit = 0;   // the bound it broke
    int measure = 0;       // a measure as people count them, from 1
    int step = 0;          // a step of a measure, or a character's place on a line, from 1
    char32_t character = 0;
    std::string text;      // words from the file, or a path, as they stand
    FileKind fileKind{};
    TextField field{};
    PageElement element{};
    LineShown shown{};
    SystemError system;
    bool looksLikeUtf8 = false;  // bytes refused as Shift_JIS that are valid UTF-8

    bool operator==(const Error&) const = default;
};

// Whether a failure of this kind leaves the work done: the file was written, and the error
// only warns.
constexpr bool isWarning(ErrorKind kind)
{
    return kind == ErrorKind::FolderNotFlushed || kind == ErrorKind::TextsLookLikeUtf8;
}

}  // namespace quorl
