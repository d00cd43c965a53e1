#include "PathEntries.h"

#include <windows.h>

#include <vector>

namespace quorl::installer {
namespace {

constexpr wchar_t kSeparator = L';';

std::wstring_view withoutTrailingBackslash(std::wstring_view name)
{
    if (name.size() > 1 && name.back() == L'\\')
        name.remove_suffix(1);
    return name;
}

struct Entry {
    std::size_t begin;
    std::size_t end;  // the separator after it, or the value's end
};

std::vector<Entry> entriesOf(std::wstring_view path)
{
    std::vector<Entry> entries;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = std::min(path.find(kSeparator, begin), path.size());
        entries.push_back({begin, end});
        if (end == path.size())
            return entries;
        begin = end + 1;
    }
}

}  // namespace

bool namesFolder(std::wstring_view entry, std::wstring_view folder)
{
    entry = withoutTrailingBackslash(entry);
    folder = withoutTrailingBackslash(folder);
    // File names compare as the file system does: by the system's upper-case table, not by a
    // language's rules.
    return !entry.empty() && ::CompareStringOrdinal(entry.data(), static_cast<int>(entry.size()), folder.data(),
                                                    static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

std::optional<std::wstring> withFolderAdded(std::wstring_view path, std::wstring_view folder)
{
    for (const Entry& entry : entriesOf(path)) {
        if (namesFolder(path.substr(entry.begin, entry.end - entry.begin), folder))
            return std::nullopt;
    }
    // A separator even after one that ends the value, so that taking the entry out with its
    // separator gives back the value as it was.
    std::wstring added(path);
    if (!added.empty())
        added += kSeparator;
    added += folder;
    return added;
}

std::optional<std::wstring> withFolderRemoved(std::wstring_view path, std::wstring_view folder)
{
    const std::vector<Entry> entries = entriesOf(path);
    std::wstring kept;
    bool removed = false;
    bool first = true;  // no entry kept yet: the next kept one needs no separator before it
    for (const Entry& entry : entries) {
        const std::wstring_view text = path.substr(entry.begin, entry.end - entry.begin);
        if (namesFolder(text, folder)) {
            removed = true;
            continue;
        }
        if (!first)
            kept += kSeparator;
        kept += text;
        first = false;
    }
    if (!removed)
        return std::nullopt;
    return kept;
}

}  // namespace quorl::installer
