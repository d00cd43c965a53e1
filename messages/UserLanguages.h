#pragma once

#include <string>
#include <vector>

namespace quorl::messages {

// The user's languages as the system gives them, first preferred: on Windows the languages
// of the user's display settings; elsewhere the locale's, by the rules of gettext
// (languagesFromEnvironment).
std::vector<std::string> userLanguages();

}  // namespace quorl::messages
