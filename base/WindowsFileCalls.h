#pragma once

// The Windows calls that put a written file in place, behind a seam, so that tests can make
// them fail as Windows makes them fail where Wine does not: a virus scanner, the search indexer
// or a sync client holding the file for a moment, a replace that stops halfway.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/FileIo.h"

namespace quorl::fileio {

struct WindowsFileCalls {
    // ReplaceFileW(replaced, replacement, backup, ...), keeping the replaced file under `backup`
    // until the replacement has its name.
    std::function<BOOL(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup)> replaceFile;
    // MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH).
    std::function<BOOL(const wchar_t* from, const wchar_t* to)> moveFile;
    std::function<BOOL(const wchar_t* path)> deleteFile;
    // Whether the file may be deleted now, as a replace deletes it: 0, or why not
    // (ERROR_SHARING_VIOLATION while another program holds it, ERROR_ACCESS_DENIED where the
    // user may not delete it).
    std::function<DWORD(const wchar_t* path)> deleteAccess;
    // How long another program's hold on a file is waited out before a write gives up.
    std::chrono::milliseconds patience{2000};
};

// The system's own calls.
const WindowsFileCalls& systemFileCalls();

// writeWholeFile, through `calls`.
[[nodiscard]] Result<Written, FileError> writeWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                                        const WindowsFileCalls& calls);

// What tells an open file from every other: its volume and its 128-bit file id (ReFS gives
// 64-bit indexes that are not unique), or the 64-bit index where the file system has no
// 128-bit id; and its final path, for the file systems that give neither (some WebDAV and NAS
// drives give all zeros).
struct FileIdentity {
    ULONGLONG volume = 0;
    FILE_ID_128 id{};
    std::wstring finalPath;  // GetFinalPathNameByHandleW's, empty where the system gives none

    bool hasId() const;
};

// Whether `a` and `b` are the same file: by volume and id where both have an id, else by their
// final paths (as Windows compares names: case aside), and never where neither tells.
bool sameFileIdentity(const FileIdentity& a, const FileIdentity& b);

// The form of `path` that the system takes at any length: a path too long for the plain
// form (with room for a temporary name beside it) becomes an absolute \\?\ or \\?\UNC\ path.
std::filesystem::path systemPath(const std::filesystem::path& path);

}  // namespace quorl::fileio
