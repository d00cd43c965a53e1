// The window on the screen it is given: CTest runs these on a screen with room for the window
// and on one without, made by the offscreen platform's screen settings. The small one is
// 960 × 480: what a 960 × 540 screen (a 1920 × 1080 laptop at 200 %) leaves below a title bar
// and a panel, which the offscreen platform does not draw.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "EditorFixture.h"

namespace quorl::test_support {
namespace {

class ScreenFit : public EditorWindow {
protected:
    QRect available() const { return form->screen()->availableGeometry(); }
    QScrollArea* scrollArea() const { return control<QScrollArea>("clientScrollArea"); }
};

TEST_F(ScreenFit, AScreenWithRoomShowsTheWindowAsItAlwaysWas)
{
    if (available().height() < 600)
        GTEST_SKIP() << "this screen is the small one";

    EXPECT_EQ(form->size(), QSize(444, 529));
    EXPECT_EQ(form->minimumSize(), QSize(444, 529));
    EXPECT_EQ(form->maximumSize(), QSize(444, 529));
    EXPECT_FALSE(scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scrollArea()->horizontalScrollBar()->isVisible());
}

// The last row of the page can still be reached, by the keys or by scrolling, and clicked.
TEST_F(ScreenFit, ASmallScreenScrollsThePageIntoReach)
{
    if (available().height() >= 600)
        GTEST_SKIP() << "this screen is the large one";

    EXPECT_LE(form->frameGeometry().height(), available().height()) << "the window is taller than the screen";
    EXPECT_TRUE(available().contains(form->frameGeometry().topLeft()));
    EXPECT_TRUE(scrollArea()->verticalScrollBar()->isVisible());

    pressTimes(Qt::Key_Down, 31);  // the cursor to the last row, which comes into sight
    const QRect shown(scrollArea()->viewport()->mapToGlobal(QPoint(0, 0)), scrollArea()->viewport()->size());
    const QRect lastRow(row(31)->mapToGlobal(QPoint(0, 0)), row(31)->size());
    EXPECT_TRUE(shown.contains(lastRow)) << "the last row is out of sight";

    QTest::mouseClick(row(31), Qt::LeftButton, Qt::NoModifier, QPoint(50, 7));
    EXPECT_EQ(chart().NoteGrid.at(1, 15), 2);

    // And back up to the controls beside the first rows.
    pressTimes(Qt::Key_Up, 31);
    const QRect shownAgain(scrollArea()->viewport()->mapToGlobal(QPoint(0, 0)), scrollArea()->viewport()->size());
    EXPECT_TRUE(shownAgain.contains(QRect(button("cmdHTML")->mapToGlobal(QPoint(0, 0)), button("cmdHTML")->size())));
}

}  // namespace
}  // namespace quorl::test_support
