#pragma once

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace quorl::test_support {

#ifndef _WIN32

// Holds the file size limit of this process low for one scope: writes past it fail (with
// SIGXFSZ ignored, as "File too large").
class FileSizeLimit {
public:
    static constexpr unsigned long long kNone = RLIM_INFINITY;

    explicit FileSizeLimit(unsigned long long bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

#else

// Windows has no per-process limit on the size of files; the faults that need one are not
// made there (WriteFaults.h), and this stands in where a test names the limit anyway.
class FileSizeLimit {
public:
    static constexpr unsigned long long kNone = ~0ull;
    explicit FileSizeLimit(unsigned long long) {}
};

#endif

}  // namespace quorl::test_support
