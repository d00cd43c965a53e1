#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace quorl::test_support {

// Ends the whole test program if this scope has not finished within `seconds`, so that a
// call that blocks (a read from a pipe, say) fails the run instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds)
        : thread_([this, seconds] {
              std::unique_lock lock(mutex_);
              if (!finished_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "a call did not return within %u s: ending the test program\n", seconds);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace quorl::test_support
