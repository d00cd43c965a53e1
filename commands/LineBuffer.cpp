#include "LineBuffer.h"

#include <cstring>

namespace quorl {

LineBuffer::int_type LineBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    // A line that could not be written out fails the stream (badbit), as a failed write does.
    if (c == '\n' && sync() != 0)
        return traits_type::eof();
    return c;
}

std::streamsize LineBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    if (std::memchr(text, '\n', static_cast<std::size_t>(count)) && sync() != 0)
        return 0;
    return count;
}

int LineBuffer::sync()
{
    return writeOut(pending_) ? 0 : -1;
}

}  // namespace quorl
