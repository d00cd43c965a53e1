#pragma once

// iconv: for the generator of the CP932 tables and the Linux tests that hold the tables
// against it, and for the commands' messages in a locale's other character set. Charts and
// pages are converted with the tables alone.
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorl {

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (ok())
            iconv_close(handle_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // (iconv_t)-1 is how iconv_open says it failed.
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)

    // The whole of `input` converted, or nothing when any of it cannot be.
    std::optional<std::string> convert(std::string_view input)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 4 + 8, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(handle_, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t handle_;
};

}  // namespace quorl
