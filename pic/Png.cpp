#include "Png.h"

#include <array>
#include <string_view>

namespace quorl::pic {
namespace {

void put32BigEndian(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t crc32(std::string_view bytes)
{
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

std::uint32_t adler32(std::string_view bytes)
{
    std::uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putChunk(std::string& png, const char* type, const std::string& data)
{
    put32BigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    put32BigEndian(png, crc32(typed));
}

// Bits as deflate packs them: the first bit in the lowest place of each byte.
class BitWriter {
public:
    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            current_ |= static_cast<unsigned char>(((value >> i) & 1) << filled_);
            if (++filled_ == 8)
                flush();
        }
    }
    // A Huffman code, which deflate packs from its highest bit down.
    void code(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bits((value >> i) & 1, 1);
    }
    std::string finish()
    {
        if (filled_ > 0)
            flush();
        return std::move(out_);
    }

private:
    void flush()
    {
        out_ += static_cast<char>(current_);
        current_ = 0;
        filled_ = 0;
    }

    std::string out_;
    unsigned char current_ = 0;
    int filled_ = 0;
};

// Symbol `symbol` of deflate's fixed literal/length code.
void putSymbol(BitWriter& out, int symbol)
{
    if (symbol < 144)
        out.code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.code(0x190 + (symbol - 144), 9);
    else if (symbol < 280)
        out.code(symbol - 256, 7);
    else
        out.code(0xC0 + (symbol - 280), 8);
}

// A copy of `length` (3 to 258) bytes from one byte back.
void putRepeat(BitWriter& out, int length)
{
    static constexpr std::array<int, 29> kBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int code = 28;
    while (kBase[static_cast<std::size_t>(code)] > length)
        --code;
    putSymbol(out, 257 + code);
    out.bits(static_cast<std::uint32_t>(length - kBase[static_cast<std::size_t>(code)]), kExtra[static_cast<std::size_t>(code)]);
    out.code(0, 5);  // distance 1
}

// The zlib stream of `data`: one block of fixed codes, each run of a repeated byte a copy.
std::string deflate(std::string_view data)
{
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(1, 2);  // fixed Huffman codes
    for (std::size_t at = 0; at < data.size();) {
        std::size_t run = 0;
        while (at > 0 && at + run < data.size() && run < 258 && data[at + run] == data[at - 1])
            ++run;
        if (run >= 3) {
            putRepeat(out, static_cast<int>(run));
            at += run;
        } else {
            putSymbol(out, static_cast<unsigned char>(data[at]));
            ++at;
        }
    }
    putSymbol(out, 256);  // end of block
    std::string stream = "\x78\x01";
    stream += out.finish();
    put32BigEndian(stream, adler32(data));
    return stream;
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    // Each row filtered by the row above ("Up"), so that flat areas become runs of zeros.
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += static_cast<char>(y == 0 ? 0 : 2);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
            const std::uint32_t above = y == 0 ? 0 : pixels[static_cast<std::size_t>((y - 1) * width + x)];
            for (const int shift : {16, 8, 0, 24}) {  // R G B A
                const auto value = static_cast<unsigned char>((pixel >> shift) & 0xFF);
                const auto up = static_cast<unsigned char>((above >> shift) & 0xFF);
                rows += static_cast<char>(static_cast<unsigned char>(value - up));
            }
        }
    }
    std::string header;
    put32BigEndian(header, static_cast<std::uint32_t>(width));
    put32BigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", deflate(rows));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace quorl::pic
