// What only the Windows build of the commands has to do: folders past MAX_PATH, and messages in
// the console's code page.
#include <gtest/gtest.h>
#include <windows.h>

#include "base/WindowsFileCalls.h"
#include "commands/CommandRun.h"
#include "commands/MessageBytes.h"
#include "commands/Quorl2Html.h"
#include "support/TempDir.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// A -d folder deeper than MAX_PATH, on a Windows whose long-path policy is off: it is known as a
// folder and written into, as the writer writes long paths.
TEST(WindowsCommand, AnOutputFolderOf300CharactersIsUsed)
{
    TempDir dir;
    test_support::writeBytes(dir / "chart.txt", "S\r\nC\r\nP\r\n 0 \r\n");
    fs::path folder = dir.path();
    while (folder.native().size() < 300) {
        folder /= std::wstring(40, L'譜');
        ASSERT_TRUE(::CreateDirectoryW(fileio::systemPath(folder).c_str(), nullptr)) << ::GetLastError();
    }

    const CommandRun run = runCommand(runQuorl2Html, {"-d", utf8Name(folder), utf8Name(dir / "chart.txt")});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(::GetFileAttributesW(fileio::systemPath(folder / L"chart.html").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Messages to a pipe or file go in the code page of the console the command runs in, which is
// what PowerShell and `more` read them with; without a console, or with a UTF-8 one, as UTF-8.
TEST(WindowsCommand, MessagesForAPipeAreInTheConsolesCodePage)
{
    const std::string message = "quorl2html: 髙橋.txt: ファイルを開けない 🎵\n";

    EXPECT_EQ(windows::messageBytes(message, 932),
              "quorl2html: \xFB\xFC\x8B\xB4.txt: \x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8A\x4A\x82\xAF\x82\xC8\x82\xA2 ?\n");
    EXPECT_EQ(windows::messageBytes("ä", 437), "\x84");
    EXPECT_EQ(windows::messageBytes("髙", 437), "?") << "no look-alike of another character";
    EXPECT_EQ(windows::messageBytes(message, 0), message);
    EXPECT_EQ(windows::messageBytes(message, CP_UTF8), message);
}

}  // namespace
}  // namespace quorl
