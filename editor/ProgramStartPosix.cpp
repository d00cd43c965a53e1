/*
 * Ignores SIGPIPE for the whole process, so such writes fail with EPIPE.
 */
#include "ProgramStart.h"

#include <csignal>

void prepareProgramStart()
{
    std::signal(SIGPIPE, SIG_IGN);
}
