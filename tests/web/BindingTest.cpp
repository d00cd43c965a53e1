// What the web page's core does besides calling the rules: the records it answers with, the
// key map from a browser's key events, the names of downloads and the pickers' file types.
#include <gtest/gtest.h>

#include "chart/VirtualKeys.h"
#include "messages/DialogFilters.h"
#include "web/DomKeys.h"
#include "web/DownloadNames.h"
#include "web/Json.h"
#include "web/PickerTypes.h"

namespace quorl::web {
namespace {

TEST(Json, WritesNestedRecordsInTheirOrder)
{
    // Members come out in the order listed, not sorted by name, and without spaces, so the whole
    // text can be compared at once.
    const Json record = Json::object({{"ok", true},
                                      {"row", -3},
                                      {"renamed", Json::Array{Json::object({{"row", 0}, {"name", "第 1 小節"}}), false}},
                                      {"empty", Json::Array{}},
                                      {"none", Json::object({})}});
    EXPECT_EQ(record.text(), R"({"ok":true,"row":-3,"renamed":[{"row":0,"name":"第 1 小節"},false],"empty":[],"none":{}})");
}

TEST(Json, EscapesWhatAStringCannotHoldAndKeepsTheRestAsItIs)
{
    const std::string text = std::string("a\"b\\c\n\t") + '\0' + "\x1f髙ｷｬﾗ\x7f</script>";
    EXPECT_EQ(Json(text).text(), "\"a\\\"b\\\\c\\u000a\\u0009\\u0000\\u001f髙ｷｬﾗ\x7f</script>\"");
    EXPECT_EQ(Json::object({{"quo\"te", 1}}).text(), R"({"quo\"te":1})");
}

TEST(Json, WritesBytesAsBase64)
{
    // One byte beyond a group of three pads with ==, two with =. The six-byte case gives its
    // length because it starts with a NUL; its groups 00 ff fe and 80 3f 3e become AP/+ and gD8+,
    // so both / and + occur.
    const struct {
        std::string bytes;
        std::string base64;
    } cases[] = {
        {"", "\"\""},
        {"f", "\"Zg==\""},
        {"fo", "\"Zm8=\""},
        {"foo", "\"Zm9v\""},
        {"foob", "\"Zm9vYg==\""},
        {std::string("\0\xff\xfe\x80?>", 6), "\"AP/+gD8+\""},
        {"\x81\x40\x88\x9f", "\"gUCInw==\""},  // Shift_JIS "　亜"
    };
    for (const auto& c : cases)
        EXPECT_EQ(Json::bytes(c.bytes).text(), c.base64) << c.bytes;
}

TEST(DomKeys, GoByTheKeysPlaceWhereTheLayoutGivesNoDigitOrLatinLetter)
{
    // The first rule that takes a key decides. In UTF-8 я is two bytes, so it is no one-letter key
    // and KeyZ decides; "Dead" is too long as well. Numpad3 fits no rule and keeps its key code,
    // 99. The composing case has the ordinary code 90, so only its flag gives 0.
    const struct {
        const char* layout;
        DomKey key;
        int virtualKey;
    } cases[] = {
        {"US letter", {"KeyZ", "z", 90}, vk::letter('Z')},
        {"US capital", {"KeyZ", "Z", 90}, vk::letter('Z')},
        {"German, Y's place", {"KeyY", "z", 90}, vk::letter('Z')},
        {"German, Z's place", {"KeyZ", "y", 89}, vk::letter('Y')},
        {"Russian", {"KeyZ", "я", 90}, vk::letter('Z')},
        {"Greek", {"KeyX", "χ", 88}, vk::letter('X')},
        {"French digit row", {"Digit1", "&", 49}, vk::kDigit0 + 1},
        {"US, shifted 4", {"Digit4", "$", 52}, vk::kDigit0 + 4},
        {"numeric pad", {"Numpad3", "3", 99}, vk::kNumpad0 + 3},
        {"arrow", {"ArrowDown", "ArrowDown", 40}, vk::kDown},
        {"Tab", {"Tab", "Tab", 9}, 9},
        {"a key of its own name", {"KeyA", "Dead", 65}, vk::letter('A')},
        {"an input method's key", {"KeyZ", "Process", 229}, 0},
        {"composing", {"KeyZ", "z", 90, true}, 0},
        {"nothing", {"", "", 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyCode(c.key), c.virtualKey) << c.layout;
}

TEST(DownloadNames, TakeTheirCommandsOwnExtension)
{
    // Save looks only for a page ending, so song.html.bak stays, while HTML drops just .bak and
    // gives song.html.html. For a bare .html, Save gives .txt but HTML falls back to chart.
    const struct {
        const char* dialogName;
        const char* chart;
        const char* page;
    } cases[] = {
        {"", "chart.txt", "chart.html"},
        {"髙橋の歌.txt", "髙橋の歌.txt", "髙橋の歌.html"},
        {"髙橋の歌.html", "髙橋の歌.txt", "髙橋の歌.html"},
        {"song.HTM", "song.txt", "song.html"},
        {"song.Html", "song.txt", "song.html"},
        {"song.html.bak", "song.html.bak", "song.html.html"},
        {"a.b.chart", "a.b.chart", "a.b.html"},
        {"ｷｬﾗ", "ｷｬﾗ", "ｷｬﾗ.html"},
        {".txt", ".txt", "chart.html"},
        {".html", ".txt", "chart.html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartDownloadName(c.dialogName), c.chart) << c.dialogName;
        EXPECT_EQ(pageDownloadName(c.dialogName), c.page) << c.dialogName;
    }
}

TEST(PickerTypes, AreTheFilterListsExtensionsWithoutEveryFile)
{
    EXPECT_EQ(pickerTypes(messages::kTextFileFilter), (std::vector<PickerType>{{"テキストファイル(*.txt)", {".txt"}}}));
    // The label names .html twice, yet .htm is expected, so the extensions cannot come from the
    // label.
    EXPECT_EQ(pickerTypes(messages::kHtmlFileFilter), (std::vector<PickerType>{{"HTMLファイル(*.html;*.html)", {".html", ".htm"}}}));
    // Names and patterns alternate. All has only *.* and gives no entry; Charts keeps .txt and
    // loses its *.*.
    EXPECT_EQ(pickerTypes("All|*.*|Charts|*.txt;*.*"), (std::vector<PickerType>{{"Charts", {".txt"}}}));
}

}  // namespace
}  // namespace quorl::web
