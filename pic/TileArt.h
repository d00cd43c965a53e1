#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/Lanes.h"
#include "chart/PageLayout.h"

// The pictures of the page, drawn in code: the generator writes them as the files in pic/,
// and the editor falls back on them when a file is missing or unusable. Free of Qt.
namespace quorl::pic {

// Each picture fills the box the page gives it.
inline constexpr int kTileWidth = layout::kRowWidth;
inline constexpr int kTileHeight = layout::kRowHeight;
inline constexpr int kBarWidth = layout::kColumnWidth;
inline constexpr int kBarHeight = layout::kBarHeight;

// An image as rows of 0xRRGGBB pixels, top row first.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void set(int x, int y, std::uint32_t rgb) { pixels[static_cast<std::size_t>(y * width + x)] = rgb; }
};

// The colour of lane 1 to 4, as on the HTML page: yellow, red, blue, green.
std::uint32_t laneColour(int lane);

// Step tile 0 (empty) to 4 (a note in that lane).
Raster stepTile(int value);

// The tile of a step value that has no picture of its own (5 to 9 from a chart file).
Raster unknownStepTile();

// The measure bar above, between and below the two measures of the page.
Raster measureBar();

// The program's icon as an SVG document: a note in each lane, stepping down the lanes
// as on the page, in the lanes' colours.
std::string iconSvg();

// The same icon as a Windows .ico file, at the sizes Windows shows (16 to 256 pixels).
std::string iconIco();

// The same icon at `size` × `size` pixels as 0xAARRGGBB, top row first (the web
// application's icons are PNG files of it).
std::vector<std::uint32_t> iconPixels(int size);

// The page as the editor first shows it, kColumnWidth × kClientHeight pixels as 0xAARRGGBB,
// top row first: the two measures of an empty chart with the cursor on the first row, drawn
// from these pictures where the page's layout places them, clear where it places nothing.
// The web page shows it as a PNG file until its core has started and draws the same pixels.
std::vector<std::uint32_t> firstPagePixels();

// A 24-bit uncompressed BMP file of `raster`.
std::string encodeBmp(const Raster& raster);

}  // namespace quorl::pic
