#pragma once

// Where the editor begins: a program started in its own folder (an installed program's Start
// menu entry, a double click on it in Explorer) begins in the user's Documents instead, so that
// the first Save lands where the user may write and finds the files. On systems where a program
// starts where its user is, the working folder stays as it is.
void startInTheUsersFolder();
