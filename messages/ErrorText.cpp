/*
 * Turns an error value into one sentence in the user's language. describe visits the kind the
 * error holds, the matching overload in Describe picks a sentence, and helpers word the parts set
 * into it: a field, a page element, a file kind, a system reason or a character. Some kinds choose
 * between sentences by what the error carries. The English sentences are also what the
 * translations are looked up by, so rewording one here means changing the catalogues with it.
 * stepPlace, systemReason and character stand outside the unnamed namespace, since code elsewhere
 * can use them too.
 */
#include "ErrorText.h"

#include <cstdio>

#include "ConversionHint.h"
#include "Format.h"
#include "base/FileIo.h"
#include "base/Utf8.h"

namespace quorl::messages {
namespace {

// Whole-number division rounds down: 16777216 bytes give 16, and 1572864 bytes, one and a half
// MiB, give 1. The messages that use it show the exact byte count beside it.
std::int64_t mebibytes(std::uint64_t bytes)
{
    return static_cast<std::int64_t>(bytes / (1024 * 1024));
}

std::string field(TextField field, const Words& words)
{
    // Without a default the compiler can warn about a field that has no name here; a value outside
    // the enumeration falls through to the empty text.
    switch (field) {
    case TextField::Song: return words.translate("ErrorText", "song title");
    case TextField::Character: return words.translate("ErrorText", "character");
    case TextField::Part: return words.translate("ErrorText", "part");
    }
    return {};
}

// The line of a chart page that the reader looked for.
std::string pageElement(PageElement element, MeasureStep at, const Words& words)
{
    // Fills in the measure number alone. Elements that belong to the page as a whole skip it and
    // ignore `at`, which then need not name a measure.
    const auto say = [&](const std::string& pattern) { return format(pattern, {at.measure}); };
    switch (element) {
    case PageElement::TableStart: return words.translate("ErrorText", "the chart's table after the info block");
    case PageElement::ClosingLine: return words.translate("ErrorText", "the closing line of the table");
    case PageElement::FooterLine: return words.translate("ErrorText", "the footer line");
    case PageElement::SpacerRowOrClosingLine: return say(words.translate("ErrorText", "the spacer row of measure %1, or the closing line"));
    case PageElement::SpacerRowOrColumnEnd:
        return say(words.translate("ErrorText", "the spacer row of measure %1, or the one that closes the column"));
    case PageElement::ColumnEndSpacerRow:
        return say(words.translate("ErrorText", "the spacer row that closes the column after measure %1"));
    case PageElement::BandBreak: return say(words.translate("ErrorText", "the band break after measure %1"));
    case PageElement::ColumnBreak: return say(words.translate("ErrorText", "the column break after measure %1"));
    case PageElement::FirstStepRow: return say(words.translate("ErrorText", "the first step row of measure %1"));
    case PageElement::FirstStepRowOrClosingLine:
        return say(words.translate("ErrorText", "the first step row of measure %1, or the closing line of the table"));
    // A single step row needs the step as well as the measure, so it takes the wording of
    // stepPlace: step 5 of measure 3.
    case PageElement::StepRow: return stepPlace(at, words);
    }
    return {};
}

// What stood on a line instead.
std::string shownLine(const ShownLine& shown, const Words& words)
{
    // Quotation marks go round the page's own text alone, so a line that really reads nothing is
    // shown as "nothing" in quotes and cannot be mistaken for the end of the file.
    switch (shown.what) {
    case ShownLine::What::Nothing: return words.translate("ErrorText", "nothing");
    case ShownLine::What::EmptyLine: return words.translate("ErrorText", "an empty line");
    case ShownLine::What::OtherText: return words.translate("ErrorText", "other text");
    case ShownLine::What::Text: return format(words.translate("ErrorText", "\"%1\""), {shown.text});
    }
    return {};
}

std::string fileKind(FileKind kind, const Words& words)
{
    switch (kind) {
    case FileKind::Folder: return words.translate("ErrorText", "this is not an ordinary file but a folder");
    case FileKind::Device: return words.translate("ErrorText", "this is not an ordinary file but a device");
    case FileKind::NamedPipe: return words.translate("ErrorText", "this is not an ordinary file but a named pipe");
    case FileKind::Socket: return words.translate("ErrorText", "this is not an ordinary file but a socket");
    // Other has no noun of its own and shares the general sentence below with values outside the
    // enumeration.
    case FileKind::Other: break;
    }
    return words.translate("ErrorText", "this is not an ordinary file");
}

// Each kind in words. Overloads rather than a switch: a new kind without words does not build.
struct Describe {
    // A reference, so the Words must outlive the visitor; describe builds the visitor for a single
    // visit, which keeps this true.
    const Words& words;

