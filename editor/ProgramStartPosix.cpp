#include "WorkingFolder.h"

// A program started from a desktop or a shell begins in the user's own folder here.
void startInTheUsersFolder() {}
