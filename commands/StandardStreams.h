#pragma once

#include <istream>
#include <ostream>

namespace quorl {

// The standard streams of a command. A page or chart read from "-" comes from `in` and one
// written to "-" goes to `out`, as bytes; the words of --help and --version go to `text` (the
// same standard output) and messages to `err`, in whatever form the terminal or file needs.
struct StandardStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& text;
    std::ostream& err;
};

}  // namespace quorl