    // Shortens the calls below, where a failure of the operating system ends the sentence as its
    // reason.
    std::string system(const SystemError& system) const { return systemReason(system, words); }

    std::string operator()(const errors::FileNameEmpty&) const { return words.translate("ErrorText", "the file name is empty"); }
    std::string operator()(const errors::FileNameInvalid&) const
    {
        return words.translate("ErrorText", "the file name holds a character that file names cannot hold");
    }
    std::string operator()(const errors::ReservedDeviceName& e) const
    {
        return format(words.translate("ErrorText", "Windows keeps the name %1 for a device: choose another file name"), {e.device});
    }
    std::string operator()(const errors::NotAnOrdinaryFile& e) const { return fileKind(e.kind, words); }
    std::string operator()(const errors::FileTooLarge& e) const
    {
        // The limit appears twice, exactly and in MiB: a limit of 16777216 bytes reads "16777216
        // (16 MiB)".
        return format(words.translate("ErrorText", "the file holds %1 bytes, more than the %2 (%3 MiB) this program reads"),
                      {static_cast<std::int64_t>(e.size), static_cast<std::int64_t>(e.limit), mebibytes(e.limit)});
    }
    std::string operator()(const errors::InputTooLarge& e) const
    {
        // Names the limit but no total, unlike the sentence for a file that is too large, which
        // gives its size too.
        return format(words.translate("ErrorText", "the input gives more than the %1 bytes (%2 MiB) this program reads"),
                      {static_cast<std::int64_t>(e.limit), mebibytes(e.limit)});
    }
    std::string operator()(const errors::CannotOpen& e) const
    {
        return format(words.translate("ErrorText", "cannot open the file: %1"), {system(e.system)});
    }
    std::string operator()(const errors::CannotRead& e) const
    {
        return format(words.translate("ErrorText", "cannot read the file: %1"), {system(e.system)});
    }
    std::string operator()(const errors::CannotCreate& e) const
    {
        // The sentence names the folder, because it is there, and not in the target file, that the
        // new file could not be made.
        return format(words.translate("ErrorText", "cannot create a file in the folder %1: %2"), {utf8Name(e.folder), system(e.system)});
    }
    std::string operator()(const errors::CannotWrite& e) const
    {
        return format(words.translate("ErrorText", "cannot write the file: %1"), {system(e.system)});
    }
    std::string operator()(const errors::CannotWriteToDisk& e) const
    {
        return format(words.translate("ErrorText", "cannot write the file to disk: %1"), {system(e.system)});
    }
    std::string operator()(const errors::CannotSetPermissions& e) const
    {
        return format(words.translate("ErrorText", "cannot set the file's permissions: %1"), {system(e.system)});
    }
    std::string operator()(const errors::CannotReplace& e) const
    {
        return format(words.translate("ErrorText", "cannot replace the file: %1"), {system(e.system)});
    }
    std::string operator()(const errors::ReplaceUnfinished& e) const
    {
        // An empty oldFile means there is no second file to tell the user about. The reason is
        // then %2; in the longer sentence below it moves to %3, after both names. The names matter
        // here, as they tell where the contents can still be found.
        if (e.oldFile.empty()) {
            return format(words.translate("ErrorText", "the new file could not take the old one's place and is kept as %1: %2"),
                          {utf8Name(e.newFile), system(e.system)});
        }
        return format(words.translate("ErrorText",
                                      "the new file could not take the old one's place: the new file is kept as %1, the old one as %2: %3"),
                      {utf8Name(e.newFile), utf8Name(e.oldFile), system(e.system)});
    }
    std::string operator()(const errors::WriteProtected&) const
    {
        return words.translate("ErrorText", "the file is read-only: you may not write it");
    }
    std::string operator()(const errors::RewriteInPlaceFailed& e) const
    {
        return format(words.translate("ErrorText", "the folder allows no new files, so the file was being rewritten in place, and it may "
                                                   "now be incomplete: %1"),
                      {system(e.system)});
    }
    std::string operator()(const errors::FolderNotFlushed& e) const
    {
        // The sentence begins with the success, since the new contents are in place and what is in
        // doubt is whether they survive a power cut.
        return format(words.translate("ErrorText", "the file was written, but its folder could not be flushed to disk, so a power cut now "
                                                   "could bring back the old file: %1"),
                      {system(e.system)});
    }
    std::string operator()(const errors::OutputIsInput& e) const
    {
        return format(words.translate("ErrorText", "this is the input file %1 itself; it is not replaced"), {e.input});
    }
    std::string operator()(const errors::OutputIsAChart&) const
    {
        return words.translate("ErrorText",
                               "this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)");
    }
    std::string operator()(const errors::OutputIsAPage&) const
    {
        return words.translate(
            "ErrorText", "this is a chart page, which a chart file does not replace (to convert several pages, name a folder with -d)");
    }
    std::string operator()(const errors::TextsLookLikeUtf8&) const
    {
        // The hint is the end of a sentence and therefore comes last. With the POSIX wording the
        // text closes "if the file was saved as UTF-8, convert it with iconv -f UTF-8 -t CP932".
        return format(words.translate("ErrorText", "the song title, character and part read as Shift_JIS but look like UTF-8; if the "
                                                   "file was saved as UTF-8, %1"),
                      {utf8ConversionHint(words)});
    }

    std::string operator()(const errors::TooFewLines& e) const
    {
        // The 4 and the list of lines are part of the sentence, while the count found comes from
        // the error; a change to the file's head lines has to be made in this text as well.
        return format(
            words.translate("ErrorText", "a chart file needs at least 4 lines (song, character, part and measure count), this one has %1"),
            {e.lines});
    }
    std::string operator()(const errors::TooManyMeasureLines& e) const
    {
        return format(words.translate("ErrorText", "a chart holds at most %1 measures, this file has %2 measure lines"),
                      {e.limit, e.lines});
    }
    std::string operator()(const errors::NotShiftJis& e) const
    {
        // Bytes that look like UTF-8 point to a file saved in the wrong encoding, which the user
        // can convert; otherwise there is no such advice to give and the plain sentence follows.
        if (e.looksLikeUtf8) {
            return format(
                words.translate("ErrorText",
                                "this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: %1"),
                {utf8ConversionHint(words)});
        }
        return words.translate("ErrorText", "this line holds bytes that are not Shift_JIS (code page 932) text");
    }
    std::string operator()(const errors::CountNotANumber& e) const
    {
        return format(words.translate("ErrorText", "the measure count must be a whole number, this line holds \"%1\""), {e.line});
    }
    std::string operator()(const errors::CountOutOfRange& e) const
    {
        // The order of the values is lowest, highest, then the number found: bounds 0 and 301 with
        // a count of 400 read "between 0 and 301, this line holds 400".
        return format(words.translate("ErrorText", "the measure count must lie between %1 and %2, this line holds %3"),
                      {e.lowest, e.highest, e.number});
    }
    std::string operator()(const errors::MeasureLineTooShort& e) const
    {
        // The 16 is fixed in the sentence, one digit for each step of a measure; just the length
        // found is filled in.
        return format(words.translate("ErrorText", "a measure line needs 16 digits, this one has %1"), {e.characters});
    }
    std::string operator()(const errors::MeasureLineNotDigits& e) const;  // needs the place
    std::string operator()(const errors::TextHoldsLineEnd& e) const
    {
        return format(words.translate("ErrorText", "the %1 holds a line end, which a chart file cannot hold"), {field(e.field, words)});
    }
    std::string operator()(const errors::TextNotShiftJis& e) const
    {
        // Both values are worded first and then set in, so the character comes with its code and,
        // if printable, its own shape.
        return format(words.translate("ErrorText", "the %1 holds the character %2, which a Shift_JIS chart file cannot hold"),
                      {field(e.field, words), character(e.character, words)});
    }

    std::string operator()(const errors::NotAChartPage&) const
    {
        return words.translate("ErrorText", "this is not a chart page: no line begins with 曲： (the info block)");
    }
    std::string operator()(const errors::InfoBlockMalformed&) const
    {
        return words.translate("ErrorText", "the info block must read 曲：…<BR>キャラ：…<BR>パート：…<BR><BR>");
    }
    std::string operator()(const errors::PageLineExpected& e) const
    {
        // When the file has ended there is no line to quote, so "this line holds" would point at
        // nothing; the sentence speaks of the page's end instead.
        if (e.shown.what == ShownLine::What::Nothing)
            return format(words.translate("ErrorText", "the page ends where it should have %1"), {pageElement(e.element, e.at, words)});
        return format(words.translate("ErrorText", "expected %1, this line holds %2"),
                      {pageElement(e.element, e.at, words), shownLine(e.shown, words)});
    }
    std::string operator()(const errors::NothingAfterFooter& e) const
    {
        return format(words.translate("ErrorText", "nothing may follow the footer line, this line holds %1"), {shownLine(e.shown, words)});
    }
    std::string operator()(const errors::PageTooManyMeasures& e) const
    {
        return format(words.translate("ErrorText", "a chart holds at most %1 measures, this page draws more"), {e.limit});
    }
    std::string operator()(const errors::MeasureCutShort& e) const
    {
        // Seven steps of measure 3 read "the page ends after 7 of its 16 steps" at the end of the
        // file, and "it has 7 of its 16 steps" when another line comes too early.
        if (e.pageEnds) {
            return format(words.translate("ErrorText", "measure %1 is cut short: the page ends after %2 of its 16 steps"),
                          {e.measure, e.steps});
        }
        return format(words.translate("ErrorText", "measure %1 is cut short: it has %2 of its 16 steps"), {e.measure, e.steps});
    }
    std::string operator()(const errors::MeasureEndsInsideStep& e) const
    {
        // Here the page breaks off within a row, so the step named is the unfinished one, not a
        // count of finished steps.
        return format(words.translate("ErrorText", "measure %1 is cut short: the page ends inside its step %2"), {e.at.measure, e.at.step});
    }
    std::string operator()(const errors::NotAStepRow& e) const
    {
        // The frame cells span 16 rows and so stand in the markup of the first row alone. A first
        // row can thus be wrong through its frame as well as its step cells, and the sentence says
        // so. Its %1 is the measure, while in the sentence for later steps %1 is the step and %2
        // the measure.
        if (e.at.step == 1) {
            return format(
                words.translate("ErrorText",
                                "step 1 of measure %1 is none of the five step rows (with the measure's frame cells on both sides)"),
                {e.at.measure});
        }
        return format(words.translate("ErrorText", "step %1 of measure %2 is none of the five step rows"), {e.at.step, e.at.measure});
    }

    // Where the error was met, handed in beside the kind. It must stay the second data member,
    // because describe fills the struct by position: first words, then place.
    Place place;
};

std::string Describe::operator()(const errors::MeasureLineNotDigits& e) const
{
    // Each of the first 16 characters of a measure line is one step, so the step number is also
    // the character's position: a bad seventh character is reported as character 7.
    return format(words.translate("ErrorText", "a measure line must begin with 16 digits 0 to 9, character %1 is \"%2\""),
                  {place.step, e.character});
}

}  // namespace

std::string stepPlace(MeasureStep place, const Words& words)
{
    // The step is %1 and the measure %2; a translation can put the measure first by swapping the
    // marks, but the order of the arguments must stay. The names of rows for assistive technology
    // are built on this text too.
    return format(words.translate("ErrorText", "step %1 of measure %2"), {place.step, place.measure});
}

std::string systemReason(const SystemError& system, const Words& words)
{
    // Known reasons get a translated sentence of their own. Other leaves the switch for the
    // fallbacks below.
    switch (system.reason) {
    case SystemReason::NotFound: return words.translate("ErrorText", "no such file or folder");
    case SystemReason::AccessDenied: return words.translate("ErrorText", "permission denied");
    case SystemReason::ReadOnlyFileSystem: return words.translate("ErrorText", "the disk is read-only");
    case SystemReason::DiskFull: return words.translate("ErrorText", "the disk is full");
    case SystemReason::FileTooLarge: return words.translate("ErrorText", "the file is too large");
    case SystemReason::NameTooLong: return words.translate("ErrorText", "the file name is too long");
    case SystemReason::NotAFolder: return words.translate("ErrorText", "a part of the path is not a folder");
    case SystemReason::IsAFolder: return words.translate("ErrorText", "it is a folder");
    case SystemReason::TooManyLinks: return words.translate("ErrorText", "too many symbolic links");
    case SystemReason::InUse: return words.translate("ErrorText", "another program is using the file");
    case SystemReason::InputOutput: return words.translate("ErrorText", "the disk or device failed");
    case SystemReason::Other: break;
    }
    // The system's own text is passed on as it is, in whatever language it came. Without one the
    // code is all that is left to show: code 71 gives "system error 71".
    if (!system.text.empty())
        return system.text;
    return format(words.translate("ErrorText", "system error %1"), {system.code});
}

std::string character(char32_t codePoint, const Words& words)
{
    // "U+", at most eight hexadecimal digits of a 32-bit value and the closing null take 11 bytes,
    // so 16 are enough.
    char code[16];
    // %04X pads to four digits but does not cut longer codes: a tab gives U+0009, and 0x1F3B5
    // gives U+1F3B5.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    // Control characters would garble a message; they show by their code alone.
    const bool printable = codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0);
    // The two control ranges end at 0x1F and 0x9F, with 0x7F on its own; a space (0x20) and 0xA0
    // already count as printable and are shown in quotes.
    if (!printable)
        return format(words.translate("ErrorText", "%1 (a control character)"), {std::string(code)});
    return format(words.translate("ErrorText", "%1 \"%2\""), {std::string(code), utf8::encode(codePoint)});
}

std::string describe(const Error& error, const Words& words)
{
    // The place enters the text just for a measure line that is not digits. Other kinds carry the
    // measure or step they name, and the sentence does not give the line of the file, so a caller
    // that wants it shown has to add it from error.place.
    return std::visit(Describe{words, error.place}, error.what);
}

}  // namespace quorl::messages
