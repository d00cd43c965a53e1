#pragma once

// What the editor settles with the system before its window opens (ProgramStartPosix.cpp,
// ProgramStartWindows.cpp): on Windows, a program started in its own folder (an installed
// program's Start menu entry, a double click on it in Explorer) begins in the user's
// Documents, so that the first Save lands where the user may write; elsewhere, a named pipe
// chosen as the output whose reader has gone is a failed write to report, not a signal that
// ends the program.
void prepareProgramStart();
