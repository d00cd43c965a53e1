// Renders exported pages in headless Chromium and checks what a person would see.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <map>
#include <set>

#include "PageFixtures.h"
#include "html/HtmlPage.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

using test_support::TempDir;

// Runs the installed browser once per call on a page that must already lie in the given folder.
// Pictures, dumps, the browser profile and its log go into that same folder, so they live only as
// long as it does.
class Chromium {
public:
    explicit Chromium(const TempDir& dir) : dir_(dir) {}

    // The shell's own lookup decides: exit status 0 means that the name resolves to a command, and
    // the output is thrown away.
    static bool available() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

    // A failed run does not stop this function, since the assertion in run() leaves only run().
    // The image is then null if no file was written, so callers assert on isNull() before they
    // look at pixels.
    QImage screenshot(const std::string& pageName, int width, int height) const
    {
        const std::filesystem::path png = dir_ / (pageName + ".png");
        run("--window-size=" + std::to_string(width) + "," + std::to_string(height) + " --screenshot=" + png.string(), pageName,
            "/dev/null");
        return QImage(QString::fromStdString(png.string()));
    }

    std::string dom(const std::string& pageName) const
    {
        const std::filesystem::path out = dir_ / (pageName + ".dom");
        run("--dump-dom", pageName, out.string());
        return test_support::readBytes(out);
    }

private:
    // Returns void because ASSERT_EQ needs that, and hands back nothing: results arrive through
    // files. The command passes through the shell unquoted, so names must hold no spaces or shell
    // characters. A browser that hangs is ended after 120 seconds, which gives a non-zero status
    // and fails the test. The log is overwritten by each run.
    void run(const std::string& what, const std::string& pageName, const std::string& output) const
    {
        const std::string command = "timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run "
                                    "--disable-background-networking --disable-component-update --disable-sync "
                                    "--hide-scrollbars --user-data-dir=" +
                                    (dir_ / "profile").string() + " " + what + " file://" + (dir_ / pageName).string() + " >" + output +
                                    " 2>" + (dir_ / "chromium.log").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Held by reference: the folder must outlive this object.
    const TempDir& dir_;
};

// Both ends are inclusive, so 3 to 5 covers three values; -1 in both means that nothing was found.
struct Extent {
    int first = -1;
    int last = -1;
};

// The rows (y) at which `image` holds `color`, as one extent.
Extent rowsOf(const QImage& image, QRgb color)
{
    Extent rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixel() returns the alpha byte too, 0xFFFFFF00 for opaque yellow, so both sides are
            // masked down to 0xFFFF00 before they are compared.
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                break;
            }
        }
    }
    return rows;
}

// Runs of consecutive values.
std::vector<Extent> runsOf(const std::set<int>& values)
{
    // The set hands out its values ascending and without duplicates, so comparing with the last
    // run is enough: {3, 4, 5, 9} gives 3 to 5 and 9 to 9.
    std::vector<Extent> runs;
    for (const int v : values) {
        if (runs.empty() || v != runs.back().last + 1)
            runs.push_back({v, v});
        else
            runs.back().last = v;
    }
    return runs;
}

// Written without alpha, to be compared with pixels masked by 0xFFFFFF.
constexpr QRgb kNearWhite = 0xF8F8F8;
constexpr QRgb kCyan = 0x80FFFF;

class BrowserView : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing browser shows as
        // a failure and not as a skip.
        if (!Chromium::available())
            FAIL() << "chromium is not installed; scripts/dev test installs it";
    }

    void writePage(const std::string& name, const Chart& chart, const ChartTexts& texts)
    {
        test_support::writeBytes(dir_ / name, renderHtmlPage(chart, texts));
    }

    // Declared before chromium_, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    TempDir dir_;
    Chromium chromium_{dir_};
};

