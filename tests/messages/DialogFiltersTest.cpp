// The dialogs' filter lists read into their choices, which every front end's dialog offers.
#include "messages/DialogFilters.h"

#include <gtest/gtest.h>

namespace quorl::messages {
namespace {

TEST(FilterChoices, AreTheDescriptionsWithTheirPatterns)
{
    EXPECT_EQ(filterChoices(kTextFileFilter),
              (std::vector<FilterChoice>{{"テキストファイル(*.txt)", {"*.txt"}}, {"すべてのファイル(*.*)", {"*.*"}}}));
    EXPECT_EQ(filterChoices(kHtmlFileFilter),
              (std::vector<FilterChoice>{{"HTMLファイル(*.html;*.html)", {"*.html", "*.htm"}}, {"すべてのファイル(*.*)", {"*.*"}}}));
}

TEST(FilterChoices, SkipEmptyPatternsAndADescriptionLeftAlone)
{
    EXPECT_EQ(filterChoices("A|*.a;;*.b;|B"), (std::vector<FilterChoice>{{"A", {"*.a", "*.b"}}}));
    EXPECT_EQ(filterChoices("A||B|*.b"), (std::vector<FilterChoice>{{"A", {}}, {"B", {"*.b"}}}));
    EXPECT_EQ(filterChoices(""), std::vector<FilterChoice>{});
}

}  // namespace
}  // namespace quorl::messages
