/*
 * Checks what the window draws for a given chart: the tile of each row, the place of the two
 * markers and, from a grab of the window, the actual pixel colours. Most cases compare pixmap
 * cache keys, which tell which tile a row holds. The grab covers what keys cannot, namely that the
 * tiles and markers appear at the right place on screen.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "EditorFixture.h"
#include "chart/PageLayout.h"
#include "pic/TileArt.h"

namespace quorl::test_support {
namespace {

using PageDisplay = EditorWindow;

struct MarkerCase {
    int cursorRow;
    int top;
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << "row " << c.cursorRow; }
};

class MarkerPlace : public EditorWindow, public testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerPlace, FramesTheCursorRow)
{
    setState(0, 2, GetParam().cursorRow);

    EXPECT_EQ(marker(0)->pos(), QPoint(0, GetParam().top));
    EXPECT_EQ(marker(1)->pos(), QPoint(164, GetParam().top));
    EXPECT_EQ(row(GetParam().cursorRow)->y(), GetParam().top);
}

// Rows are 15 pixels apart within a measure, with 6 more between the two measures: row 15 is at 28
// + 15 * 15 = 253, and row 16 at 253 + 15 + 6 = 274.
INSTANTIATE_TEST_SUITE_P(Rows, MarkerPlace,
                         testing::Values(MarkerCase{0, 28}, MarkerCase{1, 43}, MarkerCase{15, 253}, MarkerCase{16, 274},
                                         MarkerCase{31, 499}));

TEST_F(PageDisplay, ShowsTheTwoMeasuresOfThePageWhetherOrNotTheyBelongToTheChart)
{
    for (int step = 0; step < kStepsPerMeasure; ++step) {
        // The second measure mirrors the first, so swapped measures would show: step 1 holds 1 in
        // measure 6 and 3 in measure 7.
        form->chart().NoteGrid.set(6, step, static_cast<StepValue>(step % 5));
        form->chart().NoteGrid.set(7, step, static_cast<StepValue>(4 - step % 5));
    }
    // MaxMeasure is 2 while the page starts at 6, so both measures lie beyond the chart's end.
    setState(6, 2, 0);

    for (int r = 0; r < kPageRows; ++r) {
        const StepValue value = chart().NoteGrid.at(6 + r / 16, r % 16);
        EXPECT_EQ(row(r)->picture().cacheKey(), form->pictures().picBase[static_cast<std::size_t>(value)].cacheKey()) << "row " << r;
    }
}

TEST_F(PageDisplay, ShowsTheUnknownTileForAValueWithoutATile)
{
    form->chart().NoteGrid.set(0, 2, 7);
    // The grid was written directly, without a key or a click, so the page is redrawn by hand.
    form->PutQuorl();

    EXPECT_EQ(row(2)->picture().cacheKey(), form->pictures().unknownTile.cacheKey());
    for (const QPixmap& tile : form->pictures().picBase)
        EXPECT_NE(tile.toImage(), form->pictures().unknownTile.toImage());
}

TEST_F(PageDisplay, TheWindowShowsEachRowsTileInItsLaneAndTheMarkersBesideTheCursor)
{
    type('z');
    type('x');
    type('0');
    type('c');
    type('v');
    QTest::mouseClick(row(20), Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
    press(Qt::Key_Down);  // cursor on row 6
    const QImage shot = form->grab().toImage();

    const auto laneCentre = [&](int r, int lane) {
        const LaneColumns columns = laneColumns(lane);
        // The 14 turns a column within the row into one of the window, and the mask drops alpha to
        // match laneColour. Reading pixels this way needs one image pixel per window unit.
        return shot.pixel(14 + (columns.first + columns.last) / 2, quorl::layout::rowTop(r) + 7) & 0xFFFFFF;
    };
    EXPECT_EQ(laneCentre(0, 1), pic::laneColour(1));
    EXPECT_EQ(laneCentre(1, 2), pic::laneColour(2));
    EXPECT_EQ(laneCentre(3, 3), pic::laneColour(3));
    EXPECT_EQ(laneCentre(4, 4), pic::laneColour(4));
    EXPECT_EQ(laneCentre(20, 3), pic::laneColour(3));
    for (int lane = 1; lane <= 4; ++lane) {
        EXPECT_NE(laneCentre(2, lane), pic::laneColour(lane)) << "row 2 is empty";
        // Row 0 does hold lane 1, so lane 2 is checked in its stead.
        EXPECT_NE(laneCentre(0, lane == 1 ? 2 : lane), pic::laneColour(lane == 1 ? 2 : lane)) << "row 0 holds lane 1 only";
    }

    const QRgb orange = qRgb(255, 128, 0) & 0xFFFFFF;
    EXPECT_EQ(shot.pixel(7, quorl::layout::rowTop(6) + 7) & 0xFFFFFF, orange);
    EXPECT_EQ(shot.pixel(171, quorl::layout::rowTop(6) + 7) & 0xFFFFFF, orange);
    // Row 5 is where the cursor stood before Down, so this also shows that the old marker is gone.
    EXPECT_NE(shot.pixel(7, quorl::layout::rowTop(5) + 7) & 0xFFFFFF, orange);
    EXPECT_NE(shot.pixel(171, quorl::layout::rowTop(7) + 7) & 0xFFFFFF, orange);
}

}  // namespace
}  // namespace quorl::test_support
