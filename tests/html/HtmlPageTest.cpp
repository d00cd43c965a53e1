/*
 * Checks the bytes that renderHtmlPage produces and how WriteHtmlPage puts them into a file. Most
 * tests split the page at CR LF and look at fixed positions: index 11 is the title, 14 the info
 * line, 16 the first spacer and 17 the first step of the first measure. The layout tests count
 * lines and breaks for many chart lengths, and the text tests check which characters become bytes
 * and which become references. A line added to the page's head therefore shifts the indexes and
 * totals throughout.
 */
#include "html/HtmlPage.h"

#include <gtest/gtest.h>

#include "PageFixtures.h"
#include "base/Cp932.h"
#include "support/ErrorValues.h"
#include "support/PageLines.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

// The comparison by lines gives a readable difference. The one of the whole page also covers the
// line ends, and the two sizes pin the fixture itself, so that page and fixture cannot change
// together unnoticed.
TEST(HtmlPage, WritesTheWorkedExampleByteForByte)
{
    const std::vector<std::string> expected = workedExamplePageLines();

    const std::string page = renderHtmlPage(workedExampleChart(), {"S", "C", "P"}, Version{1, 0, 4});

    EXPECT_EQ(splitCrLfLines(page), expected);
    EXPECT_EQ(expected.size(), 53u);
    EXPECT_EQ(page.size(), 2468u);
    EXPECT_EQ(page, joinCrLf(expected));
}

// The program is version 1.0.4, and its pages say so.
TEST(HtmlPage, SignsThePageWithThisVersion)
{
    // No version is passed, so this also checks the default argument.
    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(Chart{}, {}));
    EXPECT_EQ(lines.back(), "<BR>Made with QuorltoHTML Ver1.04(c) the QuorltoHTML contributors");
}

TEST(HtmlPage, WritesARevisionOfTwoDigitsRightAfterTheMinor)
{
    // Minor and revision are written without a separator: 1.0.4 gives 1.04, and 1.2.13 gives
    // 1.213.
    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(Chart{}, {}, Version{1, 2, 13}));
    EXPECT_EQ(lines.back(), "<BR>Made with QuorltoHTML Ver1.213(c) the QuorltoHTML contributors");
}

TEST(HtmlPage, WritesEmptyTextsAsNothingBetweenTheSeparators)
{
    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(Chart{}, {}));
    // Both separators stay when the texts are empty, which leaves two blanks between the slashes.
    EXPECT_EQ(lines[11], "--></STYLE><TITLE> /  / </TITLE></HEAD>");
    EXPECT_EQ(lines[14], "\x8B\xC8\x81\x46<BR>\x83\x4C\x83\x83\x83\x89\x81\x46<BR>\x83\x70\x81\x5B\x83\x67\x81\x46<BR><BR>");
}

// A chart length and the page shape it must give. The length is the value stored in the chart,
// before the writer limits it to 0 to 301.
struct LayoutCase {
    int maxMeasure;
    // Counts the whole page, from the opening line to the footer.
    int lines;
    int columnBreaks;
    int bandBreaks;
    int firstBreakLine;  // 1-based; 0 when there is none
    // The third line from the end. It shows how the last column was finished: with a spacer, with
    // a break, or not begun at all.
    std::string lineBeforeClosing;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "M=" << c.maxMeasure; }
};

class PageLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayout, BreaksColumnsAfterFourMeasuresAndBandsAfterForty)
{
    const LayoutCase& c = GetParam();
    Chart chart;
    chart.MaxMeasure = static_cast<std::int16_t>(c.maxMeasure);

    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(chart, {}));

    EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kColumnBreak), c.columnBreaks);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kBandBreak), c.bandBreaks);
    const auto firstBreak =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l == kColumnBreak || l == kBandBreak; });
    EXPECT_EQ(firstBreak == lines.end() ? 0 : static_cast<int>(firstBreak - lines.begin()) + 1, c.firstBreakLine);
    // The indexes below are unsigned and would wrap around on a shorter page.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], c.lineBeforeClosing);
    EXPECT_EQ(lines[lines.size() - 2], "</TD></TR></table></td></tr></table>");
    // Every measure starts with a spacer row and carries its frame on step 0 only.
    const int measures = std::clamp(c.maxMeasure, 0, 301);
    // A frame row holds the frame cell twice but counts as one line, so the number equals the
    // number of measures.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(kFrame) != std::string::npos; }),
              measures);
}

