#pragma once

#include <array>
#include <string_view>

// The fixed texts of the HTML chart page, shared by its writer and its reader. The page is
// CP932; the Japanese labels are given as their bytes.
namespace quorl::page {

inline constexpr std::string_view kLineEnd = "\r\n";

// The cells of one step row by step value (0 to 4), then the measure frame and the spacer.
inline constexpr std::array<std::string_view, 7> RowCellTable = {
    R"(<TD colspan=4>&nbsp;</TD>)",
    R"(<TD class="white"width=25%>&nbsp;</TD><TD class="yellow"colspan=3></TD>)",
    R"(<TD class="red" width=25%>&nbsp;</TD><TD class="white" width=25%></TD><TD class="red" colspan=2></TD>)",
    R"(<TD class="blue" width=50% colspan=2>&nbsp;</TD><TD class="white" width=25%></TD><TD class="blue">&nbsp;</TD>)",
    R"(<TD class="green" width=75% colspan=3>&nbsp;</TD><TD class="white" width=25%></TD>)",
    R"(<TD style=background-color:#000000 rowspan=16></TD>)",
    R"(<TH colspan=6>&nbsp;</TH>)",
};
inline constexpr std::size_t kLaneCells = 5;  // entries 0 to 4, by step value
inline constexpr std::size_t kMeasureFrameCell = 5;
inline constexpr std::size_t kSpacerCell = 6;

inline constexpr std::string_view kRowStart = "<TR>";
inline constexpr std::string_view kRowEnd = "</TR>";

// The spacer row that begins every measure and closes every column.
inline constexpr std::string_view kSpacerRow = "<TR><TH colspan=6>&nbsp;</TH></TR>";
static_assert(kSpacerRow.substr(0, kRowStart.size()) == kRowStart && kSpacerRow.ends_with(kRowEnd) &&
              kSpacerRow.substr(kRowStart.size(), kSpacerRow.size() - kRowStart.size() - kRowEnd.size()) == RowCellTable[kSpacerCell]);

inline constexpr std::array<std::string_view, 11> kHeadStart = {
    "<HTML><HEAD>",
    R"(<STYLE TYPE="text/css">)",
    "<!--",
    "td{background-color:#808080;font-size:2pt;}",
    "td.yellow{background-color:#FFFF00;font-size:2pt;}",
    "td.red{background-color:#FF0000;font-size:2pt;}",
    "td.blue{background-color:#0000FF;font-size:2pt;}",
    "td.green{background-color:#00FF00;font-size:2pt;}",
    "td.white{background-color:#F8F8F8;font-size:2pt;}",
    "th{background-color:#80FFFF;font-size:1pt;}",
    "td.black{background-color:#000000;}",
};
inline constexpr std::string_view kTitleStart = "--></STYLE><TITLE>";
inline constexpr std::string_view kTitleSeparator = " / ";
inline constexpr std::string_view kTitleEnd = "</TITLE></HEAD>";
inline constexpr std::string_view kBodyStart = "<BODY bgcolor=#000000 style=color:white>";

// The info block: 曲： song <BR>キャラ： character <BR>パート： part <BR><BR>
inline constexpr std::string_view kSongLabel = "\x8B\xC8\x81\x46";
inline constexpr std::string_view kCharacterLabel = "<BR>\x83\x4C\x83\x83\x83\x89\x81\x46";
inline constexpr std::string_view kPartLabel = "<BR>\x83\x70\x81\x5B\x83\x67\x81\x46";
inline constexpr std::string_view kInfoEnd = "<BR><BR>";

inline constexpr std::string_view kTableStart = R"(<TABLE width=100%><TR><TD valign=top class="black"><TABLE width=60pt valign=top>)";
inline constexpr std::string_view kColumnBreak = R"(    </TABLE></TD><TD valign=top class="black"><TABLE width=60pt valign=top>)";
inline constexpr std::string_view kBandBreak =
    R"(    </TABLE></TD><tr><td valign=top class="black"><BR><BR><BR><BR>&nbsp;</td></tr><tr><TD class="black" valign=top><TABLE width=60pt valign=top>)";
inline constexpr std::string_view kClosingLine = "</TD></TR></table></td></tr></table>";
inline constexpr std::string_view kFooterStart = "<BR>Made with QuorltoHTML Ver";
inline constexpr std::string_view kFooterHolder = "(c) the QuorltoHTML contributors";

inline constexpr int kMeasuresPerColumn = 4;
inline constexpr int kMeasuresPerBand = 40;

}  // namespace quorl::page
