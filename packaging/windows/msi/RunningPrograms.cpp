// The package's custom action that stops an installation, an upgrade or a removal before any
// file is touched while a program of QuorltoHTML runs from a folder it would change. Windows
// Installer would otherwise replace such files only when Windows restarts, leaving the old
// programs in place until then. A running program's file refuses to open for writing.
//   FindRunningPrograms   in the execute sequence, after CostFinalize; fails the installation
//                         (exit code 1603) when the user cancels or no one can answer
#include <windows.h>

#include <msi.h>
#include <msiquery.h>

#include <array>
#include <string>

namespace {

// The folders an installation may change: its own, the installed package's, and one that an
// earlier release's NSIS installer used.
constexpr std::array kFolderProperties = {L"INSTALLDIR", L"PREVIOUS_USER_DIR", L"PREVIOUS_MACHINE_DIR", L"NSIS_USER_DIR",
                                          L"NSIS_MACHINE_DIR"};
// The programs, where this release and the earlier ones put them.
constexpr std::array kPrograms = {L"quorltohtml.exe", L"bin\\quorl2html.exe", L"bin\\html2quorl.exe", L"quorl2html.exe", L"html2quorl.exe"};

std::wstring property(MSIHANDLE install, const wchar_t* name)
{
    DWORD size = 0;
    wchar_t empty[1] = L"";
    if (MsiGetPropertyW(install, name, empty, &size) != ERROR_MORE_DATA)
        return {};
    std::wstring value(size, L'\0');
    size += 1;
    if (MsiGetPropertyW(install, name, value.data(), &size) != ERROR_SUCCESS)
        return {};
    value.resize(size);
    return value;
}

bool isRunning(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// The first program found running, or nothing.
std::wstring runningProgram(MSIHANDLE install)
{
    for (const wchar_t* name : kFolderProperties) {
        std::wstring folder = property(install, name);
        if (folder.empty())
            continue;
        if (folder.back() != L'\\')
            folder += L'\\';
        for (const wchar_t* program : kPrograms) {
            if (isRunning(folder + program))
                return folder + program;
        }
    }
    return {};
}

// In the user's language where it is Japanese, else in English.
std::wstring runningMessage(const std::wstring& path)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE) {
        return L"QuorltoHTML が実行中です（" + path +
               L" が使用中）。エディターと、実行中の quorl2html および html2quorl をすべて終了してから"
               L"［再試行］をクリックしてください。";
    }
    return L"QuorltoHTML is running: " + path + L" is in use. Close the editor and any quorl2html or html2quorl, then choose Retry.";
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall FindRunningPrograms(MSIHANDLE install)
{
    for (;;) {
        const std::wstring running = runningProgram(install);
        if (running.empty())
            return ERROR_SUCCESS;
        // Shown as a box with Retry and Cancel; written to the log, and answered with 0, when
        // the installation runs silently.
        MSIHANDLE record = MsiCreateRecord(1);
        MsiRecordSetStringW(record, 0, runningMessage(running).c_str());
        const int answer = MsiProcessMessage(install, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_RETRYCANCEL | MB_ICONWARNING), record);
        MsiCloseHandle(record);
        if (answer != IDRETRY)
            return ERROR_INSTALL_FAILURE;
    }
}
