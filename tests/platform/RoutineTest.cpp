/*
 * Starts coroutines and timed invokes on one component and checks in which frame each resumes, and
 * what stops them. The routines write to a log, with the frame number where timing matters, and
 * the tests drive the scene by frames or seconds and compare the log. A second is 60 frames, and
 * the expected numbers rely on the frame count being zero when a test begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Time.h"

using namespace rw::platform;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    RoutineId selfId = 0;

    Routine Scaled(float s) {
        co_await WaitForSeconds(s);
        log.push_back("scaled@" + std::to_string(Time::frameCount));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real@" + std::to_string(Time::frameCount));
    }
    Routine Frames() {
        log.push_back("begin@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount));
        co_await WaitFrames(3);
        log.push_back("plus3@" + std::to_string(Time::frameCount));
        co_await EndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount));
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    // The first wait lets StartCoroutine return, so that the caller can store the id in selfId
    // before it is used here. After the stop, the next co_await is never resumed.
    Routine StopsItself() {
        co_await NextFrame();
        log.push_back("before-stop");
        StopCoroutine(selfId);
        co_await NextFrame();
        log.push_back("after-stop");
    }
    Routine Child() {
        co_await WaitFrames(2);
        log.push_back("child-done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
};

// The scene must stay declared before the pointer, because members are initialized in order and
// the runner is created in that scene.
struct RoutineFixture : ::testing::Test {
    Scene scene;
    Runner* r = scene.CreateGameObject("runner")->AddComponent<Runner>();
};

// With game time frozen, only the realtime wait ends, after 0.5 s or 30 frames. The first tick
// runs to frame 60, then 30 frames at normal scale give the other wait its 0.5 s, hence 90.
TEST_F(RoutineFixture, ScaledWaitFollowsTimeScaleRealtimeWaitDoesNot) {
    Time::timeScale = 0;
    r->StartCoroutine(r->Scaled(0.5f));
    r->StartCoroutine(r->Realtime(0.5f));
    scene.Tick(1.0f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real@30"}));
    Time::timeScale = 1;
    scene.Tick(0.5f);
    ASSERT_EQ(r->log.size(), 2u);
    EXPECT_EQ(r->log[1], "scaled@90");
}

// "begin@1" shows that a routine runs up to its first wait inside StartCoroutine. Three frames
// after frame 2 is frame 5, and the end-of-frame wait finishes within that same frame.
TEST_F(RoutineFixture, FrameWaitsAndEndOfFrame) {
    scene.RunFrames(1);
    r->StartCoroutine(r->Frames());
    scene.RunFrames(6);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@1", "next@2", "plus3@5", "eof@5"}));
}

// Deactivating ends routines and invokes for good: switching the object back on does not revive
// them, so the counts stay put for another second.
TEST_F(RoutineFixture, DeactivatingStopsRoutinesAndInvokes) {
    int calls = 0;
    r->StartCoroutine(r->Forever());
    r->InvokeRepeating([&] { ++calls; }, 0.f, 0.1f);
    scene.Tick(0.25f);
    EXPECT_GT(r->log.size(), 0u);
    EXPECT_GT(calls, 0);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(r->RunningRoutines(), 0u);
    EXPECT_FALSE(r->IsInvoking());
    auto logged = r->log.size();
    int called = calls;
    r->gameObject()->SetActive(true);
    scene.Tick(1.0f);
    EXPECT_EQ(r->log.size(), logged);
    EXPECT_EQ(calls, called);
}

TEST_F(RoutineFixture, RoutineCanStopItself) {
    r->selfId = r->StartCoroutine(r->StopsItself());
    scene.RunFrames(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"before-stop"}));
    EXPECT_FALSE(r->IsRunning(r->selfId));
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItFirst) {
    r->StartCoroutine(r->Parent());
    scene.RunFrames(4);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child-done", "parent-after-child"}));
}

TEST_F(RoutineFixture, InvokeFiresOnceAndCancelByName) {
    int once = 0, named = 0;
    r->Invoke([&] { ++once; }, 0.5f);
    r->InvokeRepeating([&] { ++named; }, 0.f, 0.1f, "spawn");
    scene.Tick(1.0f);
    EXPECT_EQ(once, 1);
    // One second at 0.1 s intervals gives about ten calls; asking for nine leaves room for frame
    // rounding.
    EXPECT_GE(named, 9);
    r->CancelInvoke("spawn");
    int n = named;
    scene.Tick(1.0f);
    EXPECT_EQ(named, n);
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsRefused) {
    r->gameObject()->SetActive(false);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(r->StartCoroutine(r->Forever()), 0u);
}

}  // namespace
