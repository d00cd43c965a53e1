/*
 * Checks the chart's text format in both directions: three text lines, a count line, then one line
 * of 16 digits per measure, in Shift_JIS with CR LF line ends when written. formatChartText turns
 * a Chart and its texts into bytes; parseChartText turns bytes into a ChartRead, which loadChart
 * then puts into a Chart, while readChartText takes the bytes and the Chart in one call. The
 * writer takes the number of measure lines from MaxMeasure, but the reader takes it from the lines
 * it finds. Bad input comes back as an error with its reason and, where one applies, the line and
 * step counted from 1.
 */
#include "chart/ChartText.h"

#include <gtest/gtest.h>

#include <random>

#include "base/Cp932.h"
#include "support/ChartFixtures.h"
#include "support/ErrorValues.h"

namespace quorl {
namespace {

std::string sixteenZeros()
{
    return std::string(16, '0');
}

TEST(ChartText, WritesTheWorkedExampleByteForByte)
{
    Chart chart;
    // Steps 0, 4, 8 and 12 become the digits at the same positions, giving 1000200030004000.
    // Measure 1 stays empty but is written too, because MaxMeasure is 2 by default.
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(0, 4, 2);
    chart.NoteGrid.set(0, 8, 3);
    chart.NoteGrid.set(0, 12, 4);

    const Result<std::string, ChartTextError> bytes = formatChartText(chart, {"abc", "def", "ghi"});

    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.value(), "abc\r\ndef\r\nghi\r\n 2 \r\n1000200030004000\r\n" + sixteenZeros() + "\r\n");
}

TEST(ChartText, WritesTheStartupChartAs47Bytes)
{
    Chart chart;
    chart.startupReset();

    const Result<std::string, ChartTextError> bytes = formatChartText(chart, {});

    ASSERT_TRUE(bytes);
    // The 47 bytes are 3 * 2 for the empty text lines, 3 + 2 for the count line and 2 * (16 + 2)
    // for the two measure lines.
    EXPECT_EQ(bytes.value(), "\r\n\r\n\r\n 2 \r\n" + sixteenZeros() + "\r\n" + sixteenZeros() + "\r\n");
}

struct CountLineCase {
    friend void PrintTo(const CountLineCase& c, std::ostream* os) { *os << c.maxMeasure; }
    int maxMeasure;
    std::string countLine;
    int measureLines;
};

class CountLine : public testing::TestWithParam<CountLineCase> {};

TEST_P(CountLine, CarriesMaxMeasureAndWritesMeasuresInsideTheGrid)
{
    Chart chart;
    chart.MaxMeasure = static_cast<std::int16_t>(GetParam().maxMeasure);

    const Result<std::string, ChartTextError> bytes = formatChartText(chart, {});

    ASSERT_TRUE(bytes);
    // The count and the number of measure lines are expected separately, because MaxMeasure may be
    // negative or larger than the grid: the count line carries it unchanged, while the measure
    // lines stop at the grid's edge.
    std::string expected = "\r\n\r\n\r\n" + GetParam().countLine + "\r\n";
    for (int i = 0; i < GetParam().measureLines; ++i)
        expected += sixteenZeros() + "\r\n";
    EXPECT_EQ(bytes.value(), expected);
}

// The number has a blank in front when it is not negative, a minus sign otherwise, and a blank
// behind in both cases. With 302 the count line still says 302 but only 301 measures are written;
// with -4 there are none.
INSTANTIATE_TEST_SUITE_P(Counts, CountLine,
                         testing::Values(CountLineCase{-4, "-4 ", 0}, CountLineCase{0, " 0 ", 0}, CountLineCase{1, " 1 ", 1},
                                         CountLineCase{301, " 301 ", 301}, CountLineCase{302, " 302 ", 301},
                                         CountLineCase{32766, " 32766 ", 301}, CountLineCase{-32768, "-32768 ", 0}));

TEST(ChartText, WritesDigitsFiveToNineBackAsTheyWere)
{
    // The file is in exactly the form the writer produces, with CR LF ends and blanks around the
    // count, so it can be compared byte for byte after the load and save.
    const std::string file = "\r\n\r\n\r\n 1 \r\n7000000000000059\r\n";
    Result<ChartRead, ChartTextError> content = parseChartText(file);
    ASSERT_TRUE(content);
    Chart chart;
    loadChart(chart, content.value().content);
    EXPECT_EQ(chart.NoteGrid.at(0, 0), 7);

    const Result<std::string, ChartTextError> written = formatChartText(chart, content.value().content.texts);

    ASSERT_TRUE(written);
    EXPECT_EQ(written.value(), file);
}

TEST(ChartText, RoundTripsRandomCharts)
{
    // The fixed seed makes a failing round come back when the test is run again with the same
    // library.
    std::mt19937 random(20261212);
    for (int round = 0; round < 200; ++round) {
        Chart chart;
        // Both ends are included: 0 writes no measure line at all, and 301 writes the whole grid.
        const int maxMeasure = std::uniform_int_distribution<int>(0, kMeasureCount)(random);
        chart.MaxMeasure = static_cast<std::int16_t>(maxMeasure);
        std::uniform_int_distribution<int> value(0, 9);
        for (int measure = 0; measure < kMeasureCount; ++measure)
            for (int step = 0; step < kStepsPerMeasure; ++step)
                chart.NoteGrid.set(measure, step, static_cast<StepValue>(value(random)));
        const ChartTexts texts{test_support::randomText(random), test_support::randomText(random), test_support::randomText(random)};

        const Result<std::string, ChartTextError> bytes = formatChartText(chart, texts);
        ASSERT_TRUE(bytes);
        const Result<ChartRead, ChartTextError> content = parseChartText(bytes.value());
        ASSERT_TRUE(content);
        Chart read;
        // Values away from zero show that loadChart sets the page back to 0 but leaves the cursor
        // row alone.
        read.CursorRow = 23;
        read.NowMeasure = 8;
        loadChart(read, content.value().content);

        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(content.value().content.texts, texts);
        EXPECT_EQ(read.MaxMeasure, maxMeasure);
        EXPECT_EQ(read.NowMeasure, 0);
        EXPECT_EQ(read.CursorRow, 23);
        for (int measure = 0; measure < kMeasureCount; ++measure) {
            for (int step = 0; step < kStepsPerMeasure; ++step) {
                // The writer leaves out measures from maxMeasure on, so whatever they held is lost
                // and they read back as 0. With maxMeasure 10, measures 0 to 9 return and 10 to
                // 300 are empty.
                const StepValue expected = measure < maxMeasure ? chart.NoteGrid.at(measure, step) : StepValue{0};
                ASSERT_EQ(read.NoteGrid.at(measure, step), expected) << "measure " << measure << " step " << step;
            }
        }
    }
}

struct CountVersusLinesCase {
    const char* name;
    friend void PrintTo(const CountVersusLinesCase& c, std::ostream* os) { *os << c.name; }
    std::string file;
    int maxMeasure;
    std::vector<int> filledMeasures;  // measures whose step 0 holds 1
};

class CountVersusLines : public testing::TestWithParam<CountVersusLinesCase> {};

// The count in the file only sets MaxMeasure; the lines present decide which measures are filled.
// A count of 2 with four lines therefore fills measures 0 to 3, although a later save would write
// only the first two.
TEST_P(CountVersusLines, FillsAsManyMeasuresAsTheFileHasLines)
{
    const CountVersusLinesCase& c = GetParam();
    const Result<ChartRead, ChartTextError> content = parseChartText(c.file);
    ASSERT_TRUE(content);
    Chart chart;
    chart.NoteGrid.set(5, 5, 4);  // cleared by the read

    loadChart(chart, content.value().content);

    EXPECT_EQ(chart.MaxMeasure, c.maxMeasure);
    StepGrid expected;
    for (const int measure : c.filledMeasures)
        expected.set(measure, 0, 1);
    EXPECT_EQ(chart.NoteGrid, expected);
}

// A full measure line with 1 at step 0, so each line that is read leaves one mark in its measure.
const std::string kFilled = "1000000000000000\r\n";

// The cases also show what the reader tolerates: any number of blanks around the count, LF or CR
// alone as a line end, and a last line without one. Characters after the 16th digit of a measure
// line are dropped. Empty lines are ignored only at the end of the file; one with a measure line
// after it is refused, as EmptyMeasureLineInside shows.
INSTANTIATE_TEST_SUITE_P(
    Files, CountVersusLines,
    testing::Values(CountVersusLinesCase{"FourWithTwoLines", "s\r\nc\r\np\r\n 4 \r\n" + kFilled + kFilled, 4, {0, 1}},
                    CountVersusLinesCase{
                        "TwoWithFourLines", "s\r\nc\r\np\r\n 2 \r\n" + kFilled + kFilled + kFilled + kFilled, 2, {0, 1, 2, 3}},
                    CountVersusLinesCase{"NoMeasureLine", "s\r\nc\r\np\r\n 6 \r\n", 6, {}},
                    CountVersusLinesCase{"CountWithoutBlanks", "s\r\nc\r\np\r\n2\r\n" + kFilled, 2, {0}},
                    CountVersusLinesCase{"CountWithManyBlanks", "s\r\nc\r\np\r\n   -12   \r\n", -12, {}},
                    CountVersusLinesCase{"LongerMeasureLine", "s\r\nc\r\np\r\n 1 \r\n1000000000000000999 tail\r\n", 1, {0}},
                    CountVersusLinesCase{"LineFeedsOnly", "s\nc\np\n 2 \n1000000000000000\n1000000000000000\n", 2, {0, 1}},
                    CountVersusLinesCase{"CarriageReturnsOnly", "s\rc\rp\r 2 \r1000000000000000\r1000000000000000", 2, {0, 1}},
                    CountVersusLinesCase{"NoLineEndAtTheEnd", "s\r\nc\r\np\r\n 1 \r\n1000000000000000", 1, {0}},
                    CountVersusLinesCase{"EmptyLinesAtTheEnd", "s\r\nc\r\np\r\n 1 \r\n" + kFilled + "\r\n\r\n\n", 1, {0}},
                    CountVersusLinesCase{"FullGrid",
                                         "s\r\nc\r\np\r\n 301 \r\n" +
                                             [] {
                                                 // Exactly as many lines as the grid has measures,
                                                 // the most a file may have; one more is refused in
                                                 // TooManyMeasureLines.
                                                 std::string lines;
                                                 for (int i = 0; i < kMeasureCount; ++i)
                                                     lines += kFilled;
                                                 return lines;
                                             }(),
                                         301,
                                         [] {
                                             // Lists 0 to 300, since every measure of the grid has
                                             // a line here.
                                             std::vector<int> all;
                                             for (int i = 0; i < kMeasureCount; ++i)
                                                 all.push_back(i);
                                             return all;
                                         }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartText, ReadsTextsAsTheyStandWithBlanksAndJapanese)
{
    // The literals are UTF-8, so they are encoded to Shift_JIS first. The blanks at both ends and
    // the empty second line must come through untrimmed.
    const std::string file = *cp932::encode("  曲名 ｱｲｳ ") + "\r\n\r\n" + *cp932::encode("パート") + "\r\n 0 \r\n";

    const Result<ChartRead, ChartTextError> content = parseChartText(file);

    ASSERT_TRUE(content);
    EXPECT_EQ(content.value().content.texts, (ChartTexts{"  曲名 ｱｲｳ ", "", "パート"}));
}

struct RefusedCase {
    const char* name;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
    std::string file;
    // Holds the reason and, where there is one, the place. TooFewLines has no place, as it
    // concerns the whole file.
    ChartTextError error;
};

class RefusedFile : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsRefusedWithTheLineAndTheReason)
{
    const Result<ChartRead, ChartTextError> content = parseChartText(GetParam().file);

    ASSERT_FALSE(content);
    EXPECT_EQ(content.error(), ChartTextError(GetParam().error));
}

// Builds the lines for a file that is one measure too long; the caller supplies the text lines and
// the count line in front.
std::string measureLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += kFilled;
    return lines;
}

// The count line, line 4, is no number the chart can have.
ChartTextError notANumber(std::string line)
{
    return {errors::CountNotANumber{std::move(line)}, {.line = 4}};
}

// Takes the number without its blanks, so the line \" 32767 \" is reported as 32767, whereas
// notANumber gets the whole line with its blanks. The limits are inclusive: 32766 is still
// accepted.
ChartTextError outOfRange(std::string number)
{
    return {errors::CountOutOfRange{std::move(number), -32768, 32766}, {.line = 4}};
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    testing::Values(
        RefusedCase{"Empty", "", errors::TooFewLines{0}}, RefusedCase{"ThreeLines", "s\r\nc\r\np\r\n", errors::TooFewLines{3}},
        RefusedCase{"CountNotANumber", "s\r\nc\r\np\r\n two \r\n", notANumber(" two ")},
        RefusedCase{"CountEmpty", "s\r\nc\r\np\r\n   \r\n" + kFilled, notANumber("   ")},
        RefusedCase{"CountWithPlus", "s\r\nc\r\np\r\n+2\r\n", notANumber("+2")},
        RefusedCase{"CountWithDecimals", "s\r\nc\r\np\r\n2.0\r\n", notANumber("2.0")},
        RefusedCase{"CountWithTwoNumbers", "s\r\nc\r\np\r\n 2 3 \r\n", notANumber(" 2 3 ")},
        RefusedCase{"CountTooLarge", "s\r\nc\r\np\r\n 32767 \r\n", outOfRange("32767")},
        RefusedCase{"CountTooSmall", "s\r\nc\r\np\r\n-32769\r\n", outOfRange("-32769")},
        RefusedCase{"CountHuge", "s\r\nc\r\np\r\n99999999999999999999999\r\n", outOfRange("99999999999999999999999")},
        RefusedCase{"ShortMeasureLine", "s\r\nc\r\np\r\n 3 \r\n" + kFilled + kFilled + "100000000000\r\n",
                    ChartTextError{errors::MeasureLineTooShort{12}, {.line = 7}}},
        RefusedCase{"EmptyMeasureLineInside", "s\r\nc\r\np\r\n 2 \r\n\r\n" + kFilled,
                    ChartTextError{errors::MeasureLineTooShort{0}, {.line = 5}}},
        RefusedCase{"LetterInMeasureLine", "s\r\nc\r\np\r\n 1 \r\n10000a0000000000\r\n",
                    ChartTextError{errors::MeasureLineNotDigits{"a"}, {.line = 5, .step = 6}}},
        RefusedCase{"BlankInMeasureLine", "s\r\nc\r\np\r\n 1 \r\n 000000000000000\r\n",
                    ChartTextError{errors::MeasureLineNotDigits{" "}, {.line = 5, .step = 1}}},
        RefusedCase{"KanjiInMeasureLine",
                    "s\r\nc\r\np\r\n 1 \r\n000\x8B\xC8"
                    "000000000000\r\n",
                    ChartTextError{errors::MeasureLineNotDigits{"曲"}, {.line = 5, .step = 4}}},
        RefusedCase{"TooManyMeasureLines", "s\r\nc\r\np\r\n 302 \r\n" + measureLines(302),
                    ChartTextError{errors::TooManyMeasureLines{302, 301}, {.line = 306}}},
        RefusedCase{"NotShiftJisInTitle", "s\x80t\r\nc\r\np\r\n 0 \r\n", ChartTextError{errors::NotShiftJis{false}, {.line = 1}}},
        RefusedCase{"CutDoubleByteInPart", "s\r\nc\r\np\x8B\r\n 0 \r\n", ChartTextError{errors::NotShiftJis{false}, {.line = 3}}},
        RefusedCase{"NotShiftJisAfterTheDigits",
                    "s\r\nc\r\np\r\n 1 \r\n"
                    "0000000000000000\x85\x40\r\n",
                    ChartTextError{errors::NotShiftJis{false}, {.line = 5}}},
        // A chart saved as UTF-8 by a text editor: the kanji are no Shift_JIS, and the
        // error says what the bytes are instead.
        RefusedCase{"SavedAsUtf8", "髙橋の曲\r\nｷｬﾗ\r\nパート\r\n 0 \r\n", ChartTextError{errors::NotShiftJis{true}, {.line = 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kana saved as UTF-8 happen to be valid Shift_JIS (as other characters): such a file is
// read, and the reader says that its texts look like UTF-8; so does Open's reader, with the
// texts it gives back.
TEST(ChartText, NoticesTextsThatLookLikeUtf8)
{
    // Each kana takes three bytes in UTF-8, and Shift_JIS reads them as one double-byte kanji and
    // one half-width character: E3 82 AD becomes 繧 and ｭ. Nothing in the bytes is invalid, so the
    // file cannot be refused and only the flag tells the caller.
    const std::string savedAsUtf8 = "キャラ\r\n\r\n\r\n 0 \r\n";
    // The counterpart in real Shift_JIS, which must not raise the flag.
    const std::string shiftJisFile = *cp932::encode("髙橋の曲\r\nｷｬﾗ\r\nパート\r\n 0 \r\n");
    const Result<ChartRead, ChartTextError> utf8 = parseChartText(savedAsUtf8);
    const Result<ChartRead, ChartTextError> shiftJis = parseChartText(shiftJisFile);
    Chart chart;
    // The same two inputs go through readChartText as well, because the flag and the texts have to
    // reach its caller in TextsRead.
    const Result<TextsRead, ChartTextError> opened = readChartText(savedAsUtf8, chart);
    const Result<TextsRead, ChartTextError> openedShiftJis = readChartText(shiftJisFile, chart);

    ASSERT_TRUE(utf8);
    EXPECT_TRUE(utf8.value().textsLookLikeUtf8);
    EXPECT_EQ(utf8.value().content.texts.song, "繧ｭ繝｣繝ｩ") << "what Shift_JIS makes of キャラ in UTF-8";
    ASSERT_TRUE(shiftJis);
    EXPECT_FALSE(shiftJis.value().textsLookLikeUtf8);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened.value().textsLookLikeUtf8);
    EXPECT_EQ(opened.value().texts.song, "繧ｭ繝｣繝ｩ");
    ASSERT_TRUE(openedShiftJis);
    EXPECT_FALSE(openedShiftJis.value().textsLookLikeUtf8);
}

struct UnwritableTextCase {
    const char* name;
    friend void PrintTo(const UnwritableTextCase& c, std::ostream* os) { *os << c.name; }
    ChartTexts texts;
    ChartTextError error;
};

class UnwritableText : public testing::TestWithParam<UnwritableTextCase> {};

// The chart itself is a plain default one, so the error can only come from the texts.
TEST_P(UnwritableText, IsRefusedNamingTheFieldAndTheCharacter)
{
    const Result<std::string, ChartTextError> bytes = formatChartText(Chart{}, GetParam().texts);

    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error(), ChartTextError(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Texts, UnwritableText,
                         testing::Values(UnwritableTextCase{"Emoji", {"song 🎵", "", ""}, errors::TextNotShiftJis{TextField::Song, U'🎵'}},
                                         UnwritableTextCase{"Hangul", {"", "한", ""}, errors::TextNotShiftJis{TextField::Character, U'한'}},
                                         UnwritableTextCase{"YenSignThatWouldComeBackAsBackslash",
                                                            {"", "", "¥100"},
                                                            errors::TextNotShiftJis{TextField::Part, U'¥'}},
                                         UnwritableTextCase{"LineFeed", {"a\nb", "", ""}, errors::TextHoldsLineEnd{TextField::Song}},
                                         UnwritableTextCase{"CarriageReturn", {"", "", "a\rb"}, errors::TextHoldsLineEnd{TextField::Part}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
