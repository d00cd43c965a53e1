// The file dialog on Windows: the system's common dialog, which Windows users know from every
// other program. Called directly rather than through Qt, which gives a save dialog the first
// filter's extension as a default: here a name typed without an extension is used as typed,
// whatever filter is chosen. No title, no initial folder: the dialog opens with the file name
// it is given, or where Windows opens it for this program.
#include <windows.h>
// after windows.h, which it builds on
#include <commdlg.h>

#include <QDir>
#include <QWidget>

#include <string>
#include <vector>

#include "QtPlatformDialogs.h"

namespace {

// The process's current folder, as it was when this was made, put back when it goes: the Open
// dialog moves it to the chosen file's folder whatever its flags say (OFN_NOCHANGEDIR works for
// Save only), and a program whose current folder lies on a USB stick holds the stick.
class CurrentFolderKept {
public:
    CurrentFolderKept()
    {
        folder_.resize(::GetCurrentDirectoryW(0, nullptr));
        folder_.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder_.size()), folder_.data()));
    }
    ~CurrentFolderKept()
    {
        if (!folder_.empty())
            ::SetCurrentDirectoryW(folder_.c_str());
    }
    CurrentFolderKept(const CurrentFolderKept&) = delete;
    CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

private:
    std::wstring folder_;
};

// "description|pattern|description|pattern" as the dialog takes it: each part ended by a zero,
// the list by one more.
std::wstring windowsFilter(const QString& filterList)
{
    std::wstring filter;
    for (const QString& part : filterList.split(QLatin1Char('|'))) {
        filter += part.toStdWString();
        filter += L'\0';
    }
    filter += L'\0';
    return filter;
}

}  // namespace

std::optional<QString> QtPlatformDialogs::chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName,
                                                     const QString& filterList)
{
    const std::wstring filter = windowsFilter(filterList);
    // Room for a path of any length Windows takes.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring start = QDir::toNativeSeparators(fileName).toStdWString();
    std::copy_n(start.begin(), std::min(start.size(), file.size() - 1), file.begin());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    // OFN_NOCHANGEDIR: the program's working folder stays as it was (for Open, CurrentFolderKept
    // sees to that). No OFN_OVERWRITEPROMPT: the user chose the file, and it is replaced without
    // a second question.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (kind == FileDialogKind::Open)
        dialog.Flags |= OFN_FILEMUSTEXIST;
    const CurrentFolderKept currentFolder;
    const bool chosen = kind == FileDialogKind::Open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog);
    if (!chosen)
        return std::nullopt;  // cancelled, or a name the dialog could not take
    return QDir::fromNativeSeparators(QString::fromWCharArray(file.data()));
}
