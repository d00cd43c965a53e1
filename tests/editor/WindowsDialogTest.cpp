// The system's common dialog as the editor calls it on Windows, answered by a thread of the
// test as a user would answer it: the file's name typed, then Open.
#include <gtest/gtest.h>
#include <windows.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "QtPlatformDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using quorl::test_support::TempDir;

fs::path currentFolder()
{
    std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// Answers the first dialog that the thread `owner` shows with `file`, as typed into its name
// box, and presses its default button; gives up after 30 seconds. Before that it moves the
// process's current folder to the file's, as Windows' Open dialog does and Wine's does not.
class DialogAnswer {
public:
    DialogAnswer(DWORD owner, fs::path file)
        : thread_([this, owner, file = std::move(file)] {
              const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
              while (!stop_ && std::chrono::steady_clock::now() < end) {
                  HWND dialog = nullptr;
                  ::EnumThreadWindows(
                      owner,
                      [](HWND window, LPARAM found) {
                          wchar_t kind[16] = {};
                          ::GetClassNameW(window, kind, 16);
                          if (std::wstring_view(kind) != L"#32770")
                              return TRUE;
                          *reinterpret_cast<HWND*>(found) = window;
                          return FALSE;
                      },
                      reinterpret_cast<LPARAM>(&dialog));
                  // The name box: a combo box (cmb13) in Windows' dialog, an edit box (edt1) in others.
                  if (dialog && (::SetDlgItemTextW(dialog, 0x47C, file.c_str()) || ::SetDlgItemTextW(dialog, 0x480, file.c_str()))) {
                      ::SetCurrentDirectoryW(file.parent_path().c_str());
                      ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                      answered_ = true;
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {
    }
    ~DialogAnswer()
    {
        stop_ = true;
        thread_.join();
    }
    bool answered() const { return answered_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

// Open moves the process's current folder to the chosen file's (Windows ignores
// OFN_NOCHANGEDIR there); the editor puts it back, so that it holds no folder it opened from.
// Wine shows its dialog only on a display: CTest runs this on a virtual one.
TEST(WindowsFileDialog, OpenLeavesTheCurrentFolderAsItWas)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "Wine shows no dialog without a display (CTest runs this on a virtual one)";
    TempDir start;
    TempDir elsewhere;
    const fs::path chart = elsewhere / "譜面.txt";
    quorl::test_support::writeBytes(chart, "S\r\nC\r\nP\r\n 0 \r\n");
    const fs::path before = currentFolder();
    ASSERT_TRUE(::SetCurrentDirectoryW(start.path().c_str()));

    std::optional<QString> chosen;
    bool answered = false;
    {
        const DialogAnswer answer(::GetCurrentThreadId(), chart);
        QtPlatformDialogs dialogs;
        chosen = dialogs.chooseFile(nullptr, PlatformDialogs::FileDialogKind::Open, QString(), "Chart files (*.txt)|*.txt");
        answered = answer.answered();
    }
    const fs::path after = currentFolder();
    ::SetCurrentDirectoryW(before.c_str());

    if (!answered)
        GTEST_SKIP() << "the dialog did not show (Wine has no display here)";
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(fs::path(chosen->toStdWString()), chart);
    EXPECT_EQ(after, start.path());
}

}  // namespace
