// The page as the screen draws it, at the desktop's scale: CTest runs these at 1 and at the
// fractional and whole scales people use (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "EditorFixture.h"

namespace quorl::test_support {
namespace {

class PageDrawing : public EditorWindow {
protected:
    // The window as the screen shows it, in device pixels.
    QImage shot() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    double scale() const { return form->devicePixelRatio(); }
};

// Between the top bar and the bottom bar, every device pixel row across the page belongs to
// a row box, a bar or a marker: none shows the window's background through a seam.
TEST_F(PageDrawing, LeavesNoSeamBetweenRowsBarsAndMarkers)
{
    const QImage image = shot();
    const QRgb background = form->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    const int top = static_cast<int>(std::ceil(23 * scale()));       // the top bar's top
    const int bottom = static_cast<int>(std::floor(520 * scale()));  // the bottom bar's foot
    std::vector<int> seams;
    for (int y = top; y < bottom; ++y) {
        // Across a row box, from its first lane to its last.
        for (const int x : {15, 60, 100, 162}) {
            const int deviceX = static_cast<int>(x * scale());
            if ((image.pixel(deviceX, y) & 0xFFFFFF) == background) {
                seams.push_back(y);
                break;
            }
        }
    }
    EXPECT_TRUE(seams.empty()) << seams.size() << " device pixel rows show the window's background, the first at y = "
                               << (seams.empty() ? 0 : seams.front()) << " (scale " << scale() << ")";
}

// What the page shows, device pixel for device pixel, is its pictures at their places: drawn
// here in one pass from the geometry of the page (row r at 28 + 15 r + 6 (r / 16)).
TEST_F(PageDrawing, ShowsThePicturesAtTheirPlacesAtScaleOne)
{
    if (scale() != 1)
        GTEST_SKIP() << "the comparison is made at scale 1";
    type('z');
    type('x');
    press(Qt::Key_Down);
    QImage expected(180, 529, QImage::Format_RGB32);
    expected.fill(form->palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        for (const int barTop : {23, 268, 514})
            painter.drawPixmap(0, barTop, form->pictures().bar);
        for (int r = 0; r < kPageRows; ++r)
            painter.drawPixmap(14, 28 + 15 * r + 6 * (r / 16), form->pictures().tileOf(chart().pageRowStep(r)));
        const int markerTop = 28 + 15 * 3;
        painter.fillRect(0, markerTop, 14, 15, QColor(255, 128, 0));
        painter.fillRect(164, markerTop, 14, 15, QColor(255, 128, 0));
    }

    EXPECT_EQ(shot().copy(0, 0, 180, 529), expected);
}

}  // namespace
}  // namespace quorl::test_support
