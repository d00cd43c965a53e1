#include "base/Cp932.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "SystemCp932.h"
#include "base/Utf8.h"

namespace quorl {
namespace {

TEST(Cp932, EncodesTheLabelsOfThePage)
{
    EXPECT_EQ(cp932::encode("曲："), "\x8B\xC8\x81\x46");
    EXPECT_EQ(cp932::encode("キャラ："), "\x83\x4C\x83\x83\x83\x89\x81\x46");
    EXPECT_EQ(cp932::encode("パート："), "\x83\x70\x81\x5B\x83\x67\x81\x46");
    EXPECT_EQ(cp932::encode("ｱ"), "\xB1");
}

// Windows' own bytes for characters of its extensions: 髙 (IBM extension), ① (NEC row 13),
// and ∵, which three pairs read as and the one of JIS X 0208 writes.
TEST(Cp932, WritesWhatWindowsWritesForItsExtensions)
{
    EXPECT_EQ(cp932::encode("髙"), "\xFB\xFC");
    EXPECT_EQ(cp932::encode("①"), "\x87\x40");
    EXPECT_EQ(cp932::encode("∵"), "\x81\xE6");
    EXPECT_EQ(cp932::encode("纊"), "\xFA\x5C") << "an IBM extension, not its NEC-selected twin ED 40";
    EXPECT_EQ(cp932::decode("\xED\x40"), "纊");
    EXPECT_EQ(cp932::decode("\x88\x9F"), "亜");
}

TEST(Cp932, ReportsTheFirstCharacterItCannotHoldAndWhere)
{
    cp932::Unencodable failure{};
    EXPECT_EQ(cp932::encode("ab¥c🎵", &failure), std::nullopt);
    EXPECT_EQ(failure.codePoint, U'¥');
    EXPECT_EQ(failure.offset, 2u);
}

TEST(Cp932, ReplacesWhatItCannotHold)
{
    const auto reference = [](char32_t c) { return "[" + std::to_string(static_cast<unsigned>(c)) + "]"; };
    EXPECT_EQ(cp932::encode("a🎵曲¥", reference), "a[127925]\x8B\xC8[165]");
    // Bytes that are not UTF-8 at all count as one U+FFFD each.
    EXPECT_EQ(cp932::encode(std::string_view("x\xFF\xC3y"), reference), "x[65533][65533]y");
}

TEST(Cp932, DecodesAndRefusesBytesThatAreNotCp932)
{
    EXPECT_EQ(cp932::decode("\x8B\xC8\x81\x46 \xB1"), "曲： ｱ");
    EXPECT_EQ(cp932::decode("plain"), "plain");
    EXPECT_EQ(cp932::decode("\x80"), std::nullopt);
    EXPECT_EQ(cp932::decode("\x85\x40"), std::nullopt);
    EXPECT_EQ(cp932::decode("\x81\x7F"), std::nullopt) << "7F is never a trail byte";
    EXPECT_EQ(cp932::decode("ok\x8B"), std::nullopt) << "a lead byte cut off at the end";
}

// Windows reads five single bytes that are no characters of CP932 as code points of its own
// (80 as U+0080, A0 and FD to FF as U+F8F0 to U+F8F3; Wine only the first). The program refuses
// them on every system, as glibc's converter does: no chart file holds them, and a file that
// does is more likely no chart file at all.
bool isWindowsOnlyByte(unsigned char byte)
{
    return byte == 0x80 || byte == 0xA0 || byte >= 0xFD;
}

bool isWindowsOnlyCodePoint(char32_t codePoint)
{
    return codePoint == 0x80 || (codePoint >= 0xF8F0 && codePoint <= 0xF8F3);
}

std::string hex(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", static_cast<unsigned char>(c));
        text += two;
    }
    return text;
}

// The program's tables against the system's converter on this platform: every single byte,
// every pair of a lead byte and any second byte, and every code point of the Basic
// Multilingual Plane read and write alike. The same test on Linux (iconv) and Windows (code
// page 932) shows that both platforms convert as one.
TEST(Cp932, ReadsEveryByteAndPairAsTheSystemDoes)
{
    int differences = 0;
    for (int first = 0x01; first <= 0xFF; ++first) {
        const char one = static_cast<char>(first);
        const std::optional<char32_t> alone = cp932::decodeCharacter(std::string_view(&one, 1));
        if (isWindowsOnlyByte(static_cast<unsigned char>(first))) {
            EXPECT_EQ(alone, std::nullopt) << "byte " << hex(std::string_view(&one, 1));
        } else if (alone != test_support::system932::decode(std::string_view(&one, 1))) {
            ADD_FAILURE() << "byte " << hex(std::string_view(&one, 1));
            ++differences;
        }
        for (int second = 0x00; second <= 0xFF && differences < 20; ++second) {
            const char pair[] = {one, static_cast<char>(second)};
            const std::string_view bytes(pair, 2);
            const std::optional<char32_t> ours = cp932::decodeCharacter(bytes);
            const std::optional<char32_t> system = test_support::system932::decode(bytes);
            if (ours != system) {
                ADD_FAILURE() << "pair " << hex(bytes) << ": ours " << (ours ? std::to_string(*ours) : "invalid") << ", the system's "
                              << (system ? std::to_string(*system) : "invalid");
                ++differences;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp932, WritesEveryCodePointAsTheSystemDoes)
{
    int differences = 0;
    int encodable = 0;
    for (char32_t codePoint = 1; codePoint <= 0xFFFF && differences < 20; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        const std::optional<std::string> ours = cp932::encode(utf8::encode(codePoint));
        const std::optional<std::string> system = test_support::system932::encode(codePoint);
        encodable += ours.has_value();
        if (isWindowsOnlyCodePoint(codePoint)) {
            EXPECT_EQ(ours, std::nullopt) << "U+" << std::hex << static_cast<unsigned>(codePoint);
            continue;
        }
        if (ours != system) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint) << std::dec << ": ours " << (ours ? hex(*ours) : "none")
                          << ", the system's " << (system ? hex(*system) : "none");
            ++differences;
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(encodable, 127 + 9269) << "ASCII and the characters beyond it that CP932 writes";
}

}  // namespace
}  // namespace quorl
