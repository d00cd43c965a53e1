#pragma once

// The faults a write can meet, made in a test's folder: one table for every layer that
// writes (the writer itself, Save and HTML in the window, the commands), so that each layer
// shows it reports them and keeps the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ErrorValues.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quorl::test_support {

// The file every fault's folder holds before the write, which must survive it.
inline constexpr const char* kKeptFile = "kept.txt";
inline constexpr std::string_view kKeptContent = "the chart that was saved before\r\n";

struct WriteFault {
    const char* name;
    // Makes the fault in `folder` (which holds kKeptFile) and gives the path to write to.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    std::size_t kind;                 // kindIndex<...>() of the error
    SystemReason reason;              // SystemReason::Other where the kind carries none
    std::string englishPhrase;        // what the English message says of it
    bool underFileSizeLimit = false;  // written while the process may make no file longer than a few bytes
    bool needsPermissions = false;    // permissions must bind: run by an unprivileged user
    friend void PrintTo(const WriteFault& f, std::ostream* os) { *os << f.name; }
};

// A file anyone may read and no one may write: mode 444, or Windows' read-only attribute.
inline void makeReadOnly(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

inline std::vector<WriteFault> writeFaults()
{
    namespace fs = std::filesystem;
    return {
#ifdef __linux__
        // The device that is always full: a write into it fails as on a full disk (ENOSPC).
        {"DiskFull", [](const fs::path&) { return fs::path("/dev/full"); }, kindIndex<errors::CannotWrite>(), SystemReason::DiskFull,
         "the disk is full"},
#endif
#ifndef _WIN32
        {"PastTheFileSizeLimit", [](const fs::path& d) { return d / kKeptFile; }, kindIndex<errors::CannotWrite>(),
         SystemReason::FileTooLarge, "the file is too large", true},
#endif
        {"FolderVanished", [](const fs::path& d) { return d / "gone" / "chart.txt"; }, kindIndex<errors::CannotCreate>(),
         SystemReason::NotFound, "no such file or folder"},
        {"TargetIsAFolder",
         [](const fs::path& d) {
             fs::create_directory(d / "folder.txt");
             writeBytes(d / "folder.txt" / "inside", "inside");
             return d / "folder.txt";
         },
         kindIndex<errors::NotAnOrdinaryFile>(), SystemReason::Other, "this is not an ordinary file but a folder"},
#ifndef _WIN32
        {"TargetIsASocket", [](const fs::path& d) { return makeSocketFile(d / "socket.txt"); }, kindIndex<errors::NotAnOrdinaryFile>(),
         SystemReason::Other, "this is not an ordinary file but a socket"},
        {"NameTooLong", [](const fs::path& d) { return d / std::string(300, 'n'); }, kindIndex<errors::CannotOpen>(),
         SystemReason::NameTooLong, "the file name is too long"},
#endif
        {"NulInName", [](const fs::path& d) { return d / std::string("a\0b.txt", 7); }, kindIndex<errors::FileNameInvalid>(),
         SystemReason::Other, "the file name holds a character that file names cannot hold"},
#ifndef _WIN32
        {"LinksInALoop",
         [](const fs::path& d) {
             fs::create_symlink("loop-b.txt", d / "loop-a.txt");
             fs::create_symlink("loop-a.txt", d / "loop-b.txt");
             return d / "loop-a.txt";
         },
         kindIndex<errors::CannotOpen>(), SystemReason::TooManyLinks, "too many symbolic links"},
#endif
        {"WriteProtectedFile",
         [](const fs::path& d) {
             makeReadOnly(d / kKeptFile);
             return d / kKeptFile;
         },
         kindIndex<errors::WriteProtected>(), SystemReason::Other, "the file is read-only", false, true},
#ifndef _WIN32
        {"WriteProtectedFileInALockedFolder",
         [](const fs::path& d) {
             ::chmod((d / kKeptFile).c_str(), 0444);
             ::chmod(d.c_str(), 0555);
             return d / kKeptFile;
         },
         kindIndex<errors::WriteProtected>(), SystemReason::Other, "the file is read-only", false, true},
        {"NewFileInALockedFolder",
         [](const fs::path& d) {
             ::chmod(d.c_str(), 0555);
             return d / "new.txt";
         },
         kindIndex<errors::CannotCreate>(), SystemReason::AccessDenied, "permission denied", false, true},
#endif
    };
}

// A test at one fault of the table: a folder of its own holding kKeptFile, made where
// permissions bind when the fault needs them.
class AtAWriteFault : public testing::TestWithParam<WriteFault> {
protected:
    void SetUp() override
    {
        if (GetParam().needsPermissions)
            skipWherePermissionsDoNotBind();
        writeBytes(dir / kKeptFile, kKeptContent);
    }

    TempDir dir;
};

}  // namespace quorl::test_support
