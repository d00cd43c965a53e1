#include "ErrorText.h"

#include "base/Utf8.h"

using quorl::Error;
using quorl::ErrorKind;

namespace {

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString mebibytes(long long bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

}  // namespace

QString ErrorText::systemReason(const quorl::SystemError& system)
{
    using quorl::SystemReason;
    switch (system.reason) {
    case SystemReason::NotFound: return tr("no such file or folder");
    case SystemReason::AccessDenied: return tr("permission denied");
    case SystemReason::ReadOnlyFileSystem: return tr("the disk is read-only");
    case SystemReason::DiskFull: return tr("the disk is full");
    case SystemReason::FileTooLarge: return tr("the file is too large");
    case SystemReason::NameTooLong: return tr("the file name is too long");
    case SystemReason::NotAFolder: return tr("a part of the path is not a folder");
    case SystemReason::IsAFolder: return tr("it is a folder");
    case SystemReason::TooManyLinks: return tr("too many symbolic links");
    case SystemReason::InUse: return tr("another program is using the file");
    case SystemReason::InputOutput: return tr("the disk or device failed");
    case SystemReason::Other: break;
    }
    if (!system.text.empty())
        return utf8(system.text);
    return tr("system error %1").arg(system.code);
}

QString ErrorText::character(char32_t codePoint)
{
    QString text = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // Control characters would garble a message; they show by their code alone.
    const bool printable = codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0);
    if (printable)
        text += QStringLiteral(" \"%1\"").arg(utf8(quorl::utf8::encode(codePoint)));
    return text;
}

QString ErrorText::field(quorl::TextField field)
{
    switch (field) {
    case quorl::TextField::Song: return tr("song title");
    case quorl::TextField::Character: return tr("character");
    case quorl::TextField::Part: return tr("part");
    }
    return {};
}

QString ErrorText::pageElement(const Error& error)
{
    using quorl::PageElement;
    const int measure = error.measure;
    switch (error.element) {
    case PageElement::TableStart: return tr("the chart's table after the info block");
    case PageElement::ClosingLine: return tr("the closing line of the table");
    case PageElement::FooterLine: return tr("the footer line");
    case PageElement::SpacerRowOrClosingLine: return tr("the spacer row of measure %1, or the closing line").arg(measure);
    case PageElement::SpacerRowOrColumnEnd: return tr("the spacer row of measure %1, or the one that closes the column").arg(measure);
    case PageElement::ColumnEndSpacerRow: return tr("the spacer row that closes the column after measure %1").arg(measure);
    case PageElement::BandBreak: return tr("the band break after measure %1").arg(measure);
    case PageElement::ColumnBreak: return tr("the column break after measure %1").arg(measure);
    case PageElement::FirstStepRow: return tr("the first step row of measure %1").arg(measure);
    case PageElement::FirstStepRowOrClosingLine: return tr("the first step row of measure %1, or the closing line of the table").arg(measure);
    case PageElement::StepRow: return tr("step %1 of measure %2").arg(error.step).arg(measure);
    }
    return {};
}

QString ErrorText::shownLine(const Error& error)
{
    switch (error.shown) {
    case quorl::LineShown::Nothing: return tr("nothing");
    case quorl::LineShown::EmptyLine: return tr("an empty line");
    case quorl::LineShown::OtherText: return tr("other text");
    case quorl::LineShown::Text: return QStringLiteral("\"%1\"").arg(utf8(error.text));
    }
    return {};
}

