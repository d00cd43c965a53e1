// The editor's core for the web page: the chart library's rules, the chart file, the HTML page
// and the messages, behind plain C functions that the page's script calls. The page maps each
// event to one call and redraws what the call says changed. The editing rules, the file
// formats, every wording and every place on the page are here. The script keeps only what
// belongs to the browser: a key event's virtual-key code, the names of downloads, and the
// filter lists turned into the file pickers' types. One editor per page, as one window per
// program.
//
// Every function the page calls is marked EMSCRIPTEN_KEEPALIVE, which exports it: the build
// lists no names. The numbers and texts the page needs besides (the bits of what changed, the
// file commands, the dialogs' filters, the page's layout, the pictures' sizes) come from
// quorl_interface, by name.
// Texts go in as UTF-8 bytes with their length, so that any text crosses whole (U+0000
// included); what a call gives back is a list of byte strings, the result's parts, read
// through quorl_result_part_data and quorl_result_part_size and valid until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileIo.h"
#include "chart/ChartText.h"
#include "chart/Editing.h"
#include "chart/PageChanges.h"
#include "chart/PageLayout.h"
#include "chart/PageRowPlace.h"
#include "html/HtmlPage.h"
#include "messages/AccessibleText.h"
#include "messages/DialogFilters.h"
#include "messages/Format.h"
#include "messages/Language.h"
#include "messages/WindowText.h"
#include "pic/TileArt.h"

namespace {

using namespace quorl;

struct WebEditor {
    Chart chart;
    messages::Words words = messages::Words::english(messages::Register::Window);
    std::vector<std::string> result;
    std::optional<PageShown> told;  // the page as a screen reader was last told of it
    std::string nowCaption;         // the counters' captions, as the page shows them
    std::string maxCaption;
};

WebEditor& editor()
{
    static WebEditor instance;
    return instance;
}

// What a rule changed, as bits (quorl_interface names them).
constexpr int kNowMeasureBit = 1;
constexpr int kMaxMeasureBit = 2;
constexpr int kPageBit = 4;

int bits(Changed changed)
{
    return (changed.nowMeasure ? kNowMeasureBit : 0) | (changed.maxMeasure ? kMaxMeasureBit : 0) | (changed.page ? kPageBit : 0);
}

// What a file command's call gives back: 1 with its parts (a file's bytes, or the texts
// read), 0 with the message of its failure in the user's language as the one part, -1 for a
// call the page got wrong.
constexpr int kDone = 1;
constexpr int kFailed = 0;
constexpr int kWrongCall = -1;

int answer(int outcome, std::vector<std::string> parts)
{
    editor().result = std::move(parts);
    return outcome;
}

int failure(messages::FileCommand command, std::string_view name, const Error& error)
{
    return answer(kFailed, {messages::failureMessage(command, std::string(name), error, editor().words)});
}

std::string_view text(const char* bytes, int size)
{
    return {bytes, static_cast<std::size_t>(std::max(size, 0))};
}

ChartTexts chartTexts(const char* song, int songSize, const char* character, int characterSize, const char* part, int partSize)
{
    return {std::string(text(song, songSize)), std::string(text(character, characterSize)), std::string(text(part, partSize))};
}

// `value` as a JSON string.
std::string json(std::string_view value)
{
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string json(int value)
{
    return std::to_string(value);
}

template <std::size_t N>
std::string json(const std::array<int, N>& values)
{
    std::string list = "[";
    for (std::size_t i = 0; i < N; ++i)
        list += (i ? "," : "") + json(values[i]);
    return list + "]";
}

// The page's layout (chart/PageLayout.h), in CSS pixels of the client area.
std::string layoutJson()
{
    std::array<int, kPageRows> rowTops{};
    for (int row = 0; row < kPageRows; ++row)
        rowTops[static_cast<std::size_t>(row)] = layout::rowTop(row);
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(layout::kMarkerColour));
    return "{\"clientWidth\":" + json(layout::kClientWidth) + ",\"clientHeight\":" + json(layout::kClientHeight) +
           ",\"columnWidth\":" + json(layout::kColumnWidth) + ",\"barTops\":" + json(layout::kBarTops) +
           ",\"barHeight\":" + json(layout::kBarHeight) + ",\"rowLeft\":" + json(layout::kRowLeft) +
           ",\"rowWidth\":" + json(layout::kRowWidth) + ",\"rowHeight\":" + json(layout::kRowHeight) + ",\"rowTops\":" + json(rowTops) +
           ",\"markerLefts\":" + json(layout::kMarkerLefts) + ",\"markerWidth\":" + json(layout::kMarkerWidth) +
           ",\"markerColour\":" + json(std::string_view(colour)) + "}";
}

// `raster` as the RGBA bytes of an ImageData, top row first.
std::string rgba(const pic::Raster& raster)
{
    std::string bytes;
    bytes.reserve(raster.pixels.size() * 4);
    for (const std::uint32_t rgb : raster.pixels) {
        bytes += static_cast<char>((rgb >> 16) & 0xFF);
        bytes += static_cast<char>((rgb >> 8) & 0xFF);
        bytes += static_cast<char>(rgb & 0xFF);
        bytes += static_cast<char>(0xFF);
    }
    return bytes;
}

// The file command the page names by the number quorl_interface gave it, or nothing.
std::optional<messages::FileCommand> fileCommand(int number)
{
    for (const messages::FileCommand command : {messages::FileCommand::Open, messages::FileCommand::Save, messages::FileCommand::Export}) {
        if (static_cast<int>(command) == number)
            return command;
    }
    return std::nullopt;
}

}  // namespace

