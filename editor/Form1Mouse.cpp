// Mouse editing: a click on a lane of a row box toggles that lane in the row's step; the
// right button clears the step.
#include "Form1.h"

void Form1::picF_MouseDown(int Index, int Button, int /*Shift*/, float X, float /*Y*/)
{
    showChanges(quorl::pressMouse(chart_, Index, Button, X));
}