QString ErrorText::describe(const Error& error)
{
    const QString system = systemReason(error.system);
    switch (error.kind) {
    case ErrorKind::FileNameEmpty: return tr("the file name is empty");
    case ErrorKind::FileNameInvalid: return tr("the file name holds a character that file names cannot hold");
    case ErrorKind::NotAnOrdinaryFile:
        switch (error.fileKind) {
        case quorl::FileKind::Folder: return tr("this is not an ordinary file but a folder");
        case quorl::FileKind::Device: return tr("this is not an ordinary file but a device");
        case quorl::FileKind::NamedPipe: return tr("this is not an ordinary file but a named pipe");
        case quorl::FileKind::Socket: return tr("this is not an ordinary file but a socket");
        case quorl::FileKind::Other: break;
        }
        return tr("this is not an ordinary file");
    case ErrorKind::FileTooLarge:
        return tr("the file holds %1 bytes, more than the %2 (%3 MiB) this program reads")
            .arg(error.number)
            .arg(error.limit)
            .arg(mebibytes(error.limit));
    case ErrorKind::InputTooLarge:
        return tr("the input gives more than the %1 bytes (%2 MiB) this program reads").arg(error.limit).arg(mebibytes(error.limit));
    case ErrorKind::CannotOpen: return tr("cannot open the file: %1").arg(system);
    case ErrorKind::CannotRead: return tr("cannot read the file: %1").arg(system);
    case ErrorKind::CannotCreate: return tr("cannot create a file in the folder %1: %2").arg(utf8(error.text), system);
    case ErrorKind::CannotWrite: return tr("cannot write the file: %1").arg(system);
    case ErrorKind::CannotWriteToDisk: return tr("cannot write the file to disk: %1").arg(system);
    case ErrorKind::CannotSetPermissions: return tr("cannot set the file's permissions: %1").arg(system);
    case ErrorKind::CannotReplace: return tr("cannot replace the file: %1").arg(system);
    case ErrorKind::WriteProtected: return tr("the file is read-only: you may not write it");
    case ErrorKind::RewriteInPlaceFailed:
        return tr("the folder allows no new files, so the file was being rewritten in place, and it may now be incomplete: %1")
            .arg(system);
    case ErrorKind::FolderNotFlushed:
        return tr("the file was written, but its folder could not be flushed to disk, so a power cut now could bring back the "
                  "old file: %1")
            .arg(system);
    case ErrorKind::OutputIsInput: return tr("this is the input file %1 itself; it is not replaced").arg(utf8(error.text));
    case ErrorKind::OutputIsAChart:
        return tr("this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)");
    case ErrorKind::OutputIsAPage:
        return tr("this is a chart page, which a chart file does not replace (to convert several pages, name a folder with -d)");
    case ErrorKind::TextsLookLikeUtf8:
        return tr("the texts read as Shift_JIS but look like UTF-8; if the file was saved as UTF-8, convert it with "
                  "iconv -f UTF-8 -t CP932");

    case ErrorKind::TooFewLines:
        return tr("a chart file needs at least 4 lines (song, character, part and measure count), this one has %1").arg(error.number);
    case ErrorKind::TooManyMeasureLines:
        return tr("a chart holds at most %1 measures, this file has %2 measure lines").arg(error.limit).arg(error.number);
    case ErrorKind::NotShiftJis:
        if (error.looksLikeUtf8) {
            return tr("this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: "
                      "convert it with iconv -f UTF-8 -t CP932");
        }
        return tr("this line holds bytes that are not Shift_JIS (code page 932) text");
    case ErrorKind::CountNotANumber: return tr("the measure count must be a whole number, this line holds \"%1\"").arg(utf8(error.text));
    case ErrorKind::CountOutOfRange:
        return tr("the measure count must lie between %1 and %2, this line holds %3").arg(error.number).arg(error.limit).arg(utf8(error.text));
    case ErrorKind::MeasureLineTooShort: return tr("a measure line needs 16 digits, this one has %1").arg(error.number);
    case ErrorKind::MeasureLineNotDigits:
        return tr("a measure line must begin with 16 digits 0 to 9, character %1 is \"%2\"").arg(error.step).arg(utf8(error.text));
    case ErrorKind::TextHoldsLineEnd: return tr("the %1 holds a line end, which a chart file cannot hold").arg(field(error.field));
    case ErrorKind::TextNotShiftJis:
        return tr("the %1 holds the character %2, which a Shift_JIS chart file cannot hold").arg(field(error.field), character(error.character));

    case ErrorKind::NotAChartPage: return tr("this is not a chart page: no line begins with 曲： (the info block)");
    case ErrorKind::InfoBlockMalformed: return tr("the info block must read 曲：…<BR>キャラ：…<BR>パート：…<BR><BR>");
    case ErrorKind::PageLineExpected:
        if (error.shown == quorl::LineShown::Nothing)
            return tr("the page ends where it should have %1").arg(pageElement(error));
        return tr("expected %1, this line holds %2").arg(pageElement(error), shownLine(error));
    case ErrorKind::NothingAfterFooter: return tr("nothing may follow the footer line, this line holds %1").arg(shownLine(error));
    case ErrorKind::PageTooManyMeasures: return tr("a chart holds at most %1 measures, this page draws more").arg(error.limit);
    case ErrorKind::MeasureCutShort:
        if (error.shown == quorl::LineShown::Nothing)
            return tr("measure %1 is cut short: the page ends after %2 of its 16 steps").arg(error.measure).arg(error.step);
        return tr("measure %1 is cut short: it has %2 of its 16 steps").arg(error.measure).arg(error.step);
    case ErrorKind::MeasureEndsInsideStep:
        return tr("measure %1 is cut short: the page ends inside its step %2").arg(error.measure).arg(error.step);
    case ErrorKind::NotAStepRow:
        if (error.step == 1)
            return tr("step 1 of measure %1 is none of the five step rows (with the measure's frame cells on both sides)").arg(error.measure);
        return tr("step %1 of measure %2 is none of the five step rows").arg(error.step).arg(error.measure);

    case ErrorKind::Count: break;
    }
    return tr("unknown error");
}