extern "C" {

// What the page takes from the core by name, as a JSON object: "changed" (the bits a rule's
// answer holds), "fileCommands", "filters" (the dialogs' filter lists), "layout" and
// "pictures" (the sizes of quorl_draw_pictures' tiles and bar).
EMSCRIPTEN_KEEPALIVE const char* quorl_interface()
{
    using messages::FileCommand;
    static const std::string description =
        "{\"changed\":{\"nowMeasure\":" + json(kNowMeasureBit) + ",\"maxMeasure\":" + json(kMaxMeasureBit) + ",\"page\":" + json(kPageBit) +
        "},\"fileCommands\":{\"open\":" + json(static_cast<int>(FileCommand::Open)) +
        ",\"save\":" + json(static_cast<int>(FileCommand::Save)) + ",\"export\":" + json(static_cast<int>(FileCommand::Export)) +
        "},\"filters\":{\"textFile\":" + json(messages::kTextFileFilter) + ",\"htmlFile\":" + json(messages::kHtmlFileFilter) +
        "},\"layout\":" + layoutJson() + ",\"pictures\":{\"tileWidth\":" + json(pic::kTileWidth) +
        ",\"tileHeight\":" + json(pic::kTileHeight) + ",\"barWidth\":" + json(pic::kBarWidth) + ",\"barHeight\":" + json(pic::kBarHeight) +
        "}}";
    return description.c_str();
}

// Starts the editor as the window starts (the start-up reset), speaking the first of the
// user's `languages` (a list separated by commas, as the browser prefers them) it speaks.
EMSCRIPTEN_KEEPALIVE void quorl_start(const char* languages, int size)
{
    std::vector<std::string> preferred;
    const std::string_view list = text(languages, size);
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        preferred.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    editor().words = messages::Words(messages::Register::Window, messages::firstSpokenLanguage(preferred));
    editor().chart.startupReset();
}

// The language the editor speaks ("ja", "en"), for the page's lang.
EMSCRIPTEN_KEEPALIVE const char* quorl_language()
{
    return editor().words.language().c_str();
}

EMSCRIPTEN_KEEPALIVE int quorl_is_command_key(int keyCode)
{
    return isCommandKey(keyCode) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int quorl_press_key(int keyCode)
{
    return bits(pressKey(editor().chart, keyCode));
}

// A press of the DOM's mouse button `domButton` (0 left, 1 middle, 2 right, 3 and 4 the side
// buttons) on row box `index`, `x` pixels from its left edge.
EMSCRIPTEN_KEEPALIVE int quorl_press_mouse(int index, int domButton, float x)
{
    const int button = domButton == 0 ? kLeftButton : domButton == 1 ? kMiddleButton : domButton == 2 ? kRightButton : 8 << (domButton - 3);
    return bits(pressMouse(editor().chart, index, button, x));
}

EMSCRIPTEN_KEEPALIVE int quorl_previous_page()
{
    return bits(PageBack(editor().chart));
}

EMSCRIPTEN_KEEPALIVE int quorl_next_page()
{
    return bits(nextPageInsideTheChart(editor().chart));
}

EMSCRIPTEN_KEEPALIVE int quorl_shorten()
{
    return bits(shortenChart(editor().chart));
}

EMSCRIPTEN_KEEPALIVE int quorl_lengthen()
{
    return bits(lengthenChart(editor().chart));
}

EMSCRIPTEN_KEEPALIVE int quorl_now_measure()
{
    return editor().chart.NowMeasure;
}

EMSCRIPTEN_KEEPALIVE int quorl_max_measure()
{
    return editor().chart.MaxMeasure;
}

EMSCRIPTEN_KEEPALIVE int quorl_cursor_row()
{
    return editor().chart.CursorRow;
}

// The step value page row `row` shows (0 to 4 a tile of its own; any other value the unknown
// tile).
EMSCRIPTEN_KEEPALIVE int quorl_row_step(int row)
{
    return editor().chart.pageRowStep(row);
}

// Open refuses a file of `size` bytes, larger than the program reads, before it is read: 1
// with no parts when it may be read.
EMSCRIPTEN_KEEPALIVE int quorl_open_too_large(const char* name, int nameSize, double size)
{
    if (size <= static_cast<double>(kLargestFileRead))
        return answer(kDone, {});
    return failure(messages::FileCommand::Open, text(name, nameSize),
                   errors::FileTooLarge{static_cast<std::uint64_t>(size), kLargestFileRead});
}

// Open of the `size` bytes at `bytes`, read from the file `name`: the chart takes them, and the
// parts are its song, character and part, then, when their bytes look like UTF-8, the
// warning to show after them; or the chart stays, and the part says why.
EMSCRIPTEN_KEEPALIVE int quorl_open(const char* name, int nameSize, const char* bytes, int size)
{
    const Result<TextsRead> read = readChartText(text(bytes, size), editor().chart);
    if (!read)
        return failure(messages::FileCommand::Open, text(name, nameSize), read.error());
    const ChartTexts& texts = read.value().texts;
    std::vector<std::string> parts = {texts.song, texts.character, texts.part};
    if (read.value().textsLookLikeUtf8) {
        parts.push_back(messages::warningMessage(messages::FileCommand::Open, std::string(text(name, nameSize)),
                                                 errors::TextsLookLikeUtf8{}, editor().words));
    }
    return answer(kDone, std::move(parts));
}

// Save: the part is the chart file, or why it cannot be written.
EMSCRIPTEN_KEEPALIVE int quorl_save(const char* name, int nameSize, const char* song, int songSize, const char* character,
                                    int characterSize, const char* part, int partSize)
{
    Result<std::string> file = formatChartText(editor().chart, chartTexts(song, songSize, character, characterSize, part, partSize));
    if (!file)
        return failure(messages::FileCommand::Save, text(name, nameSize), file.error());
    return answer(kDone, {std::move(file).value()});
}

// HTML: the part is the HTML page.
EMSCRIPTEN_KEEPALIVE int quorl_export(const char* song, int songSize, const char* character, int characterSize, const char* part,
                                      int partSize)
{
    return answer(kDone, {renderHtmlPage(editor().chart, chartTexts(song, songSize, character, characterSize, part, partSize))});
}

// A file command the browser failed: `command` (a number of quorl_interface's fileCommands)
// on the file `name`, empty when the file picker failed before a file was chosen.
// `domError` is the name of the browser's DOMException, `browserText` its own words, which
// are English: they stand for a reason the program has no words for only where the page
// speaks English, and otherwise the program names the DOMException. -1 for a command that is
// none.
EMSCRIPTEN_KEEPALIVE int quorl_file_failure(int command, const char* name, int nameSize, const char* domError, int domErrorSize,
                                            const char* browserText, int browserTextSize)
{
    const std::optional<messages::FileCommand> failed = fileCommand(command);
    if (!failed)
        return answer(kWrongCall, {});
    const std::string_view kind = text(domError, domErrorSize);
    SystemError system{SystemReason::Other, 0, {}};
    if (kind == "NotFoundError")
        system.reason = SystemReason::NotFound;
    else if (kind == "NotAllowedError" || kind == "SecurityError")
        system.reason = SystemReason::AccessDenied;
    else if (kind == "QuotaExceededError")
        system.reason = SystemReason::DiskFull;
    else if (kind == "NoModificationAllowedError")
        system.reason = SystemReason::InUse;
    else if (editor().words.language() == "en" && browserTextSize > 0)
        system.text = text(browserText, browserTextSize);
    else
        system.text = messages::format(editor().words.translate("WebEditor", "browser error %1"), {std::string(kind)});
    if (*failed == messages::FileCommand::Open)
        return failure(*failed, text(name, nameSize), errors::CannotRead{system});
    return failure(*failed, text(name, nameSize), errors::CannotWrite{system});
}

// The pictures the page is drawn from, by the generator that draws the desktop's: the parts
// are the RGBA pixels of step tiles 0 to 4, of the tile of any other step value, and of the
// bar, at quorl_interface's sizes.
EMSCRIPTEN_KEEPALIVE int quorl_draw_pictures()
{
    std::vector<std::string> parts;
    for (int value = 0; value <= 4; ++value)
        parts.push_back(rgba(pic::stepTile(value)));
    parts.push_back(rgba(pic::unknownStepTile()));
    parts.push_back(rgba(pic::measureBar()));
    return answer(kDone, std::move(parts));
}

// The names a screen reader reads that no command changes, as the parts: the page's, then
// the small buttons' by what they do (previous page, next page, shorten the chart, lengthen
// it). Takes the counters' captions as the page shows them ("Now:", "Max:"), which what is
// said of the counters later reads with their values.
EMSCRIPTEN_KEEPALIVE int quorl_accessible_names(const char* nowCaption, int nowCaptionSize, const char* maxCaption, int maxCaptionSize)
{
    editor().nowCaption = text(nowCaption, nowCaptionSize);
    editor().maxCaption = text(maxCaption, maxCaptionSize);
    using messages::PageButton;
    const messages::Words& words = editor().words;
    std::vector<std::string> names = {messages::pageName(words)};
    for (const PageButton button : {PageButton::PreviousPage, PageButton::NextPage, PageButton::ShortenChart, PageButton::LengthenChart})
        names.push_back(messages::pageButtonName(button, words));
    return answer(kDone, std::move(names));
}

// A counter read with its caption, both as the page shows them ("Now:", "3"): the one part.
EMSCRIPTEN_KEEPALIVE int quorl_counter_text(const char* caption, int captionSize, const char* shown, int shownSize)
{
    return answer(kDone, {messages::counterText(text(caption, captionSize), text(shown, shownSize))});
}

// What a screen reader is told of the page since it was last told, as the parts: first what
// to say now (empty for nothing), then, for each page row that reads otherwise than it did,
// its number (as text) and its name; a key renames one row or two, and the page reads no
// more than that. The first call names every row and says nothing. `pageFocused` is 1 while
// the page holds the keyboard focus, `focusArrived` 1 when the focus came to it with this
// command (a screen reader then says the cursor row as it comes); `nowShown` and `maxShown` are
// the counters' values as the page shows them (numbers, so that a key costs no text crossing
// over).
EMSCRIPTEN_KEEPALIVE int quorl_what_changed(int pageFocused, int focusArrived, int nowShown, int maxShown)
{
    const Chart& chart = editor().chart;
    const PageShown shown = pageShown(chart);
    std::optional<PageShown>& told = editor().told;
    std::vector<std::string> parts(1);
    const auto name = [&](int row) {
        parts.push_back(std::to_string(row));
        parts.push_back(messages::rowName(pageRowPlace(chart, row), chart.pageRowStep(row), editor().words));
    };
    if (!told) {
        for (int row = 0; row < kPageRows; ++row)
            name(row);
    } else {
        const PageChanges changes = pageChanges(*told, chart);
        if (changes.pageTurned)
            for (int row = 0; row < kPageRows; ++row)
                name(row);
        for (const int row : changes.rewrittenRows)
            name(row);
        const messages::ShownCounter now{editor().nowCaption, std::to_string(nowShown)};
        const messages::ShownCounter max{editor().maxCaption, std::to_string(maxShown)};
        const messages::PageFocus focus = messages::pageFocus(focusArrived == 0, pageFocused != 0, changes);
        parts[0] = messages::changeAnnouncement(changes, chart, now, max, focus, editor().words);
    }
    told = shown;
    return answer(kDone, std::move(parts));
}

EMSCRIPTEN_KEEPALIVE int quorl_result_parts()
{
    return static_cast<int>(editor().result.size());
}

EMSCRIPTEN_KEEPALIVE const char* quorl_result_part_data(int part)
{
    return editor().result.at(static_cast<std::size_t>(part)).data();
}

EMSCRIPTEN_KEEPALIVE int quorl_result_part_size(int part)
{
    return static_cast<int>(editor().result.at(static_cast<std::size_t>(part)).size());
}

}  // extern "C"
