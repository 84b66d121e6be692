#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace rw {

// Hands results from background threads to the main thread, which runs them in Drain() once per frame.
// The game's code holds no locks; this queue keeps the only one, so that nothing else is ever shared
// between threads.
class MainThreadQueue {
public:
    // The queue that the programs' dispatcher drains.
    static MainThreadQueue& Main();

    // Safe from any thread.
    void Post(std::function<void()> task);
    // Main thread only. Runs what was posted before the call, in posting order; tasks posted while
    // it runs wait for the next drain. Returns how many ran.
    size_t Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace rw
