/*
 * Each job gets its own thread, kept in a map under its id until its queued continuation joins and
 * erases it. The shared alive_ token is what queued closures test, through weak pointers, before
 * they touch this object.
 */
#include "services/BackgroundJobs.h"

#include <utility>

namespace rw {

BackgroundJobs::BackgroundJobs(MainThreadQueue& queue) : queue_(queue) {}

BackgroundJobs::~BackgroundJobs() {
    // Dropped before the joins, so continuations that workers post meanwhile find the token
    // expired; the joins then keep this object alive for the workers that use it.
    alive_.reset();
    for (auto& [id, thread] : threads_) thread.join();
}

void BackgroundJobs::Run(Work work) {
#ifdef __EMSCRIPTEN__
    Post(work());
    return;
#endif
    const uint64_t id = ++lastId_;
    std::weak_ptr<int> alive = alive_;
    threads_.emplace(id, std::thread([this, id, alive, work = std::move(work)] {
                         std::function<void()> then = work();
                         // Posting is the thread's last act, so Finish can join it without waiting long.
                         queue_.Post([this, id, alive, then = std::move(then)] {
                             if (alive.expired()) return;
                             Finish(id);
                             then();
                         });
                     }));
}

void BackgroundJobs::Post(std::function<void()> then) {
    queue_.Post([alive = std::weak_ptr<int>(alive_), then = std::move(then)] {
        if (!alive.expired()) then();
    });
}

std::function<void(std::function<void()>)> BackgroundJobs::Poster() {
    // Captures the queue and not this object, so the queue must outlive the returned function.
    return [&queue = queue_, alive = std::weak_ptr<int>(alive_)](std::function<void()> then) {
        queue.Post([alive, then = std::move(then)] {
            if (!alive.expired()) then();
        });
    };
}

void BackgroundJobs::Finish(uint64_t id) {
    const auto it = threads_.find(id);
    if (it == threads_.end()) return;
    it->second.join();
    threads_.erase(it);
}

}  // namespace rw
