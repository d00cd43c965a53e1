// The keyboard commands: step keys write at the cursor and move it down, the arrows move
// the cursor and the page.
#include "Form1.h"

void Form1::Form_KeyDown(int KeyCode, int /*Shift: a key acts alike with any modifier*/)
{
    showChanges(quorl::pressKey(chart_, KeyCode));
}
