/*
 * Checks Event through what its handlers leave behind: each handler appends to a local vector or
 * bumps a counter, and the tests compare that record after one or more Raise calls. The last test
 * ties a handler to a component in a Scene and destroys the component's object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"

using namespace rw::platform;

namespace {

TEST(Event, RunsHandlersInSubscriptionOrderAtOnce) {
    Event<int> e;
    std::vector<std::string> seen;
    e.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    e.Raise(7);
    seen.push_back("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"a7", "b7", "after"}));
}

TEST(Event, NoHandlersIsANoOp) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, AddedTwiceRunsTwiceRemovedOnceLeavesOne) {
    Event<> e;
    int n = 0;
    auto fn = [&] { ++n; };
    auto h1 = e.Add(fn);
    e.Add(fn);
    e.Raise();
    EXPECT_EQ(n, 2);
    e.Remove(h1);
    e.Raise();
    EXPECT_EQ(n, 3);
}

TEST(Event, RemovalDuringRaiseLetsTheRestRun) {
    Event<> e;
    std::vector<int> seen;
    Event<>::Handle self = 0, other = 0;
    // The lambda holds `self` by reference because Add returns the handle only after the lambda is
    // built; its value is read at raise time.
    self = e.Add([&] {
        seen.push_back(1);
        e.Remove(self);
    });
    e.Add([&] { seen.push_back(2); });
    other = e.Add([&] { seen.push_back(3); });
    e.Add([&] {
        seen.push_back(4);
        e.Add([&] { seen.push_back(5); });  // waits for the next raise
    });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    seen.clear();
    e.Remove(other);
    e.Raise();
    // 1 removed itself and 3 was removed by handle, while the 5 added by the first raise now runs.
    // The second 5, added during this raise, does not.
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 5}));
}

class Listener : public Component {};

TEST(Event, HandlerOfDestroyedOwnerNeverRuns) {
    Scene scene;
    Event<> e;
    int n = 0;
    auto* owner = scene.CreateGameObject("l")->AddComponent<Listener>();
    e.Add(owner, [&] { ++n; });
    e.Raise();
    scene.Destroy(owner->gameObject());
    scene.RunFrames(1);
    e.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
