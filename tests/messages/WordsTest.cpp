// The catalogues' reader: what it takes from a Qt Linguist file.
#include "messages/Words.h"

#include <gtest/gtest.h>

namespace quorl::messages {
namespace {

std::string tsFile(const std::string& source, const std::string& translation)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"ja_JP\">\n<context>\n    <name>Text</name>\n"
           "    <message>\n        <source>" +
           source + "</source>\n        <translation>" + translation + "</translation>\n    </message>\n</context>\n</TS>\n";
}

// The references of a catalogue's texts follow the rules of the chart page's reader: no
// U+0000 and no surrogate becomes a character, so that every text is valid UTF-8.
TEST(Catalogue, DecodesReferencesAsThePageReaderDoes)
{
    const Catalogue catalogue = readTsCatalogue(tsFile("a &lt;b&gt; &amp;&#x41;", "&quot;&apos;&#x9AD9;&#0;&#xD800;&#57343;&#x110000;"));

    const auto& texts = catalogue.contexts.at("Text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.begin()->first, "a <b> &A");
    EXPECT_EQ(texts.begin()->second, "\"'髙&#0;&#xD800;&#57343;&#x110000;");
}

TEST(Catalogue, LeavesOutWhatIsNotFinished)
{
    const std::string unfinished = "<TS><context><name>Text</name><message><source>a</source><translation type=\"unfinished\">x"
                                   "</translation></message><message><source>b</source><translation></translation></message>"
                                   "<message><source>c</source><translation>ok</translation></message></context></TS>";

    const Catalogue catalogue = readTsCatalogue(unfinished);

    const auto& texts = catalogue.contexts.at("Text");
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.at("c"), "ok");
}

TEST(Words, TranslateFromTheCatalogueOfTheirLanguageAndRegister)
{
    const Words window(Register::Window, "ja");
    const Words commands(Register::Commands, "ja");
    const Words english = Words::english(Register::Window);

    EXPECT_EQ(window.translate("WindowText", "Cannot open a chart"), "譜面を開けませんでした。");
    EXPECT_EQ(commands.translate("WindowText", "Cannot open a chart"), "Cannot open a chart") << "the window's words only";
    EXPECT_EQ(english.translate("WindowText", "Cannot open a chart"), "Cannot open a chart");
    EXPECT_EQ(window.translate("WindowText", "a text no catalogue holds"), "a text no catalogue holds");
}

}  // namespace
}  // namespace quorl::messages
