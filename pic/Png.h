#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG files, for the web application's icons and first page, packed by zlib (Deflate.h).
namespace quorl::pic {

// A PNG file of a `width` × `height` picture of 0xAARRGGBB pixels, top row first.
std::string encodePng(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace quorl::pic
