// The editor's core for the web page: the chart library's rules, the chart file, the HTML page
// and the messages, behind plain C functions that the page's script calls. The page maps each
// event to one call and redraws what the call says changed. The editing rules, the key map, the
// file formats, the download names, every wording and every place on the page are here; the
// script keeps only what belongs to the browser (its events, the pickers, the canvas). One
// editor per page, as one window per program.
//
// Every function the page calls is marked EMSCRIPTEN_KEEPALIVE, which exports it: the build
// lists no names. Texts go in as UTF-8 bytes with their length, so that any text crosses whole
// (U+0000 included). A call that answers more than a number answers with one record: a JSON
// object in memory that the page reads by name and then frees (web/Json.h), bytes inside it as
// Base64.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "web/DomKeys.h"
#include "web/DownloadNames.h"
#include "web/Json.h"
#include "web/PickerTypes.h"

namespace {

using namespace quorl;
using web::Json;

struct WebEditor {
    Chart chart;
    messages::Words words = messages::Words::english(messages::Register::Window);
    std::optional<PageShown> told;  // the page as a screen reader was last told of it
    std::string nowCaption;         // the counters' captions, as the page shows them
    std::string maxCaption;
};

WebEditor& editor()
{
    static WebEditor instance;
    return instance;
}

// `record` as the page takes it: its JSON text in memory of its own, which the page frees.
char* answer(const Json& record)
{
    const std::string text = record.text();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// What a rule changed: {nowMeasure, maxMeasure, page}, each true or false.
Json changedRecord(Changed changed)
{
    return Json::object({{"nowMeasure", changed.nowMeasure}, {"maxMeasure", changed.maxMeasure}, {"page", changed.page}});
}

char* answer(Changed changed)
{
    return answer(changedRecord(changed));
}

// A file command that failed: the message that says why, in the user's language.
char* failure(messages::FileCommand command, std::string_view name, const Error& error)
{
    return answer(Json::object({{"ok", false}, {"message", messages::failureMessage(command, std::string(name), error, editor().words)}}));
}

std::string_view text(const char* bytes, int size)
{
    return {bytes, static_cast<std::size_t>(std::max(size, 0))};
}

ChartTexts chartTexts(const char* song, int songSize, const char* character, int characterSize, const char* part, int partSize)
{
    return {std::string(text(song, songSize)), std::string(text(character, characterSize)), std::string(text(part, partSize))};
}

template <class Values>
Json numbers(const Values& values)
{
    Json::Array list;
    for (const int value : values)
        list.emplace_back(value);
    return list;
}

// The page's layout (chart/PageLayout.h), in CSS pixels of the client area.
Json layoutRecord()
{
    std::vector<int> rowTops;
    for (int row = 0; row < kPageRows; ++row)
        rowTops.push_back(layout::rowTop(row));
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(layout::kMarkerColour));
    return Json::object({{"clientWidth", layout::kClientWidth},
                         {"clientHeight", layout::kClientHeight},
                         {"columnWidth", layout::kColumnWidth},
                         {"barTops", numbers(layout::kBarTops)},
                         {"barHeight", layout::kBarHeight},
                         {"rowLeft", layout::kRowLeft},
                         {"rowWidth", layout::kRowWidth},
                         {"rowHeight", layout::kRowHeight},
                         {"rowTops", numbers(rowTops)},
                         {"markerLefts", numbers(layout::kMarkerLefts)},
                         {"markerWidth", layout::kMarkerWidth},
                         {"markerColour", std::string_view(colour)}});
}

// A dialog's filter list as the browser's pickers take its types.
Json pickerTypesRecord(std::string_view filterList)
{
    Json::Array types;
    for (const web::PickerType& type : web::pickerTypes(filterList)) {
        Json::Array extensions(type.extensions.begin(), type.extensions.end());
        types.push_back(Json::object({{"description", type.description}, {"extensions", std::move(extensions)}}));
    }
    return types;
}

// `raster` as an ImageData's size and RGBA bytes, top row first.
Json imageRecord(const pic::Raster& raster)
{
    std::string bytes;
    bytes.reserve(raster.pixels.size() * 4);
    for (const std::uint32_t rgb : raster.pixels) {
        bytes += static_cast<char>((rgb >> 16) & 0xFF);
        bytes += static_cast<char>((rgb >> 8) & 0xFF);
        bytes += static_cast<char>(rgb & 0xFF);
        bytes += static_cast<char>(0xFF);
    }
    return Json::object({{"width", raster.width}, {"height", raster.height}, {"rgba", Json::bytes(bytes)}});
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

// A file's bytes to write, and the name to download it under where the browser has no save
// picker.
char* fileToWrite(std::string bytes, std::string downloadName)
{
    return answer(Json::object({{"ok", true}, {"bytes", Json::bytes(bytes)}, {"downloadName", std::move(downloadName)}}));
}

}  // namespace

extern "C" {

// What the page takes from the core by name: "fileCommands" (the numbers quorl_file_failure
// takes), "filters" (the dialogs' filter lists as the pickers' types) and "layout".
EMSCRIPTEN_KEEPALIVE char* quorl_interface()
{
    using messages::FileCommand;
    return answer(Json::object({
        {"fileCommands", Json::object({{"open", static_cast<int>(FileCommand::Open)},
                                       {"save", static_cast<int>(FileCommand::Save)},
                                       {"export", static_cast<int>(FileCommand::Export)}})},
        {"filters", Json::object({{"textFile", pickerTypesRecord(messages::kTextFileFilter)},
                                  {"htmlFile", pickerTypesRecord(messages::kHtmlFileFilter)}})},
        {"layout", layoutRecord()},
    }));
}

// Starts the editor as the window starts (the start-up reset), speaking the first of the
// user's `languages` (a list separated by commas, as the browser prefers them) it speaks:
// {language}, for the page's lang.
EMSCRIPTEN_KEEPALIVE char* quorl_start(const char* languages, int size)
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
    return answer(Json::object({{"language", editor().words.language()}}));
}

// A keydown (web/DomKeys.h): {command: whether the key is one of the chart's, which the page
// then keeps from the browser; changed: what it changed}.
EMSCRIPTEN_KEEPALIVE char* quorl_press_key(const char* code, int codeSize, const char* key, int keySize, int keyCode, int composing)
{
    const int virtualKey = web::virtualKeyCode({text(code, codeSize), text(key, keySize), keyCode, composing != 0});
    if (!isCommandKey(virtualKey))
        return answer(Json::object({{"command", false}}));
    return answer(Json::object({{"command", true}, {"changed", changedRecord(pressKey(editor().chart, virtualKey))}}));
}

// A press of the DOM's mouse button `domButton` (0 left, 1 middle, 2 right, 3 and 4 the side
// buttons) on row box `index`, `x` pixels from its left edge.
EMSCRIPTEN_KEEPALIVE char* quorl_press_mouse(int index, int domButton, float x)
{
    const int button = domButton == 0 ? kLeftButton : domButton == 1 ? kMiddleButton : domButton == 2 ? kRightButton : 8 << (domButton - 3);
    return answer(pressMouse(editor().chart, index, button, x));
}

EMSCRIPTEN_KEEPALIVE char* quorl_previous_page()
{
    return answer(PageBack(editor().chart));
}

EMSCRIPTEN_KEEPALIVE char* quorl_next_page()
{
    return answer(nextPageInsideTheChart(editor().chart));
}

EMSCRIPTEN_KEEPALIVE char* quorl_shorten()
{
    return answer(shortenChart(editor().chart));
}

EMSCRIPTEN_KEEPALIVE char* quorl_lengthen()
{
    return answer(lengthenChart(editor().chart));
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

// Open refuses a file of `size` bytes, larger than the program reads, before it is read:
// {ok: true} when it may be read, or {ok: false, message}.
EMSCRIPTEN_KEEPALIVE char* quorl_open_too_large(const char* name, int nameSize, double size)
{
    if (size <= static_cast<double>(kLargestFileRead))
        return answer(Json::object({{"ok", true}}));
    return failure(messages::FileCommand::Open, text(name, nameSize),
                   errors::FileTooLarge{static_cast<std::uint64_t>(size), kLargestFileRead});
}

// Open of the `size` bytes at `bytes`, read from the file `name`: the chart takes them,
// {ok: true, texts: {song, character, part}}, with a `warning` to show after them when their
// bytes look like UTF-8; or the chart stays, {ok: false, message}.
EMSCRIPTEN_KEEPALIVE char* quorl_open(const char* name, int nameSize, const char* bytes, int size)
{
    const Result<TextsRead, ChartTextError> read = readChartText(text(bytes, size), editor().chart);
    if (!read)
        return failure(messages::FileCommand::Open, text(name, nameSize), read.error());
    const ChartTexts& texts = read.value().texts;
    Json::Object record = {{"ok", true},
                           {"texts", Json::object({{"song", texts.song}, {"character", texts.character}, {"part", texts.part}})}};
    if (read.value().textsLookLikeUtf8) {
        record.emplace_back("warning", messages::warningMessage(messages::FileCommand::Open, std::string(text(name, nameSize)),
                                                                errors::TextsLookLikeUtf8{}, editor().words));
    }
    return answer(Json::object(std::move(record)));
}

// Save, `dialogName` being the name the dialog offers ("" before the first file): {ok: true,
// bytes: the chart file, downloadName}, or {ok: false, message} when it cannot be written.
EMSCRIPTEN_KEEPALIVE char* quorl_save(const char* dialogName, int dialogNameSize, const char* song, int songSize, const char* character,
                                      int characterSize, const char* part, int partSize)
{
    const std::string_view offered = text(dialogName, dialogNameSize);
    std::string downloadName = web::chartDownloadName(offered);
    Result<std::string, ChartTextError> file =
        formatChartText(editor().chart, chartTexts(song, songSize, character, characterSize, part, partSize));
    if (!file)
        return failure(messages::FileCommand::Save, offered.empty() ? std::string_view(downloadName) : offered, file.error());
    return fileToWrite(std::move(file).value(), std::move(downloadName));
}

// HTML: {ok: true, bytes: the HTML page, downloadName}.
EMSCRIPTEN_KEEPALIVE char* quorl_export(const char* dialogName, int dialogNameSize, const char* song, int songSize, const char* character,
                                        int characterSize, const char* part, int partSize)
{
    return fileToWrite(renderHtmlPage(editor().chart, chartTexts(song, songSize, character, characterSize, part, partSize)),
                       web::pageDownloadName(text(dialogName, dialogNameSize)));
}

// A file command the browser failed: `command` (a number of quorl_interface's fileCommands)
// on the file `name`, empty when the file picker failed before a file was chosen.
// `domError` is the name of the browser's DOMException, `browserText` its own words, which
// are English: they stand for a reason the program has no words for only where the page
// speaks English, and otherwise the program names the DOMException. {ok: false, message}, or
// no record for a command that is none.
EMSCRIPTEN_KEEPALIVE char* quorl_file_failure(int command, const char* name, int nameSize, const char* domError, int domErrorSize,
                                              const char* browserText, int browserTextSize)
{
    const std::optional<messages::FileCommand> failed = fileCommand(command);
    if (!failed)
        return nullptr;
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

// The pictures the page is drawn from, by the generator that draws the desktop's, each as
// {width, height, rgba}: {tiles: step tiles 0 to 4, unknown: the tile of any other step
// value, bar}.
EMSCRIPTEN_KEEPALIVE char* quorl_draw_pictures()
{
    Json::Array tiles;
    for (int value = 0; value <= 4; ++value)
        tiles.push_back(imageRecord(pic::stepTile(value)));
    return answer(Json::object(
        {{"tiles", std::move(tiles)}, {"unknown", imageRecord(pic::unknownStepTile())}, {"bar", imageRecord(pic::measureBar())}}));
}

// The names a screen reader reads that no command changes: {page, previousPage, nextPage,
// shortenChart, lengthenChart}, the small buttons' by what they do. Takes the counters'
// captions as the page shows them ("Now:", "Max:"), which what is said of the counters later
// reads with their values.
EMSCRIPTEN_KEEPALIVE char* quorl_accessible_names(const char* nowCaption, int nowCaptionSize, const char* maxCaption, int maxCaptionSize)
{
    editor().nowCaption = text(nowCaption, nowCaptionSize);
    editor().maxCaption = text(maxCaption, maxCaptionSize);
    using messages::PageButton;
    const messages::Words& words = editor().words;
    return answer(Json::object({{"page", messages::pageName(words)},
                                {"previousPage", messages::pageButtonName(PageButton::PreviousPage, words)},
                                {"nextPage", messages::pageButtonName(PageButton::NextPage, words)},
                                {"shortenChart", messages::pageButtonName(PageButton::ShortenChart, words)},
                                {"lengthenChart", messages::pageButtonName(PageButton::LengthenChart, words)}}));
}

// A counter read with its caption, both as the page shows them ("Now:", "3"): {text}.
EMSCRIPTEN_KEEPALIVE char* quorl_counter_text(const char* caption, int captionSize, const char* shown, int shownSize)
{
    return answer(Json::object({{"text", messages::counterText(text(caption, captionSize), text(shown, shownSize))}}));
}

// What a screen reader is told of the page since it was last told: {said: what to say now
// ("" for nothing), renamed: [{row, name}] for each page row that reads otherwise than it
// did}; a key renames one row or two, and the page reads no more than that. The first call
// names every row and says nothing. `pageFocused` is 1 while the page holds the keyboard
// focus, `focusArrived` 1 when the focus came to it with this command (a screen reader then
// says the cursor row as it comes); `nowShown` and `maxShown` are the counters' values as the
// page shows them.
EMSCRIPTEN_KEEPALIVE char* quorl_what_changed(int pageFocused, int focusArrived, int nowShown, int maxShown)
{
    const Chart& chart = editor().chart;
    const PageShown shown = pageShown(chart);
    std::optional<PageShown>& told = editor().told;
    Json::Array renamed;
    const auto name = [&](int row) {
        renamed.push_back(
            Json::object({{"row", row}, {"name", messages::rowName(pageRowPlace(chart, row), chart.pageRowStep(row), editor().words)}}));
    };
    std::string said;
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
        said = messages::changeAnnouncement(changes, chart, now, max, focus, editor().words);
    }
    told = shown;
    return answer(Json::object({{"said", std::move(said)}, {"renamed", std::move(renamed)}}));
}

}  // extern "C"
