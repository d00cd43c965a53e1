#include "TileArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace quorl::pic {
namespace {

constexpr std::uint32_t kRowBackground = 0x2A2A2E;
constexpr std::uint32_t kLaneDivider = 0x3C3C42;
constexpr std::uint32_t kRowEdge = 0x222226;
constexpr std::array<std::uint32_t, 4> kLaneColours = {0xFFFF00, 0xFF0000, 0x0000FF, 0x00FF00};

Raster filled(int width, int height, std::uint32_t rgb)
{
    return Raster{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), rgb)};
}

std::uint32_t darker(std::uint32_t rgb)
{
    const auto channel = [&](int shift) { return ((rgb >> shift) & 0xFF) * 3 / 5; };
    return (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// The dark row every tile starts from: a faint divider at the first column of lanes 2 to 4
// and a darker line at the row's foot, so that rows read apart.
Raster emptyRow()
{
    Raster row = filled(kTileWidth, kTileHeight, kRowBackground);
    for (int lane = 2; lane <= 4; ++lane)
        for (int y = 0; y < kTileHeight; ++y)
            row.set(laneColumns(lane).first, y, kLaneDivider);
    for (int x = 0; x < kTileWidth; ++x)
        row.set(x, kTileHeight - 1, kRowEdge);
    return row;
}

}  // namespace

std::uint32_t laneColour(int lane)
{
    if (lane < 1 || lane > 4)
        throw std::out_of_range("lanes are 1 to 4");
    return kLaneColours[static_cast<std::size_t>(lane - 1)];
}

Raster stepTile(int value)
{
    Raster tile = emptyRow();
    if (value < 1 || value > 4)
        return tile;
    // The note fills its lane's columns from edge to edge, one pixel clear of the row's top
    // and foot, with a darker rim.
    const LaneColumns columns = laneColumns(value);
    const std::uint32_t colour = laneColour(value);
    for (int y = 1; y < kTileHeight - 1; ++y) {
        for (int x = columns.first; x <= columns.last; ++x) {
            const bool rim = y == 1 || y == kTileHeight - 2 || x == columns.first || x == columns.last;
            tile.set(x, y, rim ? darker(colour) : colour);
        }
    }
    return tile;
}

Raster unknownStepTile()
{
    // Magenta stripes across all four lanes: plainly not a note of any lane.
    Raster tile = emptyRow();
    for (int y = 1; y < kTileHeight - 1; ++y)
        for (int x = 0; x < kTileWidth; ++x)
            if ((x + y) % 8 < 3)
                tile.set(x, y, 0xC000C0);
    return tile;
}

Raster measureBar()
{
    // A dark rule with lighter edges, so that it reads on a light window background and
    // against the dark rows it touches.
    Raster bar = filled(kBarWidth, kBarHeight, 0x404048);
    for (int x = 0; x < kBarWidth; ++x) {
        bar.set(x, 0, 0x9090A0);
        bar.set(x, kBarHeight - 1, 0x9090A0);
    }
    return bar;
}

namespace {

// The icon, on a 128 × 128 canvas: the dark row background with rounded corners, and a note
// in each lane, stepping down the lanes as on the page.
struct IconShape {
    double x, y, width, height, radius;
    std::uint32_t rgb;
};

std::vector<IconShape> iconShapes()
{
    std::vector<IconShape> shapes = {{0, 0, 128, 128, 16, kRowBackground}};
    for (int lane = 1; lane <= 4; ++lane)
        shapes.push_back({16.0 + 24 * (lane - 1), 18.0 + 24 * (lane - 1), 24, 20, 3, laneColour(lane)});
    return shapes;
}

bool insideShape(const IconShape& s, double x, double y)
{
    if (x < s.x || y < s.y || x >= s.x + s.width || y >= s.y + s.height)
        return false;
    // Outside the rounded corners: farther than the radius from the corner circles' centres.
    const double cx = std::clamp(x, s.x + s.radius, s.x + s.width - s.radius);
    const double cy = std::clamp(y, s.y + s.radius, s.y + s.height - s.radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= s.radius * s.radius;
}

// Little-endian, as BMP and ICO files hold their numbers.
void put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

// Each pixel sampled 4 × 4 times, so that edges and corners are smooth at the small sizes too.
std::vector<std::uint32_t> iconPixels(int size)
{
    const std::vector<IconShape> shapes = iconShapes();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) * 128.0 / size;
                    const double y = (py + (sy + 0.5) / kSamples) * 128.0 / size;
                    // The topmost shape under the sample gives its colour.
                    const auto top =
                        std::find_if(shapes.rbegin(), shapes.rend(), [&](const auto& shape) { return insideShape(shape, x, y); });
                    if (top != shapes.rend()) {
                        red += (top->rgb >> 16) & 0xFF, green += (top->rgb >> 8) & 0xFF, blue += top->rgb & 0xFF;
                        alpha += 1;
                    }
                }
            }
            if (alpha == 0)
                continue;
            const auto channel = [&](double sum) { return static_cast<std::uint32_t>(std::lround(sum / alpha)); };
            const auto opacity = static_cast<std::uint32_t>(std::lround(alpha * 255 / (kSamples * kSamples)));
            pixels[static_cast<std::size_t>(py * size + px)] =
                (opacity << 24) | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
        }
    }
    return pixels;
}

