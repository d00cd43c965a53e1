// The parts of the file reads and writes that are the same on every system.
#include "FileIo.h"

#include <random>

#include "FileIoShared.h"

namespace quorl {

namespace fs = std::filesystem;

namespace fileio {

std::optional<FileError> badFileName(const fs::path& path)
{
    if (path.empty())
        return errors::FileNameEmpty{};
    if (path.native().find(fs::path::value_type{}) != fs::path::string_type::npos)
        return errors::FileNameInvalid{};
    return std::nullopt;
}

fs::path folderOf(const fs::path& path)
{
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

FileError tooLarge(bool stream, std::uint64_t size, std::uint64_t limit)
{
    if (stream)
        return errors::InputTooLarge{limit};
    return errors::FileTooLarge{size, limit};
}

std::optional<FileError> appendWithin(std::string& content, std::string_view chunk, std::uint64_t limit, bool stream)
{
    content.append(chunk);
    if (content.size() > limit)
        return tooLarge(stream, content.size(), limit);
    return std::nullopt;
}

namespace {

// Whether `unit` of a file name continues a character begun before it: a UTF-8 continuation
// byte (names of bytes), or the low half of a UTF-16 surrogate pair (names of UTF-16 units).
template <class Unit>
bool continuesACharacter(Unit unit)
{
    if constexpr (sizeof(Unit) == 1)
        return (static_cast<unsigned char>(unit) & 0xC0) == 0x80;
    else
        return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

fs::path temporaryName(const fs::path& target, Holding holding)
{
    // File systems take names of up to 255 units (bytes on Linux, UTF-16 units on Windows).
    constexpr std::size_t kLongestName = 255 - kTemporarySuffixLength;
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string suffix = holding == Holding::NewBytes ? ".new-" : ".old-";
    for (int i = 0; i < 8; ++i)
        suffix += kLetters[random() % kLetters.size()];
    suffix += ".tmp";
    fs::path::string_type name = target.filename().native();
    if (name.size() > kLongestName) {
        std::size_t cut = kLongestName;
        while (cut > 0 && continuesACharacter(name[cut]))
            --cut;
        name.resize(cut);
    }
    return folderOf(target) / (fs::path(name) += suffix);
}

}  // namespace fileio

std::filesystem::path pathFromUtf8(std::string_view name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string utf8Name(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

Result<std::string, FileError> readWholeStream(std::istream& in, std::uint64_t sizeLimit)
{
    std::string content;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (std::optional<FileError> full = fileio::appendWithin(content, {buffer, static_cast<std::size_t>(in.gcount())}, sizeLimit, true))
            return *full;
    }
    if (in.bad())
        return errors::CannotRead{};
    return content;
}

}  // namespace quorl
