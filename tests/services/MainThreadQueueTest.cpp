/*
 * Exercises a queue that carries closures from other threads to the thread that drains it, and a
 * job runner that sends its workers' results back through that queue. The tests post work and then
 * drain by hand, through a scene step, or in a loop until a condition holds. They check the order,
 * the thread and the number of the runs, and that work still queued for a destroyed job runner is
 * dropped.
 */
#include "services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/Scene.h"
#include "services/BackgroundJobs.h"
#include "services/MainThreadDispatcher.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            queue.Post([&order, &ranOn, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first puts all 100 posts before the drain, so the returned count is exact.
    poster.join();
    EXPECT_EQ(queue.Drain(), 100u);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (const auto& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTest, WorkPostedDuringADrainWaitsForTheNext) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        // Posted while the first drain is running its parent, so that drain counts 1 and the
        // second takes runs from 1 to 2.
        queue.Post([&] { ++runs; });
    });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, TheDispatcherDrainsOncePerFrame) {
    MainThreadQueue queue;
    platform::Scene scene;
    scene.CreateGameObject("Dispatch")->AddComponent<MainThreadDispatcher>()->queue = &queue;
    int runs = 0;
    queue.Post([&] { ++runs; });
    scene.Step(1.f / 60.f);
    EXPECT_EQ(runs, 1);
}

TEST(BackgroundJobsTest, WorkRunsOnAWorkerAndItsResultOnTheMainThread) {
    MainThreadQueue queue;
    BackgroundJobs jobs(queue);
    std::thread::id worker;
    std::thread::id continuation;
    jobs.Run([&] {
        worker = std::this_thread::get_id();
        return [&] { continuation = std::this_thread::get_id(); };
    });
    // A default-constructed id names no thread, so the wait ends once the returned closure has
    // stored a real one.
    ASSERT_TRUE(testing::DrainUntil(queue, [&] { return continuation != std::thread::id(); }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(continuation, std::this_thread::get_id());
    EXPECT_EQ(jobs.Running(), 0u);
}

TEST(BackgroundJobsTest, ResultsStillQueuedWhenTheOwnerGoesAreDropped) {
    MainThreadQueue queue;
    bool ran = false;
    {
        BackgroundJobs jobs(queue);
        jobs.Run([&] { return [&] { ran = true; }; });
        // A direct post is tied to the job runner just like a worker's result, although the queue
        // outlives both.
        jobs.Post([&] { ran = true; });
    }  // waits for the worker, whose result is now in the queue
    queue.Drain();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace rw
