// The desktop's texts as a user's software centre shows them: the Japanese of the AppStream
// metainfo with its white space collapsed, as AppStream collapses it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/JapaneseStyle.h"

namespace quorl {
namespace {

std::string readText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The paragraphs of language `language`, each with its runs of white space made one space.
std::vector<std::string> paragraphs(const std::string& metainfo, const std::string& language)
{
    std::vector<std::string> found;
    const std::regex paragraph("<p xml:lang=\"" + language + "\">([^<]*)</p>");
    for (auto match = std::sregex_iterator(metainfo.begin(), metainfo.end(), paragraph); match != std::sregex_iterator(); ++match) {
        std::string text = std::regex_replace(match->str(1), std::regex("[ \t\r\n]+"), " ");
        found.push_back(text);
    }
    return found;
}

TEST(Metainfo, JapaneseReadsWithoutSpacesBetweenItsWords)
{
    const std::string metainfo = readText(QUORL_METAINFO);
    const std::vector<std::string> japanese = paragraphs(metainfo, "ja");

    ASSERT_EQ(japanese.size(), 2u) << "the Japanese description";
    for (const std::string& text : japanese) {
        EXPECT_EQ(test_support::styleFault(text), "") << text;
        EXPECT_EQ(text.find("、 "), std::string::npos) << text;
        EXPECT_EQ(text.find("。 "), std::string::npos) << text;
    }
}

TEST(Metainfo, AStrayLineBreakIsCaught)
{
    EXPECT_NE(test_support::styleFault(paragraphs("<p xml:lang=\"ja\">並びで、\n      各ステップは</p>", "ja").at(0)), "");
}

}  // namespace
}  // namespace quorl
