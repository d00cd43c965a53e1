#include "base/Cp932.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(Cp932, EncodesTheLabelsOfThePage)
{
    EXPECT_EQ(cp932::encode("曲："), "\x8B\xC8\x81\x46");
    EXPECT_EQ(cp932::encode("キャラ："), "\x83\x4C\x83\x83\x83\x89\x81\x46");
    EXPECT_EQ(cp932::encode("パート："), "\x83\x70\x81\x5B\x83\x67\x81\x46");
    EXPECT_EQ(cp932::encode("ｱ"), "\xB1");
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
    EXPECT_EQ(cp932::decode("ok\x8B"), std::nullopt) << "a lead byte cut off at the end";
}

TEST(Cp932, FindsAByteBeyondAsciiWhereverItStands)
{
    const std::string ascii(19, '~');
    EXPECT_TRUE(cp932::isAscii(ascii));
    EXPECT_TRUE(cp932::isAscii(""));
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string text = ascii;
        text[at] = '\x80';
        EXPECT_FALSE(cp932::isAscii(text)) << "at " << at;
        EXPECT_FALSE(cp932::isAscii(std::string_view(text).substr(at))) << "from " << at;
    }
}

TEST(Cp932, CountsCharactersAndDescribesThem)
{
    EXPECT_EQ(cp932::characterCount("a曲🎵"), 3u);
    EXPECT_EQ(cp932::describeCharacter(U'🎵'), "U+1F3B5 \"🎵\"");
    EXPECT_EQ(cp932::describeCharacter(U'\t'), "U+0009");
}

}  // namespace
}  // namespace quorl