const std::string kInfoTable = "<TABLE width=100%><TR><TD valign=top class=\"black\"><TABLE width=60pt valign=top>";

// A page has 16 lines of head, 17 for each measure, 2 for each break with its spacer, and 2 at the
// end; a last column that is not full adds one spacer. For 5 measures: 16 + 85 + 2 + 2 + 1 = 106.
// A full column gets its break even when nothing follows, so 4 measures give 16 + 68 + 2 + 2 = 88.
// For 301 measures, 300 / 4 = 75 columns end, 7 of them at a band, which leaves 68 column breaks.
// Lengths of 302 and -4 give the pages of 301 and 0.
INSTANTIATE_TEST_SUITE_P(Lengths, PageLayout,
                         testing::Values(LayoutCase{0, 18, 0, 0, 0, kInfoTable}, LayoutCase{2, 53, 0, 0, 0, kSpacerRow},
                                         LayoutCase{4, 88, 1, 0, 86, kColumnBreak}, LayoutCase{5, 106, 1, 0, 86, kSpacerRow},
                                         LayoutCase{40, 718, 9, 1, 86, kBandBreak}, LayoutCase{44, 788, 10, 1, 86, kColumnBreak},
                                         LayoutCase{301, 5286, 68, 7, 86, kSpacerRow}, LayoutCase{302, 5286, 68, 7, 86, kSpacerRow},
                                         LayoutCase{32766, 5286, 68, 7, 86, kSpacerRow}, LayoutCase{-4, 18, 0, 0, 0, kInfoTable}));

TEST(HtmlPage, PutsTheBandBreakAfterTheFortiethMeasure)
{
    Chart chart;
    chart.MaxMeasure = 44;
    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(chart, {}));
    // 16 lines of head and info, 40 measures of 17 lines, 10 column ends of a spacer and a break.
    EXPECT_EQ(lines[16 + 40 * 17 + 10 * 2 - 1], kBandBreak);
    // The spacer comes before the break, as at the end of an ordinary column.
    EXPECT_EQ(lines[16 + 40 * 17 + 10 * 2 - 2], kSpacerRow);
}

TEST(HtmlPage, DrawsStepValuesWithoutCellsAsEmptySteps)
{
    Chart chart;
    chart.MaxMeasure = 1;
    // Values just above the range, a negative one and the largest 16-bit one: each must fall back
    // to the empty row and not pick a wrong drawing.
    chart.NoteGrid.set(0, 0, 5);
    chart.NoteGrid.set(0, 1, 6);
    chart.NoteGrid.set(0, 2, 9);
    chart.NoteGrid.set(0, 3, -1);
    chart.NoteGrid.set(0, 4, 32767);

    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(chart, {}));

    // Step 0 keeps its frame even when its value has no drawing, because the frame belongs to the
    // measure.
    EXPECT_EQ(lines[17], "<TR>" + kFrame + "<TD colspan=4>&nbsp;</TD>" + kFrame + "</TR>");
    for (int step = 1; step <= 4; ++step)
        EXPECT_EQ(lines[17 + static_cast<std::size_t>(step)], kEmptyRow) << "step " << step;
}

TEST(HtmlPage, EscapesMarkupAndReferencesWhatShiftJisCannotHold)
{
    // The second text mixes an ampersand to escape with two characters that need numeric
    // references. The ampersands of the references themselves must not be escaped again.
    const ChartTexts texts{"<script>alert(\"x\")</script>", "A&B ¥ 🎵", "曲>"};

    const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(Chart{}, texts));

    EXPECT_EQ(
        lines[11],
        "--></STYLE><TITLE>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; / A&amp;B &#xA5; &#x1F3B5; / \x8B\xC8&gt;</TITLE></HEAD>");
    // The literal ends after \x46 because the A that follows would be read as another digit of the
    // escape.
    EXPECT_EQ(lines[14], "\x8B\xC8\x81\x46&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;<BR>\x83\x4C\x83\x83\x83\x89\x81\x46"
                         "A&amp;B &#xA5; &#x1F3B5;<BR>\x83\x70\x81\x5B\x83\x67\x81\x46\x8B\xC8&gt;<BR><BR>");
}

// One kind of character: a label for failure messages, the UTF-8 text, and the bytes or references
// expected in its place.
struct PageCharacterCase {
    const char* what;
    const char* text;
    std::string inPage;
};

