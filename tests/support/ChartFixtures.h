#pragma once

// Charts and texts to test with: one small chart worth losing, texts as people write them,
// and random texts for round trips.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "chart/Chart.h"

namespace quorl::test_support {

// Four measures with a step in the first and in the last, as typed in the window.
inline Chart someChart()
{
    Chart chart;
    chart.MaxMeasure = 4;
    chart.NoteGrid.set(0, 0, 1);
    chart.NoteGrid.set(3, 15, 4);
    return chart;
}

// Texts as charts carry them: kanji (with 髙, outside JIS X 0208's first levels), half-width
// katakana, kana.
inline const ChartTexts kJapaneseTexts{"髙橋の曲", "ｷｬﾗ", "パート"};

enum class TextsFor {
    ChartFile,  // characters a chart file holds and gives back
    Page,       // and characters only a page can carry, as references
};

// A random text made of pieces that charts' texts really hold: ASCII with markup characters
// and references typed as text, kana (full and half width), kanji, full-width forms, and blanks
// at either end now and then.
inline std::string randomText(std::mt19937& random, TextsFor texts = TextsFor::ChartFile)
{
    static const std::vector<std::string> kChartFilePieces = {
        "Song",   "a", "0",  " ",   "~",    "\\", "&",  "<b>",  "&amp;", "\"", "'", ">", "&#x41;", "/",  "曲",   "譜面", "恋のステップ",
        "キャラ", "ｱ", "ｶﾞ", "ｷｬﾗ", "ﾊﾟｰﾄ", "ー", "：", "髙橋", "﨑",    "①",  "Ⅹ", "Ⅲ", "！",     "　", "～☆♪", "㈱",   "Ａ"};
    static const std::vector<std::string> kPageOnlyPieces = {"¥", "〜", "🎵", "한"};
    const std::size_t choices = kChartFilePieces.size() + (texts == TextsFor::Page ? kPageOnlyPieces.size() : 0);
    std::string text;
    for (int i = std::uniform_int_distribution(0, 8)(random); i > 0; --i) {
        const std::size_t piece = std::uniform_int_distribution<std::size_t>(0, choices - 1)(random);
        text += piece < kChartFilePieces.size() ? kChartFilePieces[piece] : kPageOnlyPieces[piece - kChartFilePieces.size()];
    }
    return text;
}

}  // namespace quorl::test_support
