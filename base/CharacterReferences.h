#pragma once

#include <span>
#include <string>
#include <string_view>

// Character references in the text of HTML and XML files, decoded by one set of rules for
// every reader: the chart page's and the catalogues'.
namespace quorl {

// A named reference that a reader accepts, "&amp;" say, and the character it stands for.
struct NamedReference {
    std::string_view reference;
    char character;
};

// `text` with its references decoded: those of `named`, and numeric ones ("&#39;", "&#x9AD9;",
// at most 8 digits) of every character but U+0000. Surrogates and numbers past U+10FFFF are
// no characters, so their references stay as written, as does an & that begins no reference.
// Valid UTF-8 in, valid UTF-8 out.
std::string decodeReferences(std::string_view text, std::span<const NamedReference> named);

}  // namespace quorl
