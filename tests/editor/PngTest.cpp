// The PNG files of the web application's icons, read back by Qt's own PNG reader.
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
        const std::string png = pic::iconPng(size);
        const QImage icon = read(png);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_LT(png.size(), 64u * 1024) << "flat colours pack small";
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "a transparent corner";
    }
}

}  // namespace
}  // namespace quorl::test_support
