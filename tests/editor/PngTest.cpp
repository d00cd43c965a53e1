// The PNG files of the web application's icons and first page, read back by Qt's own PNG reader.
#include <gtest/gtest.h>

#include <QImage>

#include <random>

#include "pic/Png.h"
#include "pic/TileArt.h"

namespace quorl::test_support {
namespace {

QImage read(const std::string& png)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

// Runs of a repeated byte (a flat area) and bytes that change at every step (noise), with
// every level of alpha.
TEST(Png, ReadsBackEveryPixelAsWritten)
{
    constexpr int kWidth = 37, kHeight = 23;
    std::mt19937 random(7);
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<std::size_t>(y * kWidth + x)] = y < 10 ? 0xFF3366CCu : static_cast<std::uint32_t>(random());

    const QImage image = read(pic::encodePng(kWidth, kHeight, pixels)).convertToFormat(QImage::Format_ARGB32);

    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(image.pixel(x, y), pixels[static_cast<std::size_t>(y * kWidth + x)]) << x << ", " << y;
}

TEST(Png, DrawsTheIconAtTheSizesWebApplicationsAskFor)
{
    for (const int size : {192, 512}) {
        const std::string png = pic::encodePng(size, size, pic::iconPixels(size));
        const QImage icon = read(png);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_LT(png.size(), 64u * 1024) << "flat colours pack small";
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "a transparent corner";
    }
}

// The page before the core starts is inlined into the web page, which every first visit
// downloads: a few flat colours must pack to a few kilobytes (a deflate of runs alone took 51).
TEST(Png, PacksTheFirstPageSmallAndWhole)
{
    const std::vector<std::uint32_t> pixels = pic::firstPagePixels();
    const std::string png = pic::encodePng(layout::kColumnWidth, layout::kClientHeight, pixels);
    EXPECT_LT(png.size(), 4u * 1024);

    const QImage page = read(png).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(page.size(), QSize(layout::kColumnWidth, layout::kClientHeight));
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixel(x, y), pixels[static_cast<std::size_t>(y * page.width() + x)]) << x << ", " << y;
}

}  // namespace
}  // namespace quorl::test_support
