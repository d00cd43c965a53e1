#pragma once

// Things a user may name where a chart file is expected, made inside a test's folder.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "support/ErrorValues.h"

namespace quorl::test_support {

#ifndef _WIN32

inline std::filesystem::path makeNamedPipe(const std::filesystem::path& path)
{
    if (::mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("cannot make a named pipe at " + path.string());
    return path;
}

// A character device of this test's own, with the numbers of a real one (1, 3 is /dev/null,
// 1, 5 /dev/zero), so that no test touches the machine's devices. Only root may make one: an
// empty path otherwise, and the test that needs it skips.
inline std::filesystem::path makeCharacterDevice(const std::filesystem::path& path, unsigned major, unsigned minor)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return {};
    return path;
}

inline std::filesystem::path makeNullDevice(const std::filesystem::path& folder)
{
    return makeCharacterDevice(folder / "null", 1, 3);
}

inline std::filesystem::path makeZeroDevice(const std::filesystem::path& folder)
{
    return makeCharacterDevice(folder / "zero", 1, 5);
}

// A socket file that stays after its descriptor is closed.
inline std::filesystem::path makeSocketFile(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path.string());
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot make a socket at " + path.string());
    return path;
}

#endif

// A file of `size` bytes that takes no room on disk where the file system can (a hole, read
// as zeros).
inline std::filesystem::path makeSparseFile(const std::filesystem::path& path, std::uintmax_t size)
{
    {
        std::ofstream create(path, std::ios::binary);
    }
    std::filesystem::resize_file(path, size);
    return path;
}

// Paths a user may give where a chart file is expected, none of them one, and what reading
// each must say.
struct NotAChartFileCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    FileError error;
    friend void PrintTo(const NotAChartFileCase& c, std::ostream* os) { *os << c.name; }
};

inline std::vector<NotAChartFileCase> notChartFiles()
{
    return {
#ifndef _WIN32
        // Made by root only; the others skip it.
        {"EndlessDevice", [](const std::filesystem::path& d) { return makeZeroDevice(d); }, errors::NotAnOrdinaryFile{FileKind::Device}},
        {"NamedPipeWithoutWriter", [](const std::filesystem::path& d) { return makeNamedPipe(d / "pipe.txt"); },
         errors::NotAnOrdinaryFile{FileKind::NamedPipe}},
        {"Socket", [](const std::filesystem::path& d) { return makeSocketFile(d / "socket.txt"); },
         errors::NotAnOrdinaryFile{FileKind::Socket}},
#else
        // Windows' devices answer to their names in every folder.
        {"DeviceNUL", [](const std::filesystem::path&) { return std::filesystem::path(L"NUL"); },
         errors::NotAnOrdinaryFile{FileKind::Device}},
#endif
        {"Folder",
         [](const std::filesystem::path& d) {
             std::filesystem::create_directory(d / "folder.txt");
             return d / "folder.txt";
         },
         errors::NotAnOrdinaryFile{FileKind::Folder}},
        // 16 MiB and a byte; the largest chart file is about 5 KB.
        {"JustOverTheSizeLimit", [](const std::filesystem::path& d) { return makeSparseFile(d / "big.txt", 16 * 1024 * 1024 + 1); },
         errors::FileTooLarge{16 * 1024 * 1024 + 1, 16 * 1024 * 1024}},
    };
}

}  // namespace quorl::test_support
