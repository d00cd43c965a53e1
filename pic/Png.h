#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG files, for the icons of the web application: a small deflate of its own (fixed Huffman
// codes, runs of repeated bytes), enough for pictures of a few flat colours, and no library.
namespace quorl::pic {

// A PNG file of a `width` × `height` picture of 0xAARRGGBB pixels, top row first.
std::string encodePng(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace quorl::pic