// What each kind of character becomes in the page: bytes that browsers' encoding detectors
// take for Shift_JIS, and a reference for everything else.
const PageCharacterCase kPageCharacters[] = {
    {"ASCII", "A", "A"},
    {"kanji", "曲", "\x8B\xC8"},
    {"hiragana", "あ", "\x82\xA0"},
    {"first JIS X 0208 lead byte, 81", "　", "\x81\x40"},
    {"JIS X 0208 symbols", "～☆♪￢", "\x81\x60\x81\x99\x81\xF4\x81\xCA"},
    {"last lead byte before the gap, 84", "╂", "\x84\xBE"},
    {"first kanji lead byte, 88", "亜", "\x88\x9F"},
    {"lead byte 9F", "滌", "\x9F\xFC"},
    {"lead byte E0", "漾", "\xE0\x40"},
    {"last JIS X 0208 character, EA A4", "熙", "\xEA\xA4"},
    {"half-width katakana", "ｷ", "&#xFF77;"},
    {"first and last half-width katakana, A1 and DF", "｡ﾟ", "&#xFF61;&#xFF9F;"},
    {"NEC row 13, lead byte 87", "①Ⅲ㈱", "&#x2460;&#x2162;&#x3231;"},
    {"IBM extension kanji, lead bytes FA to FC", "髙﨑纊", "&#x9AD9;&#xFA11;&#x7E8A;"},
    {"IBM extension numerals", "ⅰ", "&#x2170;"},
    {"one-way mappings", "¥〜¢‖¬", "&#xA5;&#x301C;&#xA2;&#x2016;&#xAC;"},
    {"beyond CP932", "🎵한", "&#x1F3B5;&#xD55C;"},
};

TEST(HtmlPage, WritesJisX0208AsBytesAndEveryOtherCharacterAsAReference)
{
    for (const PageCharacterCase& c : kPageCharacters) {
        SCOPED_TRACE(c.what);
        // The character stands in the first text only; the title and the info line must both show
        // it in the same form.
        const std::vector<std::string> lines = splitCrLfLines(renderHtmlPage(Chart{}, {c.text, "", ""}));
        EXPECT_EQ(lines[11], "--></STYLE><TITLE>" + c.inPage + " /  / </TITLE></HEAD>");
        EXPECT_EQ(lines[14],
                  "\x8B\xC8\x81\x46" + c.inPage + "<BR>\x83\x4C\x83\x83\x83\x89\x81\x46<BR>\x83\x70\x81\x5B\x83\x67\x81\x46<BR><BR>");
    }
}

// CR and LF inside a text become references. Written raw, they would split the title or the info
// line, and a reader that goes by line positions would lose its place.
TEST(HtmlPage, KeepsLineEndsInTextsOutOfThePagesLines)
{
    const std::string page = renderHtmlPage(Chart{}, {"a\r\nb", "c\nd", "e\rf"});

    const std::vector<std::string> lines = splitCrLfLines(page);
    ASSERT_EQ(static_cast<int>(lines.size()), test_support::pageLineCount(2));
    EXPECT_EQ(lines[11], "--></STYLE><TITLE>a&#xD;&#xA;b / c&#xA;d / e&#xD;f</TITLE></HEAD>");
}

TEST(HtmlPage, WritesThePageToAFile)
{
    test_support::TempDir dir;
    // A file already stands at the target, so the test covers replacing it and not only creating
    // it.
    test_support::writeBytes(dir / "page.html", "an old page");

    ASSERT_TRUE(WriteHtmlPage(dir / "page.html", workedExampleChart(), {"S", "C", "P"}));

    EXPECT_EQ(test_support::readBytes(dir / "page.html"), renderHtmlPage(workedExampleChart(), {"S", "C", "P"}));
    // Nothing but the page may be left in the folder, so a temporary file used on the way would
    // have to be gone.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"page.html"});
}

TEST(HtmlPage, LeavesTheOldPageWhenItCannotWrite)
{
    test_support::TempDir dir;
    test_support::writeBytes(dir / "page.html", "an old page");

    // The target's folder does not exist, so the file cannot be created and the system's reason is
    // NotFound. The folder's earlier content has to stay as it was.
    const Result<Written, FileError> written = WriteHtmlPage(dir / "missing" / "page.html", workedExampleChart(), {});

    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().is<errors::CannotCreate>());
    EXPECT_EQ(reasonOf(written.error()), SystemReason::NotFound);
    EXPECT_EQ(test_support::readBytes(dir / "page.html"), "an old page");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"page.html"});
}

}  // namespace
}  // namespace quorl
