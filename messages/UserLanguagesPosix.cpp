/*
 * Feeds the process environment to the shared gettext rules to get the user's languages.
 */
#include <cstdlib>

#include "Language.h"
#include "UserLanguages.h"

namespace quorl::messages {

std::vector<std::string> userLanguages()
{
    return languagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace quorl::messages
