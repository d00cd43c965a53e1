// What a screen reader reads of the page, word for word in both languages: the rows by their
// place (as the errors name a place) and what they hold, the small buttons, the counters and
// what a command changed.
#include "messages/AccessibleText.h"

#include <gtest/gtest.h>

#include "messages/ErrorText.h"

namespace quorl::messages {
namespace {

// One row to name and its wording in both languages. The name ends the generated test's name, so
// it has to be unique in the suite and hold only letters, digits and underscores.
struct RowCase {
    const char* name;
    // Measure first, then step, both counted from 1: {3, 6} is read as step 6 of measure 3.
    MeasureStep place;
    int stepValue;
    std::string english;
    std::string japanese;
    // GoogleTest finds this by argument-dependent lookup. Without it a case would print as raw
    // bytes, which hold pointers that differ from run to run.
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class Row : public testing::TestWithParam<RowCase> {};

TEST_P(Row, IsNamedByItsPlaceThenWhatItHolds)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(rowName(c.place, c.stepValue, Words::english(Register::Window)), c.english);
    EXPECT_EQ(rowName(c.place, c.stepValue, Words(Register::Window, "ja")), c.japanese);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Row,
    testing::Values(RowCase{"Empty", {3, 6}, 0, "step 6 of measure 3: empty", "第 3 小節の第 6 ステップ: なし"},
                    RowCase{"Lane1", {1, 1}, 1, "step 1 of measure 1: lane 1", "第 1 小節の第 1 ステップ: レーン 1"},
                    RowCase{"Lane4", {300, 16}, 4, "step 16 of measure 300: lane 4", "第 300 小節の第 16 ステップ: レーン 4"},
                    RowCase{"AValueAChartFileCanBring", {3, 5}, 7, "step 5 of measure 3: value 7", "第 3 小節の第 5 ステップ: 値 7"},
                    RowCase{"Nine", {2, 2}, 9, "step 2 of measure 2: value 9", "第 2 小節の第 2 ステップ: 値 9"}),
    [](const auto& info) { return std::string(info.param.name); });

// One wording of a place for the whole program: a row's name begins as an error names the step.
TEST(RowPlace, IsWordedAsTheErrorsWordAPlace)
{
    for (const std::string language : {"en", "ja"}) {
        const Words words(Register::Window, language);
        // Only the beginning is compared, so the value 2 does not matter. The expected text comes
        // from stepPlace itself: rewording a place in one function and not in the other fails
        // here.
        EXPECT_TRUE(rowName({12, 9}, 2, words).starts_with(stepPlace({12, 9}, words) + ": ")) << language;
    }
}

TEST(PageWords, NameThePageAndTheSmallButtonsByWhatTheyDo)
{
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");
    EXPECT_EQ(pageName(english), "chart");
    EXPECT_EQ(pageName(japanese), "譜面");
    const std::vector<std::tuple<PageButton, std::string, std::string>> buttons = {
        {PageButton::PreviousPage, "previous page", "前の 2 小節を表示する"},
        {PageButton::NextPage, "next page", "次の 2 小節を表示する"},
        {PageButton::ShortenChart, "shorten the chart by two measures", "譜面を 2 小節短くする"},
        {PageButton::LengthenChart, "lengthen the chart by two measures", "譜面を 2 小節長くする"},
    };
    for (const auto& [button, inEnglish, inJapanese] : buttons) {
        EXPECT_EQ(pageButtonName(button, english), inEnglish);
        EXPECT_EQ(pageButtonName(button, japanese), inJapanese);
    }
}

TEST(PageWords, SayACounterWithItsCaption)
{
    // The caption brings its own colon, so only a space is added. No Words is passed: the
    // caption's language is the caller's matter.
    EXPECT_EQ(counterText("Now:", "3"), "Now: 3");
    EXPECT_EQ(counterText("Max:", "199"), "Max: 199");
}

// Who says the cursor row: a screen reader says the row the focus comes to, and not the row it
// stays on.
TEST(PageFocus, ArrivesWhereTheCursorRowTakesItAnew)
{
    const PageChanges onAnotherRow{.cursorMoved = true, .cursorOnAnotherRow = true};
    // The cursor has moved in the chart but keeps its row on the page, so cursorOnAnotherRow stays
    // false.
    const PageChanges pageTurned{.pageTurned = true, .cursorMoved = true};
    const PageChanges rowRewritten{.rewrittenRows = {7}};
    // The two flags tell whether the page had the focus before and whether it has it after. Unless
    // both are true the changes play no part, even when nothing changed at all.
    for (const PageChanges& changes : {onAnotherRow, pageTurned, rowRewritten, PageChanges{}}) {
        EXPECT_EQ(pageFocus(true, false, changes), PageFocus::Elsewhere);
        EXPECT_EQ(pageFocus(false, false, changes), PageFocus::Elsewhere);
        EXPECT_EQ(pageFocus(false, true, changes), PageFocus::Arrives) << "from a button or a text box";
    }
    // With the focus on the page before and after, cursorOnAnotherRow decides. Where the focus
    // stays, the screen reader does not read the row anew, so a changed place is left to
    // changeAnnouncement to say.
    EXPECT_EQ(pageFocus(true, true, onAnotherRow), PageFocus::Arrives);
    EXPECT_EQ(pageFocus(true, true, pageTurned), PageFocus::Stays) << "the same row now stands for another place";
    EXPECT_EQ(pageFocus(true, true, rowRewritten), PageFocus::Stays);
    EXPECT_EQ(pageFocus(true, true, PageChanges{}), PageFocus::Stays);
}

struct AnnouncementCase {
    const char* name;
    PageChanges changes;
    // Counted from 0 at the top of the page: row 1 is step 2 of measure 3, and row 31 is the last
    // step of measure 4.
    int cursorRow;
    PageFocus focus;
    std::string english;
    std::string japanese;
    friend void PrintTo(const AnnouncementCase& c, std::ostream* os) { *os << c.name; }
};

class Announcement : public testing::TestWithParam<AnnouncementCase> {};

// On a page of measures 3 and 4 whose row 0 holds lane 1 and row 5 lane 2, after a page whose
// last row holds lane 3.
TEST_P(Announcement, SaysWhatChangedThenTheCursorRowWhereTheFocusDoesNot)
{
    const AnnouncementCase& c = GetParam();
    Chart chart;
    // The chart counts measures from 0 and the counters from 1, so 2 here goes with "Now: 3" and a
    // page that starts at measure 3.
    chart.NowMeasure = 2;
    chart.MaxMeasure = 4;
    chart.CursorRow = static_cast<std::int16_t>(c.cursorRow);
    chart.setPageRowStep(0, 1);
    chart.setPageRowStep(5, 2);
    // Measure 1 and step 15, counted from 0, are the place that rewrittenBeforeTheTurn names {2,
    // 16}. It lies before the page, so no page row reaches it and it is set in the grid directly.
    chart.NoteGrid.set(1, 15, 3);
    const ShownCounter now{"Now:", "3"};
    const ShownCounter max{"Max:", "5"};
    EXPECT_EQ(changeAnnouncement(c.changes, chart, now, max, c.focus, Words::english(Register::Window)), c.english);
    EXPECT_EQ(changeAnnouncement(c.changes, chart, now, max, c.focus, Words(Register::Window, "ja")), c.japanese);
}

std::vector<int> allRows()
{
    std::vector<int> rows;
    for (int row = 0; row < kPageRows; ++row)
        rows.push_back(row);
    return rows;
}

// GCC 12 at -O3 (MinGW's) takes the vectors of these temporaries for uninitialised, a false
// alarm: clang and the sanitizers find nothing there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The focus decides who says the cursor row. A click that rewrites row 5 while the cursor is on
// row 1 gives both rows when the focus stays, but only row 5 when it arrives, since the screen
// reader then reads row 1 itself. A rewritten row that is also the cursor row is said once. A step
// written before a page turn comes ahead of the counters, and the cursor row comes last. When
// every row is rewritten, nothing is said.
std::vector<AnnouncementCase> announcementCases()
{
    const PageFocus arrives = PageFocus::Arrives;
    const PageFocus stays = PageFocus::Stays;
    return {
        {"OnlyTheCursorMoved", {.cursorMoved = true, .cursorOnAnotherRow = true}, 1, arrives, "", ""},
        {"AStepKeySaysTheWrittenRowAloneForTheFocusSaysTheNext",
         {.cursorMoved = true, .cursorOnAnotherRow = true, .rewrittenRows = {0}},
         1,
         arrives,
         "step 1 of measure 3: lane 1",
         "第 3 小節の第 1 ステップ: レーン 1"},
        {"AStepKeyOnTheLastRowOfTheGridWhereTheCursorStays",
         {.cursorMoved = true, .rewrittenRows = {5}},
         5,
         stays,
         "step 6 of measure 3: lane 2",
         "第 3 小節の第 6 ステップ: レーン 2"},
        {"AClickOnAnotherRowSaysTheCursorRowAfterIt",
         {.rewrittenRows = {5}},
         1,
         stays,
         "step 6 of measure 3: lane 2, step 2 of measure 3: empty",
         "第 3 小節の第 6 ステップ: レーン 2、第 3 小節の第 2 ステップ: なし"},
        {"AClickFromATextBoxLeavesTheCursorRowToTheFocus",
         {.rewrittenRows = {5}},
         1,
         arrives,
         "step 6 of measure 3: lane 2",
         "第 3 小節の第 6 ステップ: レーン 2"},
        {"ThePageTurnedUnderTheFocusAndTheChartGrew",
         {.pageTurned = true, .lengthChanged = true, .cursorMoved = true},
         1,
         stays,
         "Now: 3, Max: 5, step 2 of measure 3: empty",
         "Now: 3、Max: 5、第 3 小節の第 2 ステップ: なし"},
        {"AStepKeyOnThePagesLastRowSaysTheStepItWroteBeforeTheTurn",
         {.pageTurned = true, .cursorMoved = true, .cursorOnAnotherRow = true, .rewrittenBeforeTheTurn = {{2, 16}}},
         0,
         arrives,
         "step 16 of measure 2: lane 3, Now: 3",
         "第 2 小節の第 16 ステップ: レーン 3、Now: 3"},
        {"ThePageTurnedToItsLastRow",
         {.pageTurned = true, .cursorMoved = true, .cursorOnAnotherRow = true},
         31,
         arrives,
         "Now: 3",
         "Now: 3"},
        {"APageButtonHandsTheFocusBack", {.lengthChanged = true}, 1, arrives, "Max: 5", "Max: 5"},
        {"TheChartGrewWhileATextBoxHadTheFocus", {.lengthChanged = true}, 1, PageFocus::Elsewhere, "Max: 5", "Max: 5"},
        {"AChartWasOpened", {.cursorMoved = true, .rewrittenRows = allRows()}, 0, stays, "", ""},
        {"Nothing", {}, 0, stays, "", ""},
    };
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

INSTANTIATE_TEST_SUITE_P(Changes, Announcement, testing::ValuesIn(announcementCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Tab along the page: each stop by its place in Tab order, and where Tab leaves for the
// buttons and text boxes.
TEST(PageStop, IsNamedByItsPlaceAndSaysWhereTheControlsFollow)
{
    const Words english = Words::english(Register::Window);
    const Words japanese(Register::Window, "ja");
    EXPECT_EQ(pageStopName(2, 37, false, english), "stop 2 of 37 on the chart");
    EXPECT_EQ(pageStopName(2, 37, false, japanese), "譜面表示の 37 か所中 2 か所目");
    // The flag brings the added words, not the last stop: at 35 of 37, two stops of the page still
    // come after the buttons and text boxes.
    EXPECT_EQ(pageStopName(35, 37, true, english), "stop 35 of 37 on the chart, then the buttons and text boxes");
    EXPECT_EQ(pageStopName(35, 37, true, japanese), "譜面表示の 37 か所中 35 か所目、次はボタンとテキストボックス");
}

}  // namespace
}  // namespace quorl::messages
