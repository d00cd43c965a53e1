#include "html/HtmlPageReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "PageFixtures.h"
#include "html/HtmlPage.h"
#include "support/ChartFixtures.h"
#include "support/ErrorValues.h"

namespace quorl {
namespace {

// Fills the whole grid with values 0 to 4, also the measures past maxMeasure, so a later
// comparison shows whether the page kept to its length. The draws advance the caller's generator,
// so changing their number changes the charts and texts that follow.
Chart randomChart(std::mt19937& random, int maxMeasure)
{
    Chart chart;
    chart.MaxMeasure = static_cast<std::int16_t>(maxMeasure);
    for (int measure = 0; measure < kMeasureCount; ++measure)
        for (int step = 0; step < kStepsPerMeasure; ++step)
            chart.NoteGrid.set(measure, step, static_cast<StepValue>(std::uniform_int_distribution(0, 4)(random)));
    return chart;
}

// A MaxMeasure outside 0 to kMeasureCount is expected back clamped, and a step value above 4 as 0,
// because the page draws it as an empty step. The helper has to return void for its ASSERT macros
// to compile; a failing one ends this helper, not the test that called it.
void expectReadsBack(const ChartFileContent& read, const Chart& chart, const ChartTexts& texts)
{
    const int measures = std::clamp<int>(chart.MaxMeasure, 0, kMeasureCount);
    EXPECT_EQ(read.texts, texts);
    EXPECT_EQ(read.maxMeasure, measures);
    // An ASSERT, because the loops below index read.measures up to this size.
    ASSERT_EQ(read.measures.size(), static_cast<std::size_t>(measures));
    for (int measure = 0; measure < measures; ++measure) {
        for (int step = 0; step < kStepsPerMeasure; ++step) {
            const StepValue drawn = chart.NoteGrid.at(measure, step);
            ASSERT_EQ(read.measures[static_cast<std::size_t>(measure)][static_cast<std::size_t>(step)], drawn <= 4 ? drawn : 0)
                << "measure " << measure << ", step " << step;
        }
    }
}

TEST(HtmlPageReader, ReadsTheWorkedExamplesPageBackIntoItsChart)
{
    const Result<ChartRead, PageError> read = parseHtmlPage(joinCrLf(workedExamplePageLines()));

    ASSERT_TRUE(read);
    expectReadsBack(read.value().content, workedExampleChart(), {"S", "C", "P"});
}

TEST(HtmlPageReader, ReadsBackEveryPageTheWriterWrites)
{
    // The fixed seed lets a failing page be drawn again with the same standard library; the
    // distributions may give other values with another one.
    std::mt19937 random(20261213);
    // Lengths on both sides of the layout's changes: a column ends after 4 measures, a band after
    // 40, and 301 is the longest chart a page shows. With the 60 random ones below, 72 pages are
    // tried.
    std::vector<int> lengths = {0, 1, 2, 3, 4, 5, 39, 40, 41, 44, 300, 301};
    for (int i = 0; i < 60; ++i)
        lengths.push_back(std::uniform_int_distribution(0, kMeasureCount)(random));
    for (const int length : lengths) {
        SCOPED_TRACE("MaxMeasure " + std::to_string(length));
        const Chart chart = randomChart(random, length);
        // Braces evaluate their elements from left to right, so the three texts take their random
        // draws in a fixed order. Function arguments in parentheses would not promise that.
        const ChartTexts texts{test_support::randomText(random, test_support::TextsFor::Page),
                               test_support::randomText(random, test_support::TextsFor::Page),
                               test_support::randomText(random, test_support::TextsFor::Page)};

        const Result<ChartRead, PageError> read = parseHtmlPage(renderHtmlPage(chart, texts));

        ASSERT_TRUE(read);
        expectReadsBack(read.value().content, chart, texts);
    }
}

TEST(HtmlPageReader, ReadsValuesDrawnAsEmptyStepsAsZero)
{
    Chart chart;
    chart.MaxMeasure = 1;
    for (int step = 0; step < 8; ++step)
        chart.NoteGrid.set(0, step, static_cast<StepValue>(step + 2));  // 2 to 9

    const Result<ChartRead, PageError> read = parseHtmlPage(renderHtmlPage(chart, {}));

    ASSERT_TRUE(read);
    // Steps 0 to 2 hold 2, 3 and 4 and come back unchanged. Steps 3 to 7 hold 5 to 9, which have
    // no drawing of their own, so the page cannot tell them from 0.
    EXPECT_EQ(read.value().content.measures.at(0), (MeasureSteps{2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(HtmlPageReader, ReadsAPageWithLineFeedsAlone)
{
    // The same lines as in the CR LF test, ended by LF only; the reader has to give the same
    // content for both.
    std::string page;
    for (const std::string& line : workedExamplePageLines())
        page += line + "\n";

    const Result<ChartRead, PageError> read = parseHtmlPage(page);

    ASSERT_TRUE(read);
    expectReadsBack(read.value().content, workedExampleChart(), {"S", "C", "P"});
}

// An older page: its texts stand as they were typed, markup characters and half-width
// katakana bytes among them, and its lines end in LF; another version in its footer.
TEST(HtmlPageReader, ReadsAnOlderPageWhoseTextsStandUnescaped)
{
    std::vector<std::string> lines = workedExamplePageLines();
    // The title's first text is A&B, while the info line below has a longer one. The test expects
    // the longer one, so the texts must come from the info line and not from the title.
    lines[11] = "--></STYLE><TITLE>A&B / <b>x</b> / \xB7\xAC\xD7 / </TITLE></HEAD>";
    // The literal is split after \x46 because a hex escape takes in every hex digit that follows,
    // and the A of the text would become part of it.
    lines[14] = "\x8B\xC8\x81\x46"
                "A&B \"1\" & 2<BR>\x83\x4C\x83\x83\x83\x89\x81\x46<b>x</b><BR>\x83\x70\x81\x5B\x83\x67\x81\x46\xB7\xAC\xD7 / <BR><BR>";
    // A footer with another version and another name must still be accepted as the page's last
    // line.
    lines.back() = "<BR>Made with QuorltoHTML Ver1.03(c) somebody";
    std::string page;
    for (const std::string& line : lines)
        page += line + "\n";

    const Result<ChartRead, PageError> read = parseHtmlPage(page);

    ASSERT_TRUE(read);
    // The last text ends in a slash between blanks, the same characters that separate texts in the
    // title; they have to stay part of the text.
    expectReadsBack(read.value().content, workedExampleChart(), {"A&B \"1\" & 2", "<b>x</b>", "ｷｬﾗ / "});
}

// The UTF-8 hint says how a page's bytes looked, not what its chart holds. Half-width katakana
// standing as raw bytes (an older page) can be valid UTF-8 as well (D0 AB is ﾐｫ, and also Ы);
// the program's own page writes them as references, whose bytes are ASCII. Both pages hold the
// same chart.
TEST(HtmlPageReader, HintsAtUtf8ForThePagesBytesNotForItsChart)
{
    std::vector<std::string> lines = workedExamplePageLines();
    // The label bytes around the texts are not valid UTF-8, so a true hint for this page can only
    // come from judging the texts apart from their labels.
    lines[14] = "\x8B\xC8\x81\x46\xD0\xAB<BR>\x83\x4C\x83\x83\x83\x89\x81\x46<BR>\x83\x70\x81\x5B\x83\x67\x81\x46<BR><BR>";

    const Result<ChartRead, PageError> older = parseHtmlPage(joinCrLf(lines));
    ASSERT_TRUE(older);
    // The older page's chart goes through loadChart and the writer, which gives a second page with
    // the same content but other bytes.
    Chart chart;
    loadChart(chart, older.value().content);
    const Result<ChartRead, PageError> own = parseHtmlPage(renderHtmlPage(chart, older.value().content.texts));

    ASSERT_TRUE(own);
    EXPECT_EQ(older.value().content.texts.song, "ﾐｫ");
    EXPECT_TRUE(older.value().textsLookLikeUtf8);
    // Plain ASCII is valid UTF-8 too, so the hint must ask for more than validity: a page whose
    // texts are ASCII bytes gives false.
    EXPECT_FALSE(own.value().textsLookLikeUtf8);
    EXPECT_EQ(own.value().content, older.value().content) << "the same chart";
}

struct ReferenceCase {
    const char* text;
    const char* decoded;
};

TEST(HtmlPageReader, DecodesCharacterReferencesAndLeavesEveryOtherAmpersand)
{
    // Of the named references, only the four that the writer produces are decoded. A number needs
    // at least one digit, a closing semicolon and a usable value: zero, the surrogate D800 and
    // 110000, just above the Unicode limit, stay as typed. So does 41 written with nine hex
    // digits, though &#X41; gives A. In the last row the decoded ampersand is not read again, so
    // &amp;amp; gives &amp; and not a bare ampersand.
    const ReferenceCase cases[] = {
        {"&amp;&lt;&gt;&quot;", "&<>\""},
        {"&#x9AD9;&#xFF77;&#X41;", "髙ｷA"},
        {"&#39;&#26354;", "'曲"},
        {"A&B && &amp", "A&B && &amp"},
        {"&nbsp;&copy;", "&nbsp;&copy;"},
        {"&#;&#x;&#xZ1;&#12", "&#;&#x;&#xZ1;&#12"},
        {"&#0;&#xD800;&#x110000;&#x000000041;", "&#0;&#xD800;&#x110000;&#x000000041;"},
        {"&&amp;amp;", "&&amp;"},
    };
    for (const ReferenceCase& c : cases)
        EXPECT_EQ(decodeCharacterReferences(c.text), c.decoded) << c.text;
}

// One way to spoil the worked example's page and the error it must give. The edit gets its own
// copy of the lines and may ignore it and return a different page.
struct RefusedPage {
    const char* name;
    std::function<std::vector<std::string>(std::vector<std::string>)> edit;  // of the worked example's lines
    PageError error;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a
    // dump of the object's bytes.
    friend void PrintTo(const RefusedPage& c, std::ostream* os) { *os << c.name; }
};

class RefusedPages : public testing::TestWithParam<RefusedPage> {};

TEST_P(RefusedPages, NameTheLineAndWhatIsWrong)
{
    const Result<ChartRead, PageError> read = parseHtmlPage(joinCrLf(GetParam().edit(workedExamplePageLines())));

    ASSERT_FALSE(read);
    // The comparison covers the line number as well as the kind of error, so an edit that moves
    // lines also changes the expected number.
    EXPECT_EQ(read.error(), PageError(GetParam().error));
}

// Puts the line before index at, so it becomes line at + 1 of the page. An index equal to the size
// appends; a larger one is undefined.
std::vector<std::string> withLine(std::vector<std::string> lines, std::size_t at, const std::string& line)
{
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return lines;
}

// The index must be less than the number of lines. What follows moves up by one, so the line after
// the removed one takes its number.
std::vector<std::string> withoutLine(std::vector<std::string> lines, std::size_t at)
{
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return lines;
}

// The page of a chart of `measures` measures, as lines.
std::vector<std::string> pageLines(int measures)
{
    Chart chart;
    chart.MaxMeasure = static_cast<std::int16_t>(measures);
    return splitCrLfLines(renderHtmlPage(chart, {"S", "C", "P"}));
}

// The first row of a measure without notes. It differs from kEmptyRow by the frame cells on both
// sides, which the reader requires on step 1.
const std::string kEmptyFirstStep = "<TR>" + kFrame + "<TD colspan=4>&nbsp;</TD>" + kFrame + "</TR>";

// Line `line` is not `element` (of the measure and step `at`): it holds `shown`, or nothing
// when the page ends there.
PageError expected(int line, PageElement element, MeasureStep at = {}, std::string shown = {}, bool pageEnds = false)
{
    // When the page ends early there is no text to show, so the default ShownLine stands for the
    // missing line and shown is ignored.
    const ShownLine what = pageEnds ? ShownLine{} : ShownLine{ShownLine::What::Text, std::move(shown)};
    return {errors::PageLineExpected{element, at, what}, {.line = line}};
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RefusedPages,
    testing::Values(RefusedPage{"Empty", [](auto) { return std::vector<std::string>{}; }, errors::NotAChartPage{}},
                    RefusedPage{"AChartFile",
                                [](auto) {
                                    return std::vector<std::string>{"S", "C", "P", " 2 ", std::string(16, '0')};
                                },
                                errors::NotAChartPage{}},
                    RefusedPage{"InfoBlockWithoutItsLabels",
                                [](auto l) {
                                    l[14] = "\x8B\xC8\x81\x46S<BR>C<BR>P<BR><BR>";
                                    return l;
                                },
                                PageError{errors::InfoBlockMalformed{}, {.line = 15}}},
                    RefusedPage{"NoTable", [](auto l) { return std::vector<std::string>(l.begin(), l.begin() + 15); },
                                expected(16, PageElement::TableStart, {}, {}, true)},
                    RefusedPage{"MeasureCutShort", [](auto l) { return withoutLine(l, 20); },
                                PageError{errors::MeasureCutShort{1, 15, false}, {.line = 33}}},
                    RefusedPage{"StepRowOfNoKind",
                                [](auto l) {
                                    // Still a table row, but of a class that no step has, so it is
                                    // refused as a bad step row. Index 17 is step 1, which makes
                                    // index 19 step 3.
                                    l[19] = "<TR><TD class=\"purple\" colspan=4>&nbsp;</TD></TR>";
                                    return l;
                                },
                                PageError{errors::NotAStepRow{{1, 3}}, {.line = 20}}},
                    RefusedPage{"FirstStepWithoutItsFrame",
                                [](auto l) {
                                    // A valid row for steps 2 to 16, but step 1 must carry the
                                    // frame.
                                    l[17] = kEmptyRow;
                                    return l;
                                },
                                PageError{errors::NotAStepRow{{1, 1}}, {.line = 18}}},
                    RefusedPage{"SomethingBetweenMeasures", [](auto l) { return withLine(l, 33, "<TR><TD>an advert</TD></TR>"); },
                                expected(34, PageElement::SpacerRowOrColumnEnd, {2, 0}, "<TR><TD>an advert</TD></TR>")},
                    RefusedPage{"ColumnBreakMissing", [](auto) { return withoutLine(pageLines(5), 85); },
                                expected(86, PageElement::ColumnBreak, {4, 0}, kSpacerRow)},
                    RefusedPage{"ColumnBreakWhereTheBandEnds",
                                [](auto) {
                                    auto l = pageLines(40);
                                    // 16 lines of head, 40 measures of 17 lines and 10 column ends
                                    // of 2 lines make 716 lines, so index 715 is the band break.
                                    // The expected text shows that a long line is cut to its first
                                    // 60 characters and three dots.
                                    l[16 + 40 * 17 + 10 * 2 - 1] = kColumnBreak;
                                    return l;
                                },
                                expected(716, PageElement::BandBreak, {40, 0},
                                         "    </TABLE></TD><TD valign=top class=\"black\"><TABLE width=6...")},
                    RefusedPage{"MoreThan301Measures",
                                [](auto) {
                                    auto l = pageLines(301);
                                    std::vector<std::string> measure = {kSpacerRow, kEmptyFirstStep};
                                    measure.insert(measure.end(), 15, kEmptyRow);
                                    l.insert(l.end() - 3, measure.begin(), measure.end());
                                    return l;
                                },
                                PageError{errors::PageTooManyMeasures{301}, {.line = 5284}}},
                    RefusedPage{"NotShiftJis",
                                [](auto l) {
                                    // A byte pair without a character in the encoding; the error
                                    // names the title's line.
                                    l[11] = "--></STYLE><TITLE>\x85\x40 / C / P</TITLE></HEAD>";
                                    return l;
                                },
                                PageError{errors::NotShiftJis{false}, {.line = 12}}},
                    RefusedPage{"NoClosingLine", [](auto l) { return withoutLine(l, 51); },
                                expected(52, PageElement::FirstStepRowOrClosingLine, {3, 0},
                                         "<BR>Made with QuorltoHTML Ver1.04(c) the QuorltoHTML contrib...")},
                    RefusedPage{"PageEndsInAMeasure", [](auto l) { return std::vector<std::string>(l.begin(), l.begin() + 25); },
                                PageError{errors::MeasureCutShort{1, 8, true}, {.line = 26}}},
                    RefusedPage{"PageEndsInsideAStepRow",
                                [](auto l) {
                                    l.resize(25);
                                    // Index 24 is step 8 of measure 1. The row stops inside a tag
                                    // and nothing follows, which is told apart from a page that
                                    // ends after a whole row.
                                    l[24] = "<TR><TD col";
                                    return l;
                                },
                                PageError{errors::MeasureEndsInsideStep{{1, 8}}, {.line = 25}}},
                    RefusedPage{"SomethingInsteadOfAStep",
                                [](auto l) {
                                    // Not a table row at all, so the error says that a step row
                                    // was expected, unlike the purple row above.
                                    l[24] = "<P>lost</P>";
                                    return l;
                                },
                                expected(25, PageElement::StepRow, {1, 8}, "<P>lost</P>")},
                    RefusedPage{"NoFooter",
                                [](auto l) {
                                    l.pop_back();
                                    return l;
                                },
                                expected(53, PageElement::FooterLine, {}, {}, true)},
                    RefusedPage{"SomethingAfterTheFooter",
                                [](auto l) {
                                    l.push_back("<script>track()</script>");
                                    return l;
                                },
                                PageError{errors::NothingAfterFooter{{ShownLine::What::Text, "<script>track()</script>"}}, {.line = 54}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
