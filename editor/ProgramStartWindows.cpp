/*
 * Moves the process to the user's Documents folder when its current folder is the program's own;
 * otherwise, or when a lookup fails, the current folder stays.
 */
#include "ProgramStart.h"

#include <windows.h>
// after windows.h, which they build on
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path currentFolder()
{
    // The first call counts the terminating null, the second does not, so the resize drops it.
    std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

std::filesystem::path programFolder()
{
    std::wstring program(32768, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    return std::filesystem::path(program).parent_path();
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // With an error code passed, paths that cannot be examined compare as different instead of
    // throwing.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

void prepareProgramStart()
{
    if (!sameFolder(currentFolder(), programFolder()))
        return;
    PWSTR documents = nullptr;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &documents)))
        ::SetCurrentDirectoryW(documents);
    ::CoTaskMemFree(documents);
}
