#include "Deflate.h"

#include <emscripten.h>

namespace quorl::pic {
namespace {

// Node.js packs the bytes; the stream waits in JavaScript until it is copied out, into memory
// that the C++ side allocates.
EM_JS(int, quorl_deflate_in_node, (const char* data, int size), {
    Module.quorlDeflated = require("zlib").deflateSync(HEAPU8.subarray(data, data + size), {level : 9});
    return Module.quorlDeflated.length;
});

EM_JS(void, quorl_take_deflated, (char* out), {
    HEAPU8.set(Module.quorlDeflated, out);
    delete Module.quorlDeflated;
});

}  // namespace

std::string zlibStream(std::string_view data)
{
    const int size = quorl_deflate_in_node(data.data(), static_cast<int>(data.size()));
    std::string stream(static_cast<std::size_t>(size), '\0');
    quorl_take_deflated(stream.data());
    return stream;
}

}  // namespace quorl::pic
