/*
 * Posted tasks gather in a list under the lock until Drain takes the whole list and runs it.
 */
#include "services/MainThreadQueue.h"

#include <utility>

namespace rw {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> task) {
    const std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Leaves tasks_ empty, so a task posted from now on waits for the next call.
        ready.swap(tasks_);
    }
    // Run outside the lock: a task may post again.
    for (auto& task : ready) task();
    return ready.size();
}

}  // namespace rw
