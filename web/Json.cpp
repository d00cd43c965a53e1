/*
 * Turns a tree of Json values into text by appending to a single string. text() makes that string
 * and write() walks the tree depth first, calling itself for array elements and member values,
 * while writeString() quotes both string values and member names. bytes() does its encoding
 * earlier, when the value is built, and stores an ordinary string.
 */
#include "Json.h"

#include <algorithm>
#include <cstdint>

namespace quorl::web {

namespace {

void writeString(std::string_view value, std::string& out)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out += '"';
    for (const char c : value) {
        // Where char is signed, a UTF-8 byte of 0x80 or more is negative and would be taken for a
        // control character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

Json Json::bytes(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < taken ? static_cast<unsigned char>(bytes[at + i]) : 0U);
        // One byte 0x41 gives group 0x410000 and "QQ==": `taken` bytes fill `taken` + 1 digits,
        // and padding fills the rest.
        for (std::size_t i = 0; i < 4; ++i)
            encoded += i <= taken ? kDigits[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return Json(std::move(encoded));
}

std::string Json::text() const
{
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const
{
    if (const bool* value = std::get_if<bool>(&value_)) {
        out += *value ? "true" : "false";
    } else if (const int* number = std::get_if<int>(&value_)) {
        out += std::to_string(*number);
    } else if (const std::string* string = std::get_if<std::string>(&value_)) {
        writeString(*string, out);
    } else if (const Array* values = std::get_if<Array>(&value_)) {
        out += '[';
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (i > 0)
                out += ',';
            (*values)[i].write(out);
        }
        out += ']';
    } else {
        // Object is the one alternative left; a type added to the variant needs its own branch
        // above, or std::get throws here.
        const Object& members = std::get<Object>(value_);
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += ',';
            writeString(members[i].first, out);
            out += ':';
            members[i].second.write(out);
        }
        out += '}';
    }
}

}  // namespace quorl::web
