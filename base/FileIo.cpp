// The parts of the file reads that need no system calls.
#include "FileIo.h"

namespace quorl {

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
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (content.size() > sizeLimit) {
            Error e{ErrorKind::InputTooLarge};
            e.number = static_cast<long long>(content.size());
            e.limit = static_cast<long long>(sizeLimit);
            return e;
        }
    }
    if (in.bad())
        return Error{ErrorKind::CannotRead};
    return content;
}

}  // namespace quorl
