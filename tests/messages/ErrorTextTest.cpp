// The errors in words: English as written, and Japanese from both catalogues for every kind
// of error the program has.
#include "messages/ErrorText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <set>

#include "support/ExpectedError.h"

namespace quorl {
namespace {

// Every kind of error with the data it carries, and each variant that is worded apart.
std::vector<Error> everyError()
{
    std::vector<Error> errors;
    const auto add = [&](Expected e) { errors.push_back(e); };
    const SystemError denied = reason(SystemReason::AccessDenied, 13);
    add({.kind = ErrorKind::FileNameEmpty});
    add({.kind = ErrorKind::FileNameInvalid});
    for (const FileKind kind : {FileKind::Folder, FileKind::Device, FileKind::NamedPipe, FileKind::Socket, FileKind::Other})
        add({.kind = ErrorKind::NotAnOrdinaryFile, .fileKind = kind});
    add({.kind = ErrorKind::FileTooLarge, .number = 16777217, .limit = 16777216});
    add({.kind = ErrorKind::InputTooLarge, .number = 16777217, .limit = 16777216});
    add({.kind = ErrorKind::CannotOpen, .system = denied});
    add({.kind = ErrorKind::CannotRead, .system = denied});
    add({.kind = ErrorKind::CannotCreate, .text = "/home/髙橋/charts", .system = denied});
    add({.kind = ErrorKind::CannotWrite, .system = denied});
    add({.kind = ErrorKind::CannotWriteToDisk, .system = denied});
    add({.kind = ErrorKind::CannotSetPermissions, .system = denied});
    add({.kind = ErrorKind::CannotReplace, .system = denied});
    add({.kind = ErrorKind::WriteProtected});
    add({.kind = ErrorKind::RewriteInPlaceFailed, .system = denied});
    add({.kind = ErrorKind::FolderNotFlushed, .system = denied});
    add({.kind = ErrorKind::OutputIsInput, .text = "譜面.txt"});
    add({.kind = ErrorKind::OutputIsAChart});
    add({.kind = ErrorKind::OutputIsAPage});
    add({.kind = ErrorKind::TextsLookLikeUtf8});
    add({.kind = ErrorKind::TooFewLines, .number = 3});
    add({.kind = ErrorKind::TooManyMeasureLines, .line = 306, .number = 302, .limit = 301});
    add({.kind = ErrorKind::NotShiftJis, .line = 1});
    add({.kind = ErrorKind::NotShiftJis, .line = 1, .looksLikeUtf8 = true});
    add({.kind = ErrorKind::CountNotANumber, .line = 4, .text = " two "});
    add({.kind = ErrorKind::CountOutOfRange, .line = 4, .number = -32768, .limit = 32766, .text = "40000"});
    add({.kind = ErrorKind::MeasureLineTooShort, .line = 6, .number = 12});
    add({.kind = ErrorKind::MeasureLineNotDigits, .line = 5, .step = 4, .text = "曲"});
    add({.kind = ErrorKind::TextHoldsLineEnd, .field = TextField::Part});
    for (const TextField field : {TextField::Song, TextField::Character, TextField::Part})
        add({.kind = ErrorKind::TextNotShiftJis, .character = U'🎵', .field = field});
    add({.kind = ErrorKind::NotAChartPage});
    add({.kind = ErrorKind::InfoBlockMalformed, .line = 15});
    for (int element = 0; element <= static_cast<int>(PageElement::StepRow); ++element) {
        add({.kind = ErrorKind::PageLineExpected, .line = 34, .measure = 2, .step = 8, .element = static_cast<PageElement>(element),
             .shown = LineShown::Nothing});
    }
    for (const LineShown shown : {LineShown::EmptyLine, LineShown::OtherText, LineShown::Text})
        add({.kind = ErrorKind::PageLineExpected, .line = 34, .measure = 2, .text = "<P>lost</P>", .element = PageElement::StepRow, .shown = shown});
    add({.kind = ErrorKind::NothingAfterFooter, .line = 54, .text = "<script>", .shown = LineShown::Text});
    add({.kind = ErrorKind::PageTooManyMeasures, .line = 5284, .limit = 301});
    add({.kind = ErrorKind::MeasureCutShort, .line = 26, .measure = 1, .step = 8, .shown = LineShown::Nothing});
    add({.kind = ErrorKind::MeasureCutShort, .line = 33, .measure = 1, .step = 15, .text = "<TR>", .shown = LineShown::Text});
    add({.kind = ErrorKind::MeasureEndsInsideStep, .line = 25, .measure = 1, .step = 8});
    add({.kind = ErrorKind::NotAStepRow, .line = 18, .measure = 1, .step = 1});
    add({.kind = ErrorKind::NotAStepRow, .line = 20, .measure = 1, .step = 3});
    for (int system = 0; system <= static_cast<int>(SystemReason::InputOutput); ++system)
        add({.kind = ErrorKind::CannotOpen, .system = {static_cast<SystemReason>(system), 99, {}}});
    return errors;
}

TEST(EveryError, HasASampleOfEveryKind)
{
    std::set<ErrorKind> kinds;
    for (const Error& error : everyError())
        kinds.insert(error.kind);
    for (int kind = 0; kind < static_cast<int>(ErrorKind::Count); ++kind)
        EXPECT_TRUE(kinds.contains(static_cast<ErrorKind>(kind))) << "no sample of kind " << kind;
}

// Installs one of the program's catalogues for the length of a test.
class Catalogue {
public:
    explicit Catalogue(const QString& name)
    {
        loaded_ = translator_.load(QStringLiteral(":/i18n/%1_ja.qm").arg(name));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

class Japanese : public ::testing::TestWithParam<const char*> {};

// A kind without a Japanese text would show in English: every sentence differs from the
// English one, and none of its words is left in English but the names of things.
TEST_P(Japanese, SaysEveryErrorInJapanese)
{
    std::vector<QString> english;
    for (const Error& error : everyError())
        english.push_back(ErrorText::describe(error));

    Catalogue catalogue(GetParam());
    ASSERT_TRUE(catalogue.loaded());
    const std::vector<Error> errors = everyError();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const QString japanese = ErrorText::describe(errors[i]);
        SCOPED_TRACE(english[i].toStdString());
        EXPECT_NE(japanese, english[i]);
        EXPECT_FALSE(japanese.contains(QRegularExpression("\\b(the|this|is|cannot|file|line|measure)\\b"))) << japanese.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Japanese, ::testing::Values("quorltohtml", "quorltohtml-commands"),
                         [](const auto& info) { return info.param == std::string("quorltohtml") ? std::string("Window") : std::string("Commands"); });

struct WordingCase {
    Expected error;
    const char* english;
    const char* window;    // Japanese, polite
    const char* commands;  // Japanese, the short form
};

// The sentences people see most, word for word, in all three.
TEST(Wording, IsAsWrittenInEachCatalogue)
{
    const WordingCase cases[] = {
        {{.kind = ErrorKind::MeasureLineTooShort, .line = 6, .number = 12}, "a measure line needs 16 digits, this one has 12",
         "小節の行には数字が 16 桁必要ですが、この行は 12 桁です", "小節の行には数字 16 桁が必要だが 12 桁しかない"},
        {{.kind = ErrorKind::TextNotShiftJis, .character = U'🎵', .field = TextField::Song},
         "the song title holds the character U+1F3B5 \"🎵\", which a Shift_JIS chart file cannot hold",
         "曲名に文字 U+1F3B5 \"🎵\" があります。この文字は Shift_JIS の譜面ファイルに書けません",
         "曲名の文字 U+1F3B5 \"🎵\" は Shift_JIS の譜面ファイルに書けない"},
        {{.kind = ErrorKind::CannotOpen, .system = reason(SystemReason::NotFound, 2)}, "cannot open the file: no such file or folder",
         "ファイルを開けません: ファイルまたはフォルダーがありません", "ファイルを開けない: ファイルもフォルダーもない"},
        {{.kind = ErrorKind::NotShiftJis, .line = 1, .looksLikeUtf8 = true},
         "this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: convert it with iconv -f UTF-8 -t CP932",
         "この行には Shift_JIS (コードページ 932) の文字でないバイトがあります。ファイルは UTF-8 のようです。iconv -f UTF-8 -t CP932 "
         "で変換してください",
         "Shift_JIS (コードページ 932) の文字でないバイトがある。ファイルは UTF-8 らしい: iconv -f UTF-8 -t CP932 で変換すること"},
        {{.kind = ErrorKind::PageLineExpected, .line = 25, .measure = 1, .step = 8, .text = "<P>lost</P>", .element = PageElement::StepRow,
          .shown = LineShown::Text},
         "expected step 8 of measure 1, this line holds \"<P>lost</P>\"", "第 1 小節のステップ 8があるはずですが、この行は \"<P>lost</P>\" です",
         "第 1 小節のステップ 8があるはずが、この行は \"<P>lost</P>\""},
    };
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(ErrorText::describe(c.error).toStdString(), c.english);
        {
            Catalogue window("quorltohtml");
            EXPECT_EQ(ErrorText::describe(c.error).toStdString(), c.window);
        }
        Catalogue commands("quorltohtml-commands");
        EXPECT_EQ(ErrorText::describe(c.error).toStdString(), c.commands);
    }
}

TEST(Wording, SaysTheSystemsOwnWordsWhereItHasNone)
{
    EXPECT_EQ(ErrorText::describe(Error(Expected{.kind = ErrorKind::CannotWrite, .system = {SystemReason::Other, 71, "Protocol error"}})),
              "cannot write the file: Protocol error");
    EXPECT_EQ(ErrorText::describe(Error(Expected{.kind = ErrorKind::CannotWrite, .system = {SystemReason::Other, 71, {}}})),
              "cannot write the file: system error 71");
}

TEST(Wording, ShowsControlCharactersByTheirCodeAlone)
{
    EXPECT_EQ(ErrorText::character(U'\t'), "U+0009");
    EXPECT_EQ(ErrorText::character(U'髙'), "U+9AD9 \"髙\"");
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
