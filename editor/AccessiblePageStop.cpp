#include "AccessiblePageStop.h"

AccessiblePageStop::AccessiblePageStop(QWidget* box) : QAccessibleWidget(box, QAccessible::Client)
{
}

// Neither shown nor focused: a screen reader passes over Qt's news that the box took the focus
// (Orca finds it in no list of children, UI Automation clients find it without the keyboard
// focus), and hears of the cursor row right after.
QAccessible::State AccessiblePageStop::state() const
{
    QAccessible::State state;
    state.invisible = true;
    return state;
}
