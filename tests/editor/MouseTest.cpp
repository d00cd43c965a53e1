/*
 * Sends mouse presses to the page's row boxes and checks which step of the chart they set or
 * clear. The horizontal position picks the lane and the box picks the step, while the cursor, the
 * markers and the counters must stay as they were. A press on the lane a step already holds clears
 * it, so the outcome depends on the step's earlier value as well as on the position.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "EditorFixture.h"
#include "chart/PageLayout.h"

namespace quorl::test_support {
namespace {

using Mouse = EditorWindow;

struct ClickCase {
    const char* name;
    StepValue before;
    Qt::MouseButton button;
    float x;
    StepValue after;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class ClickOnARow : public EditorWindow, public testing::WithParamInterface<ClickCase> {};

// Sends a press at a fractional position, as a scaled display delivers it.
void pressAt(ImageBox* box, Qt::MouseButton button, QPointF at)
{
    // Built by hand because QTest::mouseClick takes whole pixels only. No release follows, so the
    // step has to change on the press itself.
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

TEST_P(ClickOnARow, SetsOrClearsTheStep)
{
    const ClickCase& c = GetParam();
    form->chart().NoteGrid.set(0, 6, c.before);
    // The cursor stands on row 12, away from the clicked row 6, so a step written at the cursor by
    // mistake would be noticed.
    setState(0, 2, 12);

    pressAt(row(6), c.button, QPointF(c.x, 7));

    EXPECT_EQ(chart().NoteGrid.at(0, 6), c.after);
    EXPECT_EQ(row(6)->picture().cacheKey(), form->pictures().tileOf(c.after).cacheKey());
    EXPECT_EQ(chart().CursorRow, 12) << "a click does not move the cursor";
    EXPECT_EQ(marker(0)->y(), quorl::layout::rowTop(12));
}

// What the window hands the rule: the button, and the position as the event gives it,
// fractions included (every lane boundary is in the lanes' own table).
INSTANTIATE_TEST_SUITE_P(Clicks, ClickOnARow,
                         testing::Values(ClickCase{"LeftAt38AndAHalf", 0, Qt::LeftButton, 38.5f, 0},
                                         ClickCase{"LeftAt75AndAHalf", 0, Qt::LeftButton, 75.5f, 3},
                                         ClickCase{"LeftAt112", 0, Qt::LeftButton, 112, 3},
                                         ClickCase{"LeftOnTheLaneItHoldsClearsIt", 2, Qt::LeftButton, 50, 0},
                                         ClickCase{"RightClearsWhereverItLands", 4, Qt::RightButton, 10, 0},
                                         ClickCase{"MiddleActsAsLeft", 0, Qt::MiddleButton, 140, 4},
                                         ClickCase{"BackButtonActsAsLeft", 0, Qt::BackButton, 60, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mouse, TwoClicksOnALaneSetAndClearTheStep)
{
    // Position 50 lies in lane 2. The first click sets 2, and the second finds the same lane held
    // and clears it; the release in each click must not toggle the step again.
    QTest::mouseClick(row(3), Qt::LeftButton, Qt::NoModifier, QPoint(50, 7));
    EXPECT_EQ(chart().NoteGrid.at(0, 3), 2);
    EXPECT_EQ(row(3)->picture().cacheKey(), form->pictures().picBase[2].cacheKey());
    QTest::mouseClick(row(3), Qt::LeftButton, Qt::NoModifier, QPoint(50, 7));
    EXPECT_EQ(chart().NoteGrid.at(0, 3), 0);
    EXPECT_EQ(row(3)->picture().cacheKey(), form->pictures().picBase[0].cacheKey());
}

TEST_F(Mouse, ARowOfTheSecondMeasureEditsThatMeasureAndLeavesTheLabels)
{
    // The page starts at measure 4, so row 20 is measure 4 + 20 / 16 = 5, step 20 % 16 = 4.
    setState(4, 8, 0);

    QTest::mouseClick(row(20), Qt::LeftButton, Qt::NoModifier, QPoint(130, 3));

    // Comparing the whole grid also shows that no other step was touched.
    StepGrid expected;
    expected.set(5, 4, 4);
    EXPECT_EQ(chart().NoteGrid, expected);
    EXPECT_EQ(label("lblNow"), "5");
    EXPECT_EQ(label("lblMax"), "9");
}

}  // namespace
}  // namespace quorl::test_support
