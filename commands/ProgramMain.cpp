/*
 * Prepares arguments, language, words and streams, then runs the given command with them.
 */
#include "ProgramMain.h"

#include "ProgramPlatform.h"
#include "messages/Language.h"
#include "messages/UserLanguages.h"

namespace quorl {

int runCommandLine(int argc, char** argv, CommandFunction command)
{
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    const std::string language = shownLanguage(messages::firstSpokenLanguage(messages::userLanguages()));
    const messages::Words words(messages::Register::Commands, language);
    // Held until the command returns, since the streams it is given belong to this object.
    const std::unique_ptr<ConsoleStreams> console = openConsoleStreams();
    return command(arguments, words, console->streams());
}

}  // namespace quorl
