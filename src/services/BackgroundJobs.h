#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "services/MainThreadQueue.h"

namespace rw {

// Runs blocking work (network) on worker threads and hands each result back through the main-thread
// queue. Results still queued when the owner goes away are dropped, so a continuation never runs
// against a destroyed object. Used from the main thread only. Where there are no threads (the browser)
// the work runs at once on the caller's thread and only its result waits for the queue.
class BackgroundJobs {
public:
    // Runs on the worker thread and returns what the main thread then does with the result.
    using Work = std::function<std::function<void()>()>;

    explicit BackgroundJobs(MainThreadQueue& queue);
    // Waits for work still running.
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void Run(Work work);
    // Queues a continuation for the next drain, with the same drop-on-destruction guarantee.
    void Post(std::function<void()> then);
    // Posts as Post does, from a callback that may outlive these jobs (a browser request): once the jobs
    // are gone it drops what it is given.
    std::function<void(std::function<void()>)> Poster();
    size_t Running() const { return threads_.size(); }

private:
    void Finish(uint64_t id);

    MainThreadQueue& queue_;
    std::map<uint64_t, std::thread> threads_;
    uint64_t lastId_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace rw
