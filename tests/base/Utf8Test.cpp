/*
 * Checks the UTF-8 helpers at their edges: a byte beyond ASCII at every offset, malformed
 * sequences, and characters of one to four bytes.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace quorl {
namespace {

TEST(Utf8, FindsAByteBeyondAsciiWhereverItStands)
{
    const std::string ascii(19, '~');
    EXPECT_TRUE(utf8::isAscii(ascii));
    EXPECT_TRUE(utf8::isAscii(""));
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string text = ascii;
        text[at] = '\x80';
        EXPECT_FALSE(utf8::isAscii(text)) << "at " << at;
        // The view starts at the bad byte, so that byte comes first in lengths from 19 down to 1.
        EXPECT_FALSE(utf8::isAscii(std::string_view(text).substr(at))) << "from " << at;
    }
}

TEST(Utf8, TellsValidTextFromBytesThatAreNot)
{
    // The last three bytes are a real U+FFFD, valid text even though decoders also use it to mark
    // errors.
    EXPECT_TRUE(utf8::isValid("曲 ｷｬﾗ 🎵 \xEF\xBF\xBD"));
    EXPECT_FALSE(utf8::isValid("\x8B\xC8\x81\x46")) << "曲： in CP932";
    EXPECT_FALSE(utf8::isValid("\xC0\xAF")) << "an overlong /";
    EXPECT_FALSE(utf8::isValid("\xED\xA0\x80")) << "a surrogate";
    EXPECT_FALSE(utf8::isValid("ok\xE6\x9B")) << "cut off at the end";
}

TEST(Utf8, CountsCharactersAndEncodesCodePoints)
{
    EXPECT_EQ(utf8::characterCount("a曲🎵"), 3u);
    EXPECT_EQ(utf8::encode(U'🎵'), "🎵");
    EXPECT_EQ(utf8::encode(U'¥'), "¥");
    EXPECT_EQ(utf8::decodeFirst("髙橋").codePoint, U'髙');
    EXPECT_EQ(utf8::decodeFirst("髙橋").length, 3u);
}

}  // namespace
}  // namespace quorl
