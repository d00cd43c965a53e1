#pragma once

#include <string>
#include <string_view>

namespace quorl::pic {

// `data` as a zlib stream (RFC 1950), packed at zlib's best compression: by the zlib library
// (DeflateZlib.cpp), or by Node.js's own zlib where the pictures are drawn under Node.js, as
// the web build draws them (DeflateNode.cpp).
std::string zlibStream(std::string_view data);

}  // namespace quorl::pic