TEST_F(BrowserView, ShowsEachLaneInItsColourWithTheNearWhiteQuarterOnTheLane)
{
    writePage("example.html", workedExampleChart(), {"S", "C", "P"});
    const QImage shot = chromium_.screenshot("example.html", 400, 500);
    ASSERT_FALSE(shot.isNull());

    // The map iterates lanes 1 to 4 in order, which the top-to-bottom check below relies on.
    const std::map<int, QRgb> laneColours = {{1, 0xFFFF00}, {2, 0xFF0000}, {3, 0x0000FF}, {4, 0x00FF00}};
    int previousRow = -1;
    for (const auto& [lane, colour] : laneColours) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        const Extent rows = rowsOf(shot, colour);
        ASSERT_GE(rows.first, 0) << "the colour is nowhere on the page";
        const int y = (rows.first + rows.last) / 2;
        EXPECT_GT(y, previousRow) << "the steps are not drawn top to bottom";
        // The last row, not the middle one, so the next lane's middle must lie below everything
        // drawn in this colour.
        previousRow = rows.last;

        std::set<int> rowPixels;
        std::set<int> whitePixels;
        for (int x = 0; x < shot.width(); ++x) {
            // Near-white counts towards the row's width: on lanes 1 and 4 it forms the end of the
            // row, and without it the left edge or the width would be wrong.
            const QRgb pixel = shot.pixel(x, y) & 0xFFFFFF;
            if (pixel == colour || pixel == kNearWhite)
                rowPixels.insert(x);
            if (pixel == kNearWhite)
                whitePixels.insert(x);
        }
        ASSERT_FALSE(whitePixels.empty());
        const double left = *rowPixels.begin();
        const double width = *rowPixels.rbegin() - left + 1;
        const double whiteCentre = (*whitePixels.begin() + *whitePixels.rbegin()) / 2.0;
        // Turns the white part's centre into a quarter counted from 1. With a row from x = 100 to
        // 139 and white from 120 to 129, the centre is 124.5, and 24.5 / 40 * 4 = 2.45, cut to 2,
        // gives lane 3.
        EXPECT_EQ(static_cast<int>((whiteCentre - left) / width * 4) + 1, lane);
    }
}

TEST_F(BrowserView, StartsTheSecondBandBelowTheFirst)
{
    Chart chart;
    // Ten columns of four measures fill the first band with 40; the other 4 make one column in a
    // second band.
    chart.MaxMeasure = 44;
    writePage("band.html", chart, {"S", "C", "P"});
    // The picture covers only the window, so it has to be large enough for both bands and all ten
    // columns.
    const QImage shot = chromium_.screenshot("band.html", 1400, 1600);
    ASSERT_FALSE(shot.isNull());

    // Every measure begins with a light-cyan spacer bar; group the bars into columns.
    std::set<int> cyanColumns;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if ((shot.pixel(x, y) & 0xFFFFFF) == kCyan) {
                cyanColumns.insert(x);
                break;
            }
    const std::vector<Extent> columns = runsOf(cyanColumns);
    ASSERT_EQ(columns.size(), 10u) << "a band holds ten columns";

    // Samples one pixel column through the middle of the bars; each run of cyan rows there is one
    // bar.
    auto barsIn = [&](const Extent& column) {
        std::set<int> rows;
        const int x = (column.first + column.last) / 2;
        for (int y = 0; y < shot.height(); ++y)
            if ((shot.pixel(x, y) & 0xFFFFFF) == kCyan)
                rows.insert(y);
        return runsOf(rows);
    };
    const std::vector<Extent> firstColumn = barsIn(columns[0]);
    ASSERT_EQ(firstColumn.size(), 10u) << "four measures and a closing bar in each of two bands";
    const std::vector<Extent> secondColumn = barsIn(columns[1]);
    ASSERT_EQ(secondColumn.size(), 5u);
    // Bars 0 to 4 of the first column belong to the first band, so index 5 is the first bar of the
    // second. It is compared with the closing bar of the neighbouring column, which has only the
    // first band.
    EXPECT_GT(firstColumn[5].first, secondColumn.back().last) << "the second band does not start below the first";
}

