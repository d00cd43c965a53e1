/*
 * Builds, anew at each call, one list of errors that several test suites walk, so a sample added
 * here is worded and checked in all of them. A fixed list comes first; loops then append errors
 * for the values of the enums that change the wording. ErrorTextTest.cpp fails when a kind of
 * Error::What has no sample, but it looks at the kind alone: a new enum value or a new wording
 * inside a kind has to be added here by hand.
 */
#pragma once

// A sample of every kind of error, with the data it carries, and of each variant that is
// worded apart: what the messages' tests word in every language and register.
#include <vector>

#include "base/FileIo.h"
#include "messages/Error.h"
#include "support/ErrorValues.h"

namespace quorl::messages {

inline std::vector<Error> everyError()
{
    // One reason serves many samples, because these differ in the file operation that failed; the
    // reasons themselves are run through in the last loop.
    const SystemError denied = reason(SystemReason::AccessDenied, 13);
    std::vector<Error> errors = {
        errors::FileNameEmpty{},
        errors::FileNameInvalid{},
        errors::ReservedDeviceName{"NUL"},
        errors::FileTooLarge{16777217, 16777216},
        errors::InputTooLarge{16777216},
        errors::CannotOpen{denied},
        errors::CannotRead{denied},
        errors::CannotCreate{pathFromUtf8("/home/髙橋/charts"), denied},
        errors::CannotWrite{denied},
        errors::CannotWriteToDisk{denied},
        errors::CannotSetPermissions{denied},
        errors::CannotReplace{denied},
        errors::ReplaceUnfinished{pathFromUtf8("/home/髙橋/譜面.txt.new-a1B2c3D4.tmp"), {}, denied},
        errors::ReplaceUnfinished{pathFromUtf8("/home/髙橋/譜面.txt.new-a1B2c3D4.tmp"),
                                  pathFromUtf8("/home/髙橋/譜面.txt.old-e5F6g7H8.tmp"), denied},
        errors::WriteProtected{},
        errors::RewriteInPlaceFailed{denied},
        errors::FolderNotFlushed{denied},
        errors::OutputIsInput{"譜面.txt"},
        errors::OutputIsAChart{},
        errors::OutputIsAPage{},
        errors::TextsLookLikeUtf8{},
        errors::TooFewLines{3},
        Error{errors::TooManyMeasureLines{302, 301}, {.line = 306}},
        Error{errors::NotShiftJis{false}, {.line = 1}},
        Error{errors::NotShiftJis{true}, {.line = 1}},
        Error{errors::CountNotANumber{" two "}, {.line = 4}},
        Error{errors::CountOutOfRange{"40000", -32768, 32766}, {.line = 4}},
        Error{errors::MeasureLineTooShort{12}, {.line = 6}},
        Error{errors::MeasureLineNotDigits{"曲"}, {.line = 5, .step = 4}},
        errors::TextHoldsLineEnd{TextField::Part},
        errors::NotAChartPage{},
        Error{errors::InfoBlockMalformed{}, {.line = 15}},
        Error{errors::NothingAfterFooter{{ShownLine::What::Text, "<script>"}}, {.line = 54}},
        Error{errors::PageTooManyMeasures{301}, {.line = 5284}},
        Error{errors::MeasureCutShort{1, 8, true}, {.line = 26}},
        Error{errors::MeasureCutShort{1, 15, false}, {.line = 33}},
        Error{errors::MeasureEndsInsideStep{{1, 8}}, {.line = 25}},
        Error{errors::NotAStepRow{{1, 1}}, {.line = 18}},
        Error{errors::NotAStepRow{{1, 3}}, {.line = 20}},
    };
    for (const FileKind kind : {FileKind::Folder, FileKind::Device, FileKind::NamedPipe, FileKind::Socket, FileKind::Other})
        errors.push_back(errors::NotAnOrdinaryFile{kind});
    for (const TextField field : {TextField::Song, TextField::Character, TextField::Part})
        errors.push_back(errors::TextNotShiftJis{field, U'🎵'});
    // A control character is worded by its code alone, without the quoted character that the
    // samples above show, so it needs a sample of its own.
    errors.push_back(errors::TextNotShiftJis{TextField::Song, U'\t'});
    errors.push_back(errors::CannotWrite{{SystemReason::Other, 71, "Protocol error"}});
    // Counts from 0 up to and including StepRow, so an enumerator placed after StepRow would get
    // no sample.
    for (int element = 0; element <= static_cast<int>(PageElement::StepRow); ++element)
        errors.push_back(Error{errors::PageLineExpected{static_cast<PageElement>(element), {2, 8}, {}}, {.line = 34}});
    // Both errors word the line that was found instead, so each is paired with each way of showing
    // it.
    for (const ShownLine::What shown : {ShownLine::What::EmptyLine, ShownLine::What::OtherText, ShownLine::What::Text}) {
        errors.push_back(Error{errors::PageLineExpected{PageElement::StepRow, {2, 8}, {shown, "<P>lost</P>"}}, {.line = 34}});
        errors.push_back(Error{errors::NothingAfterFooter{{shown, "<P>lost</P>"}}, {.line = 54}});
    }
    // The number and the empty system text are the same each time, so only the reason can make
    // these sentences differ. InputOutput is the upper bound and has to stay the highest value
    // wanted here.
    for (int system = 0; system <= static_cast<int>(SystemReason::InputOutput); ++system)
        errors.push_back(errors::CannotOpen{{static_cast<SystemReason>(system), 99, {}}});
    return errors;
}

}  // namespace quorl::messages
