#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// Failures as values: what happened and its data. Each kind of failure is a struct of its own
// in quorl::errors that holds exactly the data its message needs, so that no kind can be
// built with the wrong data. The program puts them into words in the user's language at its
// edges, the window and the commands, and nowhere else.
namespace quorl {

// Why the system refused a file operation, in the kinds the program words itself; anything
// else keeps the system's own code and words.
enum class SystemReason : std::uint8_t {
    Other,
    NotFound,      // no such file or folder
    AccessDenied,  // permissions
    ReadOnlyFileSystem,
    DiskFull,      // no space, or the user's quota is used up
    FileTooLarge,  // past a limit on the size of a file
    NameTooLong,
    NotAFolder,  // a part of the path is a file
    IsAFolder,
    TooManyLinks,  // symbolic links in a loop, or too many of them
    InUse,         // another program holds the file (a sharing violation on Windows)
    InputOutput,   // the device failed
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

// A measure of a chart, and a step of it, as people count them: from 1. A step of 0 names the
// measure alone.
struct MeasureStep {
    int measure = 0;
    int step = 0;

    bool operator==(const MeasureStep&) const = default;
};

namespace errors {

// File names and files.
struct FileNameEmpty {
    bool operator==(const FileNameEmpty&) const = default;
};
struct FileNameInvalid {  // holds a character that file names cannot hold
    bool operator==(const FileNameInvalid&) const = default;
};
struct ReservedDeviceName {  // Windows keeps the name for the device `device` (NUL, CON, COM1 ...)
    std::string device;
    bool operator==(const ReservedDeviceName&) const = default;
};
struct NotAnOrdinaryFile {
    FileKind kind = FileKind::Other;
    bool operator==(const NotAnOrdinaryFile&) const = default;
};
struct FileTooLarge {
    std::uint64_t size = 0;
    std::uint64_t limit = 0;  // the largest size read
    bool operator==(const FileTooLarge&) const = default;
};
struct InputTooLarge {  // a pipe or device gave more than `limit` bytes
    std::uint64_t limit = 0;
    bool operator==(const InputTooLarge&) const = default;
};
struct CannotOpen {
    SystemError system;
    bool operator==(const CannotOpen&) const = default;
};
struct CannotRead {
    SystemError system;
    bool operator==(const CannotRead&) const = default;
};
struct CannotCreate {  // no new file could be made in `folder`
    std::filesystem::path folder;
    SystemError system;
    bool operator==(const CannotCreate&) const = default;
};
struct CannotWrite {
    SystemError system;
    bool operator==(const CannotWrite&) const = default;
};
struct CannotWriteToDisk {  // flushing or closing failed
    SystemError system;
    bool operator==(const CannotWriteToDisk&) const = default;
};
struct CannotSetPermissions {
    SystemError system;
    bool operator==(const CannotSetPermissions&) const = default;
};
struct CannotReplace {  // the new file could not take the old one's place; the old one is as it was
    SystemError system;
    bool operator==(const CannotReplace&) const = default;
};
// The old file was moved aside and the new one could not take its name: neither is lost, and
// both are named. `oldFile` is empty when the system removed the old file itself.
struct ReplaceUnfinished {
    std::filesystem::path newFile;
    std::filesystem::path oldFile;
    SystemError system;
    bool operator==(const ReplaceUnfinished&) const = default;
};
struct WriteProtected {  // the user may not write the file
    bool operator==(const WriteProtected&) const = default;
};
struct RewriteInPlaceFailed {  // the folder allows no new files; the file may be incomplete
    SystemError system;
    bool operator==(const RewriteInPlaceFailed&) const = default;
};
struct FolderNotFlushed {  // a warning: the file was written
    SystemError system;
    bool operator==(const FolderNotFlushed&) const = default;
};
struct OutputIsInput {  // the output names the input file, given as `input`
    std::string input;
    bool operator==(const OutputIsInput&) const = default;
};
struct OutputIsAChart {  // a page would go over a chart file
    bool operator==(const OutputIsAChart&) const = default;
};
struct OutputIsAPage {  // a chart would go over a chart page
    bool operator==(const OutputIsAPage&) const = default;
};
struct TextsLookLikeUtf8 {  // a warning: the texts read as CP932 but are valid UTF-8 beyond ASCII
    bool operator==(const TextsLookLikeUtf8&) const = default;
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
struct NotShiftJis {
    bool looksLikeUtf8 = false;  // the refused bytes are valid UTF-8
    bool operator==(const NotShiftJis&) const = default;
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

// The chart page.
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

using ErrorData =
    std::variant<errors::FileNameEmpty, errors::FileNameInvalid, errors::ReservedDeviceName, errors::NotAnOrdinaryFile,
                 errors::FileTooLarge, errors::InputTooLarge, errors::CannotOpen, errors::CannotRead, errors::CannotCreate,
                 errors::CannotWrite, errors::CannotWriteToDisk, errors::CannotSetPermissions, errors::CannotReplace,
                 errors::ReplaceUnfinished, errors::WriteProtected, errors::RewriteInPlaceFailed, errors::FolderNotFlushed,
                 errors::OutputIsInput, errors::OutputIsAChart, errors::OutputIsAPage, errors::TextsLookLikeUtf8, errors::TooFewLines,
                 errors::TooManyMeasureLines, errors::NotShiftJis, errors::CountNotANumber, errors::CountOutOfRange,
                 errors::MeasureLineTooShort, errors::MeasureLineNotDigits, errors::TextHoldsLineEnd, errors::TextNotShiftJis,
                 errors::NotAChartPage, errors::InfoBlockMalformed, errors::PageLineExpected, errors::NothingAfterFooter,
                 errors::PageTooManyMeasures, errors::MeasureCutShort, errors::MeasureEndsInsideStep, errors::NotAStepRow>;

namespace detail {
template <class Kind, class Variant>
inline constexpr bool kIsAlternative = false;
template <class Kind, class... Kinds>
inline constexpr bool kIsAlternative<Kind, std::variant<Kinds...>> = (std::is_same_v<Kind, Kinds> || ...);
}  // namespace detail

// Whether `Kind` is one of the kinds of error: one of ErrorData's alternatives, checked in the
// declaration, so that a constructor taking any kind matches nothing else.
template <class Kind>
concept ErrorKind = detail::kIsAlternative<std::remove_cvref_t<Kind>, ErrorData>;

// Where in a file an error lies: its line, and on a measure line the step whose character is
// wrong; both from 1, 0 where there is none.
struct Place {
    int line = 0;
    int step = 0;

    bool operator==(const Place&) const = default;
};

struct Error {
    // From any kind, so that `return errors::TooFewLines{3};` reads as what it says.
    template <ErrorKind Kind>
    Error(Kind kind, Place place = {}) : what(std::move(kind)), place(place)
    {
    }

    template <ErrorKind Kind>
    bool is() const
    {
        return std::holds_alternative<Kind>(what);
    }
    template <ErrorKind Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&what);
    }

    ErrorData what;
    Place place;

    bool operator==(const Error&) const = default;
};

// The system's reason that an error of a failed file operation carries, or nothing.
inline const SystemError* systemErrorOf(const Error& error)
{
    return std::visit(
        [](const auto& kind) -> const SystemError* {
            if constexpr (requires { kind.system; })
                return &kind.system;
            else
                return nullptr;
        },
        error.what);
}

}  // namespace quorl
