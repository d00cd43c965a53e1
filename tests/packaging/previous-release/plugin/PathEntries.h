#pragma once

// The entries of a PATH value, as the installer edits them: a folder is added as one more
// entry at the end and taken out again as exactly that entry, so that everything else in the
// value stays as it was, byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace quorl::installer {

// Whether the PATH entry `entry` names `folder`: compared as Windows compares file names
// (case-insensitively), with or without a trailing backslash.
bool namesFolder(std::wstring_view entry, std::wstring_view folder);

// `path` with `folder` added as its last entry, or nothing when an entry names it already.
std::optional<std::wstring> withFolderAdded(std::wstring_view path, std::wstring_view folder);

// `path` without the entries that name `folder`, each taken out with the separator that
// joined it to the rest; nothing when no entry names it.
std::optional<std::wstring> withFolderRemoved(std::wstring_view path, std::wstring_view folder);

}  // namespace quorl::installer
