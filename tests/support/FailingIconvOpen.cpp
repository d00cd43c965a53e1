// Loaded with LD_PRELOAD, makes the process look like a system without a CP932 converter
// (a missing gconv module): every iconv_open fails, as the C library's does then.
#include <iconv.h>

#include <cerrno>

extern "C" iconv_t iconv_open(const char*, const char*)
{
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}
