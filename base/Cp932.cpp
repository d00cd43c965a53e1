#include "Cp932.h"

#include <array>
#include <cstdint>
#include <memory>

#include "base/Utf8.h"

namespace quorl::cp932 {
namespace {

#include "Cp932Table.inc"

constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;

// The row of kDoubleByte for each byte, or -1 when it is not a lead byte.
constexpr std::array<int, 256> leadRows()
{
    std::array<int, 256> rows{};
    rows.fill(-1);
    for (std::size_t row = 0; row < std::size(kLeadBytes); ++row)
        rows[kLeadBytes[row]] = static_cast<int>(row);
    return rows;
}
constexpr std::array<int, 256> kLeadRow = leadRows();

// For every code point of the Basic Multilingual Plane, what CP932 writes for it: a single
// byte, a pair (lead byte in the high half), or 0 when it cannot be written. Where several
// pairs read as one character, the first one in table order, unless kEncodedPair says which.
const std::array<std::uint16_t, 0x10000>& encoderTable()
{
    static const auto table = [] {
        auto encoded = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        encoded->fill(0);
        for (int byte = 0x80; byte < 0x100; ++byte) {
            if (const std::uint16_t codePoint = kSingleByte[byte]; codePoint != 0)
                (*encoded)[codePoint] = static_cast<std::uint16_t>(byte);
        }
        for (std::size_t row = 0; row < std::size(kLeadBytes); ++row) {
            for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                const std::uint16_t codePoint = kDoubleByte[row][trail - kFirstTrail];
                if (codePoint != 0 && (*encoded)[codePoint] == 0)
                    (*encoded)[codePoint] = static_cast<std::uint16_t>((kLeadBytes[row] << 8) | trail);
            }
        }
        for (const auto& [codePoint, pair] : kEncodedPair)
            (*encoded)[codePoint] = pair;
        return encoded;
    }();
    return *table;
}

// Appends the CP932 bytes of `codePoint` (not ASCII); false when CP932 cannot hold it.
bool appendEncoded(std::string& out, char32_t codePoint)
{
    if (codePoint > 0xFFFF)
        return false;
    const std::uint16_t encoded = encoderTable()[codePoint];
    if (encoded == 0)
        return false;
    if (encoded > 0xFF)
        out += static_cast<char>(encoded >> 8);
    out += static_cast<char>(encoded & 0xFF);
    return true;
}

// Encodes character by character, telling `onUnencodable` of every character that CP932
// cannot hold or `accept` refuses; it says whether to go on.
template <class OnUnencodable>
bool encodeInto(std::string& out, std::string_view utf8, OnUnencodable onUnencodable, const Acceptance& accept = {})
{
    if (utf8::isAscii(utf8)) {
        out += utf8;
        return true;
    }
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const utf8::Decoded c = utf8::decodeFirst(utf8.substr(offset));
        if (c.codePoint < 0x80) {
            out += static_cast<char>(c.codePoint);
        } else {
            const std::size_t before = out.size();
            const bool encoded = appendEncoded(out, c.codePoint);
            const bool accepted = encoded && (!accept || accept(std::string_view(out).substr(before)));
            if (!accepted) {
                out.resize(before);
                if (!onUnencodable(Unencodable{c.codePoint, offset}))
                    return false;
            }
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
    if (utf8::isAscii(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        const std::size_t length = kLeadRow[byte] >= 0 ? 2 : 1;
        const std::optional<char32_t> codePoint = decodeCharacter(bytes.substr(at, length));
        if (!codePoint)
            return std::nullopt;
        out += utf8::encode(*codePoint);
        at += length;
    }
    return out;
}

std::optional<char32_t> decodeCharacter(std::string_view bytes)
{
    if (bytes.empty() || bytes.size() > 2)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const int row = kLeadRow[first];
    if (bytes.size() == 1) {
        if (first < 0x80)
            return first;
        if (row >= 0 || kSingleByte[first] == 0)
            return std::nullopt;
        return kSingleByte[first];
    }
    const auto trail = static_cast<unsigned char>(bytes[1]);
    if (row < 0 || trail < kFirstTrail || trail > kLastTrail)
        return std::nullopt;
    const std::uint16_t codePoint = kDoubleByte[row][trail - kFirstTrail];
    if (codePoint == 0)
        return std::nullopt;
    return codePoint;
}

}  // namespace quorl::cp932
