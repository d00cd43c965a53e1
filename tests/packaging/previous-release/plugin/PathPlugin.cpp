// The previous release's installer plug-in, kept to build that installer, which
// scripts/check-windows upgrades from. It puts the commands' folder on PATH and takes it off again
// (QuorlPath::Add, QuorlPath::Remove). NSIS's own string variables hold 1,024 characters, and a
// longer PATH would read as empty; here the value is read and written whole, at any length, in
// the type it has, and everything but the one entry stays as it was.
//   QuorlPath::Add ROOT KEY FOLDER      ROOT is HKCU or HKLM; pushes the outcome (below)
//   QuorlPath::Remove ROOT KEY FOLDER
// The outcome: "added", "present" (nothing to do), "removed", "absent" (nothing to do), or
// "unreadable CODE" / "unwritable CODE" with Windows' error code, when PATH was left untouched.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "PathEntries.h"

namespace {

// NSIS's stack of strings, as its plug-in interface lays it out.
struct StackEntry {
    StackEntry* next;
    wchar_t text[1];  // as long as the installer's string size
};

class Stack {
public:
    Stack(StackEntry** top, int stringSize) : top_(top), stringSize_(static_cast<std::size_t>(stringSize)) {}

    std::wstring pop()
    {
        if (top_ == nullptr || *top_ == nullptr)
            return {};
        StackEntry* entry = *top_;
        std::wstring text(entry->text);
        *top_ = entry->next;
        ::GlobalFree(entry);
        return text;
    }

    void push(const std::wstring& text)
    {
        if (top_ == nullptr)
            return;
        auto* entry = static_cast<StackEntry*>(::GlobalAlloc(GPTR, sizeof(StackEntry) + stringSize_ * sizeof(wchar_t)));
        if (entry == nullptr)
            return;
        ::lstrcpynW(entry->text, text.c_str(), static_cast<int>(stringSize_));
        entry->next = *top_;
        *top_ = entry;
    }

private:
    StackEntry** top_;
    std::size_t stringSize_;
};

struct PathValue {
    std::wstring text;
    DWORD type = REG_EXPAND_SZ;  // what a new value gets: PATH entries may name %variables%
    bool exists = false;
};

// The whole PATH value under `key`, or the error that kept it from being read whole: a value of
// another type than a string, or with half a character, is not read.
std::optional<PathValue> readPath(HKEY key, LONG& error)
{
    for (;;) {
        DWORD type = 0;
        DWORD bytes = 0;
        error = ::RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &bytes);
        if (error == ERROR_FILE_NOT_FOUND)
            return PathValue{};
        if (error != ERROR_SUCCESS)
            return std::nullopt;
        if ((type != REG_SZ && type != REG_EXPAND_SZ) || bytes % sizeof(wchar_t) != 0) {
            error = ERROR_INVALID_DATA;
            return std::nullopt;
        }
        std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD got = bytes;
        error = ::RegQueryValueExW(key, L"Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &got);
        if (error == ERROR_MORE_DATA)
            continue;  // it grew in between: read it again
        if (error != ERROR_SUCCESS)
            return std::nullopt;
        if ((type != REG_SZ && type != REG_EXPAND_SZ) || got % sizeof(wchar_t) != 0) {
            error = ERROR_INVALID_DATA;
            return std::nullopt;
        }
        std::wstring text(buffer.data(), got / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0')  // the terminator, when the value has one
            text.pop_back();
        return PathValue{std::move(text), type, true};
    }
}

LONG writePath(HKEY key, const PathValue& value, bool removeWhenEmpty)
{
    if (removeWhenEmpty && value.text.empty())
        return ::RegDeleteValueW(key, L"Path");
    return ::RegSetValueExW(key, L"Path", 0, value.type, reinterpret_cast<const BYTE*>(value.text.c_str()),
                            static_cast<DWORD>((value.text.size() + 1) * sizeof(wchar_t)));
}

// Running programs (Explorer, above all, which starts the next console) read the environment
// again.
void announceChange()
{
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG, 5000, &ignored);
}

enum class Edit { Add, Remove };

std::wstring editPath(Edit edit, const std::wstring& root, const std::wstring& subkey, const std::wstring& folder)
{
    const HKEY rootKey = root == L"HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY key = nullptr;
    LONG error = ::RegCreateKeyExW(rootKey, subkey.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS)
        return L"unreadable " + std::to_wstring(error);
    std::wstring outcome;
    if (const std::optional<PathValue> path = readPath(key, error); !path) {
        outcome = L"unreadable " + std::to_wstring(error);
    } else {
        const std::optional<std::wstring> edited = edit == Edit::Add ? quorl::installer::withFolderAdded(path->text, folder)
                                                                     : quorl::installer::withFolderRemoved(path->text, folder);
        if (!edited) {
            outcome = edit == Edit::Add ? L"present" : L"absent";
        } else {
            // The user's own PATH goes again when the installer made it and it holds nothing else.
            const bool removeWhenEmpty = edit == Edit::Remove && rootKey == HKEY_CURRENT_USER;
            error = writePath(key, PathValue{*edited, path->type, true}, removeWhenEmpty);
            outcome = error != ERROR_SUCCESS ? L"unwritable " + std::to_wstring(error) : edit == Edit::Add ? L"added" : L"removed";
            if (error == ERROR_SUCCESS)
                announceChange();
        }
    }
    ::RegCloseKey(key);
    return outcome;
}

void run(Edit edit, int stringSize, StackEntry** top)
{
    Stack stack(top, stringSize);
    const std::wstring root = stack.pop();
    const std::wstring subkey = stack.pop();
    const std::wstring folder = stack.pop();
    stack.push(editPath(edit, root, subkey, folder));
}

}  // namespace

// The plug-in's functions, as NSIS calls them.
extern "C" __declspec(dllexport) void Add(HWND, int stringSize, wchar_t*, StackEntry** top, void*)
{
    run(Edit::Add, stringSize, top);
}

extern "C" __declspec(dllexport) void Remove(HWND, int stringSize, wchar_t*, StackEntry** top, void*)
{
    run(Edit::Remove, stringSize, top);
}
