#include "TileArt.h"

#include <array>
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

std::string iconSvg()
{
    char background[8];
    std::snprintf(background, sizeof background, "#%06X", kRowBackground);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n"
                      "  <rect width=\"128\" height=\"128\" rx=\"16\" fill=\"" +
                      std::string(background) + "\"/>\n";
    for (int lane = 1; lane <= 4; ++lane) {
        char note[160];
        std::snprintf(note, sizeof note, "  <rect x=\"%d\" y=\"%d\" width=\"24\" height=\"20\" rx=\"3\" fill=\"#%06X\"/>\n", 16 + 24 * (lane - 1),
                      18 + 24 * (lane - 1), laneColour(lane));
        svg += note;
    }
    svg += "</svg>\n";
    return svg;
}

std::string encodeBmp(const Raster& raster)
{
    const int rowBytes = (raster.width * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * raster.height);
    const std::uint32_t headerBytes = 14 + 40;
    std::string bmp;
    const auto put16 = [&](std::uint32_t v) {
        bmp += static_cast<char>(v & 0xFF);
        bmp += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    bmp += "BM";
    put32(headerBytes + imageBytes);
    put32(0);
    put32(headerBytes);
    put32(40);
    put32(static_cast<std::uint32_t>(raster.width));
    put32(static_cast<std::uint32_t>(raster.height));
    put16(1);
    put16(24);
    put32(0);  // no compression
    put32(imageBytes);
    put32(3780);  // 96 dots per inch
    put32(3780);
    put32(0);
    put32(0);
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
