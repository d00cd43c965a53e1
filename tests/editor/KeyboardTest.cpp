/*
 * Presses keys in an editor window and checks the chart, the row pictures, the markers and the
 * counter labels together, so a change that reaches one but not the others is caught. The prepared
 * cases put a step straight into the grid, place the page and the cursor with setState, send the
 * key and then read the results back. Measures count from 0 in the chart and from 1 in the labels,
 * so a NowMeasure of 2 reads "3".
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "chart/PageLayout.h"

namespace quorl::test_support {
namespace {

using Keyboard = EditorWindow;

struct StepKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    StepValue value;
    friend void PrintTo(const StepKeyCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only GetParam(). TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class StepKey : public EditorWindow, public testing::WithParamInterface<StepKeyCase> {};

TEST_P(StepKey, WritesItsValueAtTheCursorAndMovesDown)
{
    form->chart().NoteGrid.set(0, 3, 7);  // overwritten whatever it held
    // The arguments are the page's first measure, MaxMeasure and the cursor row: 0, 2 and 3 make
    // the key write to measure 0, step 3.
    setState(0, 2, 3);

    press(GetParam().key, GetParam().modifiers);

    EXPECT_EQ(chart().NoteGrid.at(0, 3), GetParam().value);
    EXPECT_EQ(chart().CursorRow, 4);
    EXPECT_EQ(marker(0)->y(), quorl::layout::rowTop(4));
    // Equal cache keys mean the row holds the very tile from the window's pictures, not merely one
    // that looks like it.
    EXPECT_EQ(row(3)->picture().cacheKey(), form->pictures().tileOf(GetParam().value).cacheKey());
    EXPECT_EQ(label("lblNow"), "1");
    EXPECT_EQ(label("lblMax"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StepKey,
    testing::Values(StepKeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, 0}, StepKeyCase{"Numpad0", Qt::Key_0, Qt::KeypadModifier, 0},
                    StepKeyCase{"B", Qt::Key_B, Qt::NoModifier, 0}, StepKeyCase{"Digit1", Qt::Key_1, Qt::NoModifier, 1},
                    StepKeyCase{"Numpad1", Qt::Key_1, Qt::KeypadModifier, 1}, StepKeyCase{"Z", Qt::Key_Z, Qt::NoModifier, 1},
                    StepKeyCase{"Digit2", Qt::Key_2, Qt::NoModifier, 2}, StepKeyCase{"Numpad2", Qt::Key_2, Qt::KeypadModifier, 2},
                    StepKeyCase{"X", Qt::Key_X, Qt::NoModifier, 2}, StepKeyCase{"Digit3", Qt::Key_3, Qt::NoModifier, 3},
                    StepKeyCase{"Numpad3", Qt::Key_3, Qt::KeypadModifier, 3}, StepKeyCase{"C", Qt::Key_C, Qt::NoModifier, 3},
                    StepKeyCase{"Digit4", Qt::Key_4, Qt::NoModifier, 4}, StepKeyCase{"Numpad4", Qt::Key_4, Qt::KeypadModifier, 4},
                    StepKeyCase{"V", Qt::Key_V, Qt::NoModifier, 4}, StepKeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, 3},
                    StepKeyCase{"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 1}, StepKeyCase{"AltX", Qt::Key_X, Qt::AltModifier, 2},
                    StepKeyCase{"CtrlShiftV", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, AShiftedDigitKeyActsAsItsDigit)
{
#ifdef _WIN32
    // What Windows sends for Shift+1: the symbol, and the digit key's virtual-key code.
    QKeyEvent shiftOne(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 2, 0x31, 0, QStringLiteral("!"));
#else
    // What an X11 keyboard sends for Shift+1: the symbol, and the digit key's scan code.
    QKeyEvent shiftOne(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 1, QStringLiteral("!"));
#endif
    // sendEvent delivers the event before it returns and does not take ownership, so an event on
    // the stack is enough and the chart can be checked at once.
    QCoreApplication::sendEvent(form->windowHandle(), &shiftOne);

    EXPECT_EQ(chart().NoteGrid.at(0, 0), 1);
    EXPECT_EQ(chart().CursorRow, 1);
}

class OtherKey : public EditorWindow, public testing::WithParamInterface<Qt::Key> {};

TEST_P(OtherKey, ChangesNothing)
{
    // The cursor will stand on this filled step, so a key that wrongly cleared or overwrote it
    // would show.
    form->chart().NoteGrid.set(2, 5, 3);
    setState(2, 6, 5);
    // A copy, not a reference, since it has to keep the state from before the key.
    const Chart before = chart();

    press(GetParam());

    EXPECT_EQ(chart(), before);
    EXPECT_EQ(row(5)->picture().cacheKey(), form->pictures().picBase[3].cacheKey());
    EXPECT_EQ(marker(0)->y(), quorl::layout::rowTop(5));
    EXPECT_EQ(label("lblNow"), "3");
    EXPECT_EQ(label("lblMax"), "7");
}

INSTANTIATE_TEST_SUITE_P(Keys, OtherKey,
                         testing::Values(Qt::Key_5, Qt::Key_9, Qt::Key_A, Qt::Key_N, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_Space,
                                         Qt::Key_F1, Qt::Key_Escape));

TEST_F(Keyboard, ThirtyTwoStepsFillThePageAndGrowTheChartByTwoMeasures)
{
    // Even rows get 2 and odd rows 1, so the first step (2) and the last (1) can be told apart
    // below.
    for (int i = 0; i < 32; ++i)
        type(i % 2 ? 'z' : 'x');

    EXPECT_EQ(chart().NoteGrid.at(1, 15), 1) << "the 32nd step goes to step 15 of measure 1";
    EXPECT_EQ(chart().NoteGrid.at(0, 0), 2);
    EXPECT_EQ(chart().CursorRow, 0);
    EXPECT_EQ(chart().MaxMeasure, 4);
    EXPECT_EQ(chart().NowMeasure, 2);
    EXPECT_EQ(label("lblMax"), "5");
    EXPECT_EQ(label("lblNow"), "3");
    for (int r = 0; r < kPageRows; ++r)
        EXPECT_EQ(row(r)->picture().cacheKey(), form->pictures().picBase[0].cacheKey()) << "measures 2 and 3 are empty, row " << r;
    EXPECT_EQ(marker(1)->y(), 28);
}

// A move that changes both counters: the window shows both, and the markers follow the
// cursor. (Every move and its counters are in the rule tables.)
TEST_F(Keyboard, AMoveSetsTheCountersAndTheMarkers)
{
    form->chart().NoteGrid.set(6, 0, 2);  // beyond the chart's end, shown once the page is there
    // Down from row 31 turns the page from measure 4 to 6 and raises MaxMeasure from 6 to 8. Row 0
    // was empty on the old page, so tile 2 there proves that the page was redrawn.
    setState(4, 6, 31);

    press(Qt::Key_Down);

    EXPECT_EQ(label("lblNow"), "7");
    EXPECT_EQ(label("lblMax"), "9");
    EXPECT_EQ(marker(0)->y(), quorl::layout::rowTop(0));
    EXPECT_EQ(marker(1)->y(), quorl::layout::rowTop(0));
    EXPECT_EQ(row(0)->picture().cacheKey(), form->pictures().picBase[2].cacheKey());
}

}  // namespace
}  // namespace quorl::test_support
