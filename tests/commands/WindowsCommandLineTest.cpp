// The command line as Windows hands it to a program, split as Microsoft's C runtime splits it,
// and which arguments the program may expand as wildcards.
#include "commands/WindowsCommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorl::windows {
namespace {

// The two vectors run in parallel: expandable[i] says whether arguments[i] may be expanded as a
// wildcard.
struct SplitCase {
    const char* name;
    std::wstring line;
    std::vector<std::wstring> arguments;  // after the program's name
    std::vector<bool> expandable;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, GivesTheArgumentsAsTheCRuntimeDoes)
{
    const std::vector<CommandLineArgument> split = splitCommandLine(GetParam().line);

    ASSERT_FALSE(split.empty());
    std::vector<std::wstring> texts;
    std::vector<bool> expandable;
    // Element 0 is the program's name, which the cases leave out, so the comparison starts at 1.
    for (std::size_t i = 1; i < split.size(); ++i) {
        texts.push_back(split[i].text);
        expandable.push_back(split[i].expandable);
    }
    EXPECT_EQ(texts, GetParam().arguments);
    EXPECT_EQ(expandable, GetParam().expandable);
}

// An argument is expandable when a wildcard stands outside quotes: "a*.txt" in quotes is a plain
// name, while "my charts"\*.txt has its star after the closing quote. Backslashes are special just
// before a quote, so the two in "C:\charts\\" give one and the quote still closes, whereas C:\a\\b
// keeps all of its own. Inside quotes a doubled quote is one literal quote, and an empty pair is
// still an argument.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineSplit,
    testing::Values(
        SplitCase{"Plain", LR"(quorl2html.exe a.txt  b.html)", {L"a.txt", L"b.html"}, {false, false}},
        SplitCase{"QuotedProgramWithBlanks", LR"("C:\Program Files\QuorltoHTML\quorl2html.exe" 譜面.txt)", {L"譜面.txt"}, {false}},
        SplitCase{"QuotedBlanks", LR"(q "my charts\髙橋 の曲.txt" out.html)", {LR"(my charts\髙橋 の曲.txt)", L"out.html"}, {false, false}},
        SplitCase{"Wildcard", LR"(q -d pages -- charts\*.txt)", {L"-d", L"pages", L"--", LR"(charts\*.txt)"}, {false, false, false, true}},
        SplitCase{"QuotedWildcardIsAName", LR"(q "a*.txt")", {L"a*.txt"}, {false}},
        SplitCase{"WildcardBesideAQuotedFolder", LR"(q "my charts"\*.txt)", {LR"(my charts\*.txt)"}, {true}},
        SplitCase{"DriveRelativeWildcard", LR"(q D:*.txt)", {L"D:*.txt"}, {true}},
        SplitCase{"EscapedQuote", LR"(q a\"b)", {L"a\"b"}, {false}},
        SplitCase{"BackslashesBeforeAQuote", LR"(q "C:\charts\\" x)", {LR"(C:\charts\)", L"x"}, {false, false}},
        SplitCase{"BackslashesElsewhere", LR"(q C:\a\\b)", {LR"(C:\a\\b)"}, {false}},
        SplitCase{"DoubledQuoteInsideQuotes", LR"(q "say ""hi""")", {L"say \"hi\""}, {false}},
        SplitCase{"EmptyQuoted", LR"(q "" x)", {L"", L"x"}, {false, false}},
        SplitCase{"TabsAndTrailingBlanks", L"q\ta.txt\t ", {L"a.txt"}, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternFolder, KeepsTheFolderOrTheDriveThatMatchesAreIn)
{
    EXPECT_EQ(patternFolder(LR"(charts\*.txt)"), LR"(charts\)");
    EXPECT_EQ(patternFolder(L"charts/*.txt"), L"charts/");
    EXPECT_EQ(patternFolder(L"D:*.txt"), L"D:");
    EXPECT_EQ(patternFolder(LR"(D:\*.txt)"), LR"(D:\)");
    EXPECT_EQ(patternFolder(L"*.txt"), L"");
}

// name is a bare file name, while pattern may carry a folder or drive, which takes no part in the
// match.
struct MatchCase {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
};

// Windows' search also matches a file's short 8.3 name ("X~1.HTM" for x.html), so its finds
// are matched again by their long names, as the user typed the pattern.
TEST(WildcardMatch, TakesOnlyWhatThePatternSaysOfTheLongName)
{
    // Letter case is ignored, "?" stands for exactly one character here (a?.txt refuses a12.txt),
    // and "*" may stand for nothing, as in "ab" with a*b*. The whole name has to be used up, which
    // rules out notes.txt.bak for *.txt. Two patterns follow Windows custom: *.* takes names
    // without a dot, and *. takes only those.
    for (const MatchCase& c : std::initializer_list<MatchCase>{
             {L"y.htm", L"*.htm", true},
             {L"x.html", L"*.htm", false},
             {L"x.html", L"*.html", true},
             {L"notes.txt.bak", L"*.txt", false},
             {L"A1.TXT", LR"(charts\a*.txt)", true},
             {L"a12.txt", L"a?.txt", false},
             {L"a1.txt", L"a?.txt", true},
             {L"a1.txt", L"D:a*.txt", true},
             {L"ab", L"a*b*", true},
             {L"aXbYc", L"a*b*c", true},
             {L"aXbY", L"a*b*c", false},
             {L"README", L"*.*", true},
             {L"README", L"*.", true},
             {L"read.me", L"*.", false},
             {L"譜面1.txt", L"譜面*.txt", true},
         }) {
        // Wide strings do not print as text on a narrow stream, so both go through a path, which
        // converts them.
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.matches)
            << std::filesystem::path(c.name) << " " << std::filesystem::path(c.pattern);
    }
}

}  // namespace
}  // namespace quorl::windows