std::string iconSvg()
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n";
    for (const IconShape& s : iconShapes()) {
        char rect[200];
        std::snprintf(rect, sizeof rect, "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#%06X\"/>\n", s.x, s.y,
                      s.width, s.height, s.radius, s.rgb);
        svg += rect;
    }
    svg += "</svg>\n";
    return svg;
}

std::string iconIco()
{
    const std::vector<int> sizes = {16, 24, 32, 48, 64, 256};
    std::vector<std::string> images;
    for (const int size : sizes) {
        // A 32-bit BMP without its file header, twice as tall as the picture (colour, then the
        // mask, which the alpha makes unused), bottom row first.
        std::string dib;
        put32(dib, 40);
        put32(dib, static_cast<std::uint32_t>(size));
        put32(dib, static_cast<std::uint32_t>(size * 2));
        put16(dib, 1);
        put16(dib, 32);
        for (int i = 0; i < 6; ++i)
            put32(dib, 0);
        const std::vector<std::uint32_t> pixels = iconPixels(size);
        for (int y = size - 1; y >= 0; --y)
            for (int x = 0; x < size; ++x)
                put32(dib, pixels[static_cast<std::size_t>(y * size + x)]);
        const int maskRow = (size + 31) / 32 * 4;
        dib.append(static_cast<std::size_t>(maskRow * size), '\0');
        images.push_back(std::move(dib));
    }
    std::string ico;
    put16(ico, 0);
    put16(ico, 1);  // an icon
    put16(ico, static_cast<std::uint32_t>(sizes.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ico += static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);  // 0 stands for 256
        ico += static_cast<char>(sizes[i] == 256 ? 0 : sizes[i]);
        ico += '\0';
        ico += '\0';
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, static_cast<std::uint32_t>(images[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string& image : images)
        ico += image;
    return ico;
}

std::vector<std::uint32_t> firstPagePixels()
{
    constexpr std::uint32_t kOpaque = 0xFF000000;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout::kColumnWidth * layout::kClientHeight), 0);
    const auto put = [&](const Raster& picture, int left, int top) {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                pixels[static_cast<std::size_t>((top + y) * layout::kColumnWidth + left + x)] = kOpaque | picture.at(x, y);
    };
    for (const int top : layout::kBarTops)
        put(measureBar(), 0, top);
    for (int row = 0; row < kPageRows; ++row)
        put(stepTile(0), layout::kRowLeft, layout::rowTop(row));
    const Raster marker = filled(layout::kMarkerWidth, layout::kRowHeight, layout::kMarkerColour);
    for (const int left : layout::kMarkerLefts)
        put(marker, left, layout::rowTop(0));
    return pixels;
}

std::string encodeBmp(const Raster& raster)
{
    const int rowBytes = (raster.width * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * raster.height);
    const std::uint32_t headerBytes = 14 + 40;
    std::string bmp = "BM";
    put32(bmp, headerBytes + imageBytes);
    put32(bmp, 0);
    put32(bmp, headerBytes);
    put32(bmp, 40);
    put32(bmp, static_cast<std::uint32_t>(raster.width));
    put32(bmp, static_cast<std::uint32_t>(raster.height));
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);  // no compression
    put32(bmp, imageBytes);
    put32(bmp, 3780);  // 96 dots per inch
    put32(bmp, 3780);
    put32(bmp, 0);
    put32(bmp, 0);
    for (int y = raster.height - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t rgb = raster.at(x, y);
            bmp += static_cast<char>(rgb & 0xFF);
            bmp += static_cast<char>((rgb >> 8) & 0xFF);
            bmp += static_cast<char>((rgb >> 16) & 0xFF);
        }
        bmp.append(static_cast<std::size_t>(rowBytes - raster.width * 3), '\0');
    }
    return bmp;
}

}  // namespace quorl::pic
