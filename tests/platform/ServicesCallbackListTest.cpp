/*
 * Checks that callbacks may change their own list while it is being raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/CallbackList.h"

namespace rw::platform {
namespace {

TEST(CallbackListTest, RunsInOrderAndSurvivesRemovalDuringARaise) {
    CallbackList<int> list;
    std::vector<int> calls;
    CallbackList<int>::Token second = 0;
    list.Add([&](int v) {
        calls.push_back(v);
        // Removes the second callback before its turn, so 10 is missing from the result. Raise(2)
        // removes the same token again, which has no effect.
        list.Remove(second);
    });
    second = list.Add([&](int v) { calls.push_back(v * 10); });
    list.Add([&](int v) { calls.push_back(v * 100); });

    list.Raise(1);
    list.Raise(2);

    EXPECT_EQ(calls, (std::vector<int>{1, 100, 2, 200}));
    EXPECT_EQ(list.Size(), 2u);
}

TEST(CallbackListTest, ACallbackAddedDuringARaiseRunsFromTheNextOne) {
    CallbackList<> list;
    int added = 0;
    // The first raise adds a counter that waits; the second runs it once and adds another that
    // waits.
    list.Add([&] { list.Add([&] { ++added; }); });
    list.Raise();
    EXPECT_EQ(added, 0);
    list.Raise();
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace rw::platform
