// The parts of the file reads and writes that are the same on every system.
#include "FileIo.h"

#include <random>

#include "FileIoShared.h"

namespace quorl {

namespace fs = std::filesystem;

namespace fileio {

std::optional<Error> badFileName(const fs::path& path)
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

Error tooLarge(bool stream, std::uint64_t size, std::uint64_t limit)
{
    if (stream)
        return errors::InputTooLarge{limit};
    return errors::FileTooLarge{size, limit};
}

std::optional<Error> appendWithin(std::string& content, std::string_view chunk, std::uint64_t limit, bool stream)
{
    content.append(chunk);
    if (content.size() > limit)
        return tooLarge(stream, content.size(), limit);
    return std::nullopt;
}

fs::path temporaryName(const fs::path& folder)
{
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = ".quorltohtml-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % kLetters.size()];
    return folder / name;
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

Result<std::string> readWholeStream(std::istream& in, std::uint64_t sizeLimit)
{
    std::string content;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (std::optional<Error> full = fileio::appendWithin(content, {buffer, static_cast<std::size_t>(in.gcount())}, sizeLimit, true))
            return *full;
    }
    if (in.bad())
        return errors::CannotRead{};
    return content;
}

}  // namespace quorl