TEST_F(BrowserView, ReadsTheJapaneseLabelsAsShiftJis)
{
    writePage("labels.html", workedExampleChart(), {"S", "C", "P"});

    const std::string dom = chromium_.dom("labels.html");

    // The literals here are UTF-8 and the page's bytes are not, so they match only if the browser
    // decoded the labels correctly.
    EXPECT_NE(dom.find("曲：S<br>キャラ：C<br>パート：P<br><br>"), std::string::npos) << dom.substr(0, 800);
}

// The text between `open` and the next `close` in `dom`, or "(not found)".
std::string between(const std::string& dom, const std::string& open, const std::string& close)
{
    const std::size_t start = dom.find(open);
    // A missing `open` is passed on as npos rather than used as a search position, so one check
    // covers both markers.
    const std::size_t end = start == std::string::npos ? start : dom.find(close, start + open.size());
    if (end == std::string::npos)
        return "(not found)";
    return dom.substr(start + open.size(), end - start - open.size());
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \r\n\t");
    // Text of nothing but white space has no first character to keep and gives an empty string.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \r\n\t") - first + 1);
}

// A text as the browser serialises it back: the markup characters of a text node escaped.
std::string serialised(const std::string& text)
{
    std::string out;
    // Going byte by byte is fine for UTF-8, whose multi-byte characters contain no ASCII bytes.
    // Quotes stay as they are, since a text node is serialised without escaping them.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

struct TextsCase {
    const char* name;
    ChartTexts texts;
    // googletest finds this by argument lookup and prints the case's name instead of the struct's
    // raw bytes.
    friend void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }
};

// BrowserView is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BrowserReadsTheTexts : public BrowserView, public testing::WithParamInterface<TextsCase> {};

// The page declares no character set, so the browser guesses one from its bytes; whatever
// it guesses, the title and the info block must read as the texts were typed.
TEST_P(BrowserReadsTheTexts, InTheTitleAndTheInfoBlock)
{
    const ChartTexts& texts = GetParam().texts;
    writePage("texts.html", workedExampleChart(), texts);

    const std::string dom = chromium_.dom("texts.html");

    // Compared untrimmed: three empty texts must still leave both separators with all their
    // spaces.
    EXPECT_EQ(between(dom, "<title>", "</title>"),
              serialised(texts.song) + " / " + serialised(texts.character) + " / " + serialised(texts.part));
    // The info block is whatever stands between the body tag and the first table; only the white
    // space around it is dropped.
    EXPECT_EQ(trimmed(between(dom, "<body bgcolor=\"#000000\" style=\"color:white\">", "<table")),
              "曲：" + serialised(texts.song) + "<br>キャラ：" + serialised(texts.character) + "<br>パート：" + serialised(texts.part) +
                  "<br><br>");
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits. The markup case includes a text that already looks escaped, which must come back as
// typed and not be decoded once too often.
INSTANTIATE_TEST_SUITE_P(
    RealisticTexts, BrowserReadsTheTexts,
    testing::Values(TextsCase{"NameKanjiWithHalfWidthKatakana", {"髙橋", "ｷｬﾗ", "ﾊｰﾄﾞ"}},
                    TextsCase{"HalfWidthKatakanaAlone", {"ｷｬﾗ", "ｷｬﾗ", "ｷｬﾗ"}},
                    TextsCase{"NameKanjiAmongKana", {"恋のステップ", "髙", "ハード"}}, TextsCase{"IbmExtensionKanji", {"ABC", "﨑", "P"}},
                    TextsCase{"CircledNumbersAndRomanNumerals", {"①②③ Ⅲ", "㈱カンパニー", "ⅳ"}},
                    TextsCase{"TildeStarAndNote", {"～☆♪", "ｷｬﾗ☆", "ハード♪"}}, TextsCase{"YenAndWaveDash", {"¥100〜", "¢‖", "Ｐａｒｔ"}},
                    TextsCase{"AsciiAndKanji", {"Let's 踊ろう 2026", "初音ミク", "EXPERT 譜面"}},
                    TextsCase{"MarkupCharacters", {"<b>Bold</b> & \"quoted\"", "A&amp;B", "x<y>z"}}, TextsCase{"EmptyTexts", {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl
