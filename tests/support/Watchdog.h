#pragma once

#include <unistd.h>

namespace quorl::testing {

// Ends the whole test program if this scope has not finished within `seconds`, so that a
// call that blocks (a read from a pipe, say) fails the run instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace quorl::testing
