// The previous release's installer's edits of PATH (its plug-in's rules, which the package's
// upgrade from it relies on): its folder added once at the end, and taken out again so that
// the value is byte for byte what it was, whatever else it holds and however long it is.
#include "PathEntries.h"

#include <gtest/gtest.h>

namespace quorl::installer {
namespace {

const std::wstring kFolder = LR"(C:\Program Files\QuorltoHTML)";

struct RoundTrip {
    const char* name;
    std::wstring path;
    std::wstring added;  // what the installer writes
};

TEST(PathEntries, AddedAtTheEndAndTakenOutAgainByteForByte)
{
    // Three thousand characters and more: NSIS's own strings would have read this as empty.
    std::wstring longPath;
    for (int i = 0; longPath.size() < 3000; ++i)
        longPath += LR"(C:\Tools\Folder )" + std::to_wstring(i) + LR"(\bin;)";
    longPath += LR"(C:\Program Files\QuorltoHTML Tools)";
    ASSERT_GT(longPath.size(), 3000u);

    for (const RoundTrip& c : std::initializer_list<RoundTrip>{
             {"Empty", L"", kFolder},
             {"OneEntry", LR"(C:\bin)", LR"(C:\bin;)" + kFolder},
             {"TrailingSeparator", LR"(C:\bin;)", LR"(C:\bin;;)" + kFolder},
             {"EmptyEntriesKept", LR"(;C:\a;;%SystemRoot%\system32)", LR"(;C:\a;;%SystemRoot%\system32;)" + kFolder},
             {"NeighbourWithALongerName", LR"(C:\Program Files\QuorltoHTML Tools)", LR"(C:\Program Files\QuorltoHTML Tools;)" + kFolder},
             {"ThreeThousandCharacters", longPath, longPath + L";" + kFolder},
         }) {
        const std::optional<std::wstring> added = withFolderAdded(c.path, kFolder);
        ASSERT_TRUE(added) << c.name;
        EXPECT_EQ(*added, c.added) << c.name;
        EXPECT_EQ(withFolderAdded(*added, kFolder), std::nullopt) << c.name << ": added twice";
        EXPECT_EQ(withFolderRemoved(*added, kFolder), c.path) << c.name;
        EXPECT_EQ(withFolderRemoved(c.path, kFolder), std::nullopt) << c.name;
    }
}

// The folder is known however it was written: in any case, with a trailing backslash; never a
// neighbour whose name only begins like it.
TEST(PathEntries, KnowTheFolderAsWindowsKnowsFileNames)
{
    EXPECT_TRUE(namesFolder(LR"(c:\program files\quorltohtml)", kFolder));
    EXPECT_TRUE(namesFolder(LR"(C:\Program Files\QuorltoHTML\)", kFolder));
    EXPECT_TRUE(namesFolder(kFolder, kFolder + L"\\"));
    EXPECT_FALSE(namesFolder(LR"(C:\Program Files\QuorltoHTML Tools)", kFolder));
    EXPECT_FALSE(namesFolder(LR"(C:\Program Files\QuorltoHTML\bin)", kFolder));
    EXPECT_FALSE(namesFolder(L"", kFolder));

    EXPECT_EQ(withFolderAdded(LR"(C:\a;c:\PROGRAM FILES\QUORLTOHTML\;C:\b)", kFolder), std::nullopt);
    EXPECT_EQ(withFolderRemoved(LR"(C:\a;c:\PROGRAM FILES\QUORLTOHTML\;C:\b)", kFolder), LR"(C:\a;C:\b)");
    EXPECT_EQ(withFolderRemoved(kFolder + LR"(;C:\Program Files\QuorltoHTML Tools)", kFolder), LR"(C:\Program Files\QuorltoHTML Tools)");
}

}  // namespace
}  // namespace quorl::installer
