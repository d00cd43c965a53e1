#include "Deflate.h"

#include <new>

#include <zlib.h>

namespace quorl::pic {

std::string zlibStream(std::string_view data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string stream(size, '\0');
    // Into a buffer of compressBound's size the only failure left is running out of memory.
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

}  // namespace quorl::pic
