#include "Cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace quorl::cp932 {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// One iconv conversion. A system without it (a missing gconv module) leaves the converter
// closed: every conversion then gives nothing, and converterStatus() says why.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)), openError_(handle_ == kClosed ? errno : 0) {}
    ~Converter()
    {
        if (handle_ != kClosed)
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool isOpen() const { return handle_ != kClosed; }
    int openError() const { return openError_; }

    // The whole of `input` converted, or nothing when any of it cannot be.
    std::optional<std::string> convert(std::string_view input)
    {
        if (!isOpen())
            return std::nullopt;
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 2 + 8, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::size_t done = 0;
        while (inLeft > 0) {
            char* out = output.data() + done;
            std::size_t outLeft = output.size() - done;
            const std::size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
            done = output.size() - outLeft;
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno != E2BIG)
                return std::nullopt;
            output.resize(output.size() * 2);
        }
        output.resize(done);
        return output;
    }

private:
    static inline const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);

    iconv_t handle_;
    int openError_;
};

// Opening a converter costs more than converting a line of text, so each thread keeps one
// of each direction open.
Converter& toCp932()
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter& fromCp932()
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;  // bytes taken from the input
};

// The code point at the start of `utf8` (not empty); a byte that does not begin a valid,
// shortest-form sequence is taken alone as U+FFFD.
DecodedCharacter decodeUtf8(std::string_view utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacementCharacter, 1};
    }
    if (utf8.size() < length)
        return {kReplacementCharacter, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {kReplacementCharacter, 1};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kReplacementCharacter, 1};
    return {codePoint, length};
}

// Encodes character by character. A character counts as encodable only when its bytes
// decode back to it: the system converter maps some characters one way only (U+00A5 to
// 0x5C, for one), and a file must give back what was written.
template <class OnUnencodable>
bool encodeInto(std::string& out, std::string_view utf8, OnUnencodable onUnencodable, const Acceptance& accept = {})
{
    if (isAscii(utf8)) {
        out += utf8;
        return true;
    }
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const DecodedCharacter c = decodeUtf8(utf8.substr(offset));
        const std::string_view source = utf8.substr(offset, c.length);
        if (c.codePoint < 0x80) {
            out += source;
        } else {
            const std::optional<std::string> bytes = toCp932().convert(source);
            const bool roundTrips = bytes && fromCp932().convert(*bytes) == std::string(source);
            if (roundTrips && (!accept || accept(*bytes)))
                out += *bytes;
            else if (!onUnencodable(Unencodable{c.codePoint, offset}))
                return false;
        }
        offset += c.length;
    }
    return true;
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, Unencodable* failure)
{
    std::string out;
    out.reserve(utf8.size());
    const bool complete = encodeInto(out, utf8, [&](Unencodable u) {
        if (failure)
            *failure = u;
        return false;
    });
    if (!complete)
        return std::nullopt;
    return out;
}

std::string encode(std::string_view utf8, const Replacement& replace, const Acceptance& accept)
{
    std::string out;
    out.reserve(utf8.size());
    encodeInto(
        out, utf8,
        [&](Unencodable u) {
            out += replace(u.codePoint);
            return true;
        },
        accept);
    return out;
}

std::optional<std::string> decode(std::string_view bytes)
{
    if (isAscii(bytes))
        return std::string(bytes);
    return fromCp932().convert(bytes);
}

Status converterStatus()
{
    for (const Converter* converter : {&toCp932(), &fromCp932()}) {
        if (!converter->isOpen())
            return Error{std::string("this system cannot convert text to or from Shift_JIS (CP932): ") + std::strerror(converter->openError())};
    }
    return Done{};
}

bool isAscii(std::string_view text)
{
    // Eight bytes at a time, without a branch per byte: pages and chart files are mostly
    // ASCII, and every line of them passes through here.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (; at + sizeof seen <= text.size(); at += sizeof seen) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        seen |= eight;
    }
    for (; at < text.size(); ++at)
        seen |= static_cast<unsigned char>(text[at]);
    return (seen & kHighBits) == 0;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string encodeUtf8(char32_t codePoint)
{
    std::string utf8;
    if (codePoint < 0x80) {
        utf8 += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (codePoint >> 18));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

std::string describeCharacter(char32_t codePoint)
{
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "U+%04X", static_cast<unsigned>(codePoint));
    std::string text(hex.data());
    // Control characters would garble a message; show the code alone for them.
    const bool printable = codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0);
    if (printable)
        text += " \"" + encodeUtf8(codePoint) + "\"";
    return text;
}

}  // namespace quorl::cp932
