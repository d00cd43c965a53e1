#include "base/CharacterReferences.h"

#include <gtest/gtest.h>

#include "base/Utf8.h"

namespace quorl {
namespace {

constexpr NamedReference kTwoNames[] = {{"&amp;", '&'}, {"&lt;", '<'}};

struct ReferenceCase {
    const char* text;
    const char* decoded;
};

// One set of rules for every reader: each names the references it accepts, and the numeric
// ones stand for a character or for nothing.
TEST(CharacterReferences, DecodesCharactersAndLeavesEverythingElseAsWritten)
{
    const ReferenceCase cases[] = {
        {"&amp;&lt;", "&<"},
        {"&gt;&quot;&apos;&nbsp;", "&gt;&quot;&apos;&nbsp;"},  // names the reader does not accept
        {"&#x9AD9;&#xff77;&#X41;&#26354;&#39;", "髙ｷA曲'"},
        {"&#x10FFFF;&#x1F3B5;", "\U0010FFFF🎵"},
        {"&#x00000041;&#00000065;", "AA"},                                         // eight digits
        {"&#x000000041;&#0000000065;", "&#x000000041;&#0000000065;"},              // nine are none
        {"&#0;&#x0;&#00;", "&#0;&#x0;&#00;"},                                      // U+0000 is no character of a text
        {"&#xD800;&#xDFFF;&#55296;&#57343;", "&#xD800;&#xDFFF;&#55296;&#57343;"},  // surrogates
        {"&#xD7FF;&#xE000;", "\uD7FF\uE000"},                                      // their neighbours are characters
        {"&#x110000;&#1114112;", "&#x110000;&#1114112;"},                          // past Unicode
        {"&#;&#x;&#xZ1;&#12&#x41", "&#;&#x;&#xZ1;&#12&#x41"},
        {"A&B && &amp", "A&B && &amp"},
        {"&&amp;amp;", "&&amp;"},
    };
    for (const ReferenceCase& c : cases) {
        const std::string decoded = decodeReferences(c.text, kTwoNames);
        EXPECT_EQ(decoded, c.decoded) << c.text;
        EXPECT_TRUE(utf8::isValid(decoded)) << c.text;
    }
}

}  // namespace
}  // namespace quorl
