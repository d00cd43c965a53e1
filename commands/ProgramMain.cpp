#include "ProgramMain.h"

#include "ProgramPlatform.h"
#include "messages/Language.h"
#include "messages/UserLanguages.h"

namespace quorl {

int runCommandLine(int argc, char** argv, CommandFunction command)
{
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    const messages::Words words(messages::Register::Commands, messages::firstSpokenLanguage(messages::userLanguages()));
    const ConsoleStreams console;
    return command(arguments, words, console.streams());
}

}  // namespace quorl
