// Tells scripts/wine-run that this test program started. Wine can fail to start a program
// (when the Wine server it connects to goes away under it), and then ends with no word and any
// status, even 0. When QUORL_START_MARKER names a file, it is made before any other code of the
// program runs, so that a missing file proves that nothing of the program ran.
#include <cstdio>
#include <cstdlib>

namespace {

// Before every other constructor of the program, GoogleTest's included.
__attribute__((constructor(101))) void markStart()
{
    if (const char* marker = std::getenv("QUORL_START_MARKER")) {
        if (std::FILE* file = std::fopen(marker, "w"))
            std::fclose(file);
    }
}

}  // namespace
