#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON value, built in place and written out as one text: what each of the core's calls
// answers the page with, read there by name.
namespace quorl::web {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json(bool value) : value_(value) {}
    Json(int value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array values) : value_(std::move(values)) {}

    // An object whose members keep the order given.
    static Json object(std::initializer_list<Member> members) { return Json(Object(members)); }
    static Json object(Object members) { return Json(std::move(members)); }
    // Bytes that need not be text (a Shift_JIS file, pixels), as a string of their Base64.
    static Json bytes(std::string_view bytes);

    // The value as JSON text: UTF-8 as given, with quotes, backslashes and control characters
    // escaped, and no white space.
    std::string text() const;

private:
    explicit Json(Object members) : value_(std::move(members)) {}
    void write(std::string& out) const;

    std::variant<bool, int, std::string, Array, Object> value_;
};

}  // namespace quorl::web
