// Keys on Windows, which says which virtual key was pressed, by its place for letters of any
// layout.
#include <QKeyEvent>

#include "KeyCodesPlatform.h"

namespace quorl::keys {

// Events made by a program (tests) carry none, and are read by their Qt key.
int nativeVirtualKey(const QKeyEvent& event)
{
    return static_cast<int>(event.nativeVirtualKey());
}

int codeByPlace(const QKeyEvent&)
{
    return 0;
}

}  // namespace quorl::keys
