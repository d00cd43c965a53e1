// Plays a session of editing events through the chart library, as the desktop window applies
// them, and writes the chart file and the HTML page the session ends with: the native half of
// the web page's parity test (web/tests/parity.test.mjs), which plays the same session in
// browsers.
//
//   replay_events EVENTS CHART PAGE
//
// EVENTS holds one event a line:
//   key CODE                       a key, by its virtual-key code
//   mouse ROW left|middle|right X  a mouse press on page row ROW, X pixels from its left edge
//   back | next | shorten | lengthen   the page and length buttons
//   song|character|part TEXT       a text box's text (UTF-8), as typed before Save and HTML
//   open PATH                      Open of the chart file at PATH, its texts in the boxes
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "chart/ChartFile.h"
#include "chart/Editing.h"
#include "html/HtmlPage.h"

namespace {

using namespace quorl;

// Applies the event on `line` to the chart or the texts; false when the line is no event.
bool play(const std::string& line, Chart& chart, ChartTexts& texts)
{
    std::istringstream words(line);
    std::string what;
    words >> what;
    const std::string rest = line.size() > what.size() ? line.substr(what.size() + 1) : std::string();
    if (what == "key") {
        int keyCode = 0;
        if (!(words >> keyCode))
            return false;
        pressKey(chart, keyCode);
        return true;
    }
    if (what == "mouse") {
        static const std::map<std::string, int> buttons = {{"left", kLeftButton}, {"middle", kMiddleButton}, {"right", kRightButton}};
        int row = 0;
        std::string button;
        float x = 0;
        if (!(words >> row >> button >> x) || !buttons.contains(button) || row < 0 || row >= 32)
            return false;
        pressMouse(chart, row, buttons.at(button), x);
        return true;
    }
    if (what == "open") {
        const Result<TextsRead, ChartFileError> read = ReadChartFile(pathFromUtf8(rest), chart);
        if (read)
            texts = read.value().texts;
        return bool(read);
    }
    using Rule = Changed (*)(Chart&);
    static const std::map<std::string, Rule> pageButtons = {
        {"back", PageBack}, {"next", nextPageInsideTheChart}, {"shorten", shortenChart}, {"lengthen", lengthenChart}};
    if (const auto button = pageButtons.find(what); button != pageButtons.end()) {
        button->second(chart);
        return true;
    }
    const std::map<std::string, std::string*> boxes = {{"song", &texts.song}, {"character", &texts.character}, {"part", &texts.part}};
    if (const auto box = boxes.find(what); box != boxes.end()) {
        *box->second = rest;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: replay_events EVENTS CHART PAGE\n";
        return 2;
    }
    std::ifstream events(argv[1]);
    if (!events) {
        std::cerr << "replay_events: cannot read " << argv[1] << '\n';
        return 1;
    }
    Chart chart;
    chart.startupReset();
    ChartTexts texts;
    int lineNumber = 0;
    for (std::string line; std::getline(events, line);) {
        ++lineNumber;
        if (!line.empty() && !play(line, chart, texts)) {
            std::cerr << "replay_events: line " << lineNumber << " is no event: " << line << '\n';
            return 1;
        }
    }
    if (!WriteChartFile(argv[2], chart, texts) || !WriteHtmlPage(argv[3], chart, texts)) {
        std::cerr << "replay_events: cannot write the chart file or the page\n";
        return 1;
    }
    return 0;
}
