// The editor's core for the web page: the chart library's rules, the chart file, the HTML page
// and the messages, behind plain C functions that the page's script calls. The page maps each
// event to one call and redraws what the call says changed; every rule, format and wording
// is here, none in the script. One editor per page, as one window per program.
//
// Texts go in as UTF-8 strings; bytes and texts come out through the result buffer
// (quorl_result_data and quorl_result_size), valid until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileIo.h"
#include "chart/ChartText.h"
#include "chart/Editing.h"
#include "html/HtmlPage.h"
#include "messages/DialogFilters.h"
#include "messages/Language.h"
#include "messages/WindowText.h"

namespace {

using namespace quorl;

struct WebEditor {
    Chart chart;
    messages::Words words = messages::Words::english(messages::Register::Window);
    std::string result;
};

WebEditor& editor()
{
    static WebEditor instance;
    return instance;
}

// What a rule changed, as bits: 1 the now counter, 2 the max counter, 4 the page.
int bits(Changed changed)
{
    return (changed.nowMeasure ? 1 : 0) | (changed.maxMeasure ? 2 : 0) | (changed.page ? 4 : 0);
}

// The outcome of a file command: its bytes (a file, or the texts read), or the message of its
// failure in the user's language.
int answer(std::string bytes, bool ok)
{
    editor().result = std::move(bytes);
    return ok ? 1 : 0;
}

int failure(messages::FileCommand command, const char* name, const Error& error)
{
    return answer(messages::failureMessage(command, name, error, editor().words), false);
}

}  // namespace

extern "C" {

// Starts the editor as the window starts (the start-up reset), speaking the first of the
// user's `languages` (a list separated by commas, as the browser prefers them) it speaks.
EMSCRIPTEN_KEEPALIVE void quorl_start(const char* languages)
{
    std::vector<std::string> preferred;
    const std::string_view list = languages;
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

// The dialogs' filter lists: 0 the chart file's, 1 the HTML file's.
EMSCRIPTEN_KEEPALIVE const char* quorl_filter(int which)
{
    return (which == 0 ? messages::kTextFileFilter : messages::kHtmlFileFilter).data();
}

// Open refuses a file of `size` bytes, larger than the program reads, before it is read.
EMSCRIPTEN_KEEPALIVE int quorl_open_too_large(const char* name, double size)
{
    if (size <= static_cast<double>(kLargestFileRead))
        return answer({}, true);
    return failure(messages::FileCommand::Open, name, errors::FileTooLarge{static_cast<std::uint64_t>(size), kLargestFileRead});
}

// Open of the `size` bytes at `bytes`, read from the file `name`: the chart takes them, and the
// result holds the song, character and part, each ended by a zero byte; or the chart stays,
// and the result says why.
EMSCRIPTEN_KEEPALIVE int quorl_open(const char* name, const char* bytes, int size)
{
    const Result<ChartTexts> read = readChartText(std::string_view(bytes, static_cast<std::size_t>(size)), editor().chart);
    if (!read)
        return failure(messages::FileCommand::Open, name, read.error());
    const ChartTexts& texts = read.value();
    return answer(texts.song + '\0' + texts.character + '\0' + texts.part + '\0', true);
}

// Save: the result is the chart file, or why it cannot be written.
EMSCRIPTEN_KEEPALIVE int quorl_save(const char* name, const char* song, const char* character, const char* part)
{
    Result<std::string> file = formatChartText(editor().chart, {song, character, part});
    if (!file)
        return failure(messages::FileCommand::Save, name, file.error());
    return answer(std::move(file).value(), true);
}

// A file command the browser failed: reading the file Open chose (`command` 0), or writing
// the file Save (1) or HTML (2) chose. `domError` is the name of the browser's DOMException,
// `text` its own words for the reasons the program has none for.
EMSCRIPTEN_KEEPALIVE int quorl_file_failure(int command, const char* name, const char* domError, const char* text)
{
    const std::string_view kind = domError;
    SystemError system{SystemReason::Other, 0, text};
    if (kind == "NotFoundError")
        system.reason = SystemReason::NotFound;
    else if (kind == "NotAllowedError" || kind == "SecurityError")
        system.reason = SystemReason::AccessDenied;
    else if (kind == "QuotaExceededError")
        system.reason = SystemReason::DiskFull;
    else if (kind == "NoModificationAllowedError")
        system.reason = SystemReason::InUse;
    if (command == 0)
        return failure(messages::FileCommand::Open, name, errors::CannotRead{system});
    return failure(command == 1 ? messages::FileCommand::Save : messages::FileCommand::Export, name, errors::CannotWrite{system});
}

// HTML: the result is the HTML page.
EMSCRIPTEN_KEEPALIVE int quorl_export(const char* song, const char* character, const char* part)
{
    return answer(renderHtmlPage(editor().chart, {song, character, part}), true);
}

EMSCRIPTEN_KEEPALIVE const char* quorl_result_data()
{
    return editor().result.data();
}

EMSCRIPTEN_KEEPALIVE int quorl_result_size()
{
    return static_cast<int>(editor().result.size());
}

}  // extern "C"
