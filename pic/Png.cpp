/*
 * Builds a PNG file in memory as a signature and three chunks: header, pixels and end. The rows
 * are filtered first, then packed as one zlib stream, since filtering is what makes repeated rows
 * compress well.
 */
#include "Png.h"

#include <array>
#include <string_view>

#include "Deflate.h"

namespace quorl::pic {
namespace {

void put32BigEndian(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t crc32(std::string_view bytes)
{
    // Entry n is the remainder of byte value n under the reflected CRC-32 polynomial, built once
    // on the first call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putChunk(std::string& png, const char* type, const std::string& data)
{
    // The length counts the data alone, 13 for the header, while the checksum also covers the
    // type.
    put32BigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    put32BigEndian(png, crc32(typed));
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    // Each row filtered by the row above ("Up"), so that rows that repeat become runs of zeros.
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // The row's filter type: 0 for none, as the first row has no row above, or 2 for Up.
        rows += static_cast<char>(y == 0 ? 0 : 2);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
            const std::uint32_t above = y == 0 ? 0 : pixels[static_cast<std::size_t>((y - 1) * width + x)];
            for (const int shift : {16, 8, 0, 24}) {  // R G B A
                const auto value = static_cast<unsigned char>((pixel >> shift) & 0xFF);
                const auto up = static_cast<unsigned char>((above >> shift) & 0xFF);
                // The difference wraps modulo 256: 0x10 below 0x20 is stored as 0xF0, and adding
                // 0x20 back gives 0x10.
                rows += static_cast<char>(static_cast<unsigned char>(value - up));
            }
        }
    }
    std::string header;
    put32BigEndian(header, static_cast<std::uint32_t>(width));
    put32BigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStream(rows));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace quorl::pic
