/*
 * Registers two scene builders with the shared scene manager and checks how a background load is
 * held, released or refused.
 */
#include <gtest/gtest.h>

#include "platform/SceneManager.h"

using namespace rw::platform;

namespace {

struct SceneManagerFixture : ::testing::Test {
    // The manager is shared by the whole process, so TearDown unloads what a test left active.
    SceneManager& manager = SceneManager::Instance();
    int battleBuilds = 0;
    void SetUp() override {
        manager.Register("Boot", [](Scene& s) { s.CreateGameObject("boot"); });
        // The builder captures the fixture, so it may run only while that fixture exists.
        manager.Register("Battle", [this](Scene& s) {
            ++battleBuilds;
            s.CreateGameObject("battle");
        });
        manager.LoadScene("Boot");
    }
    void TearDown() override { manager.Unload(); }
};

TEST_F(SceneManagerFixture, HeldLoadStopsAtNinetyPercentUntilAllowed) {
    AsyncOperation* op = manager.LoadSceneAsync("Battle");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // Three times the load's frame count shows that the hold lasts, and that "Battle" is not built
    // early.
    for (int i = 0; i < SceneManager::kLoadFrames * 3; ++i) manager.Step(1.f / 60);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(manager.ActiveName(), "Boot");
    EXPECT_EQ(battleBuilds, 0);

    op->allowSceneActivation = true;
    // A single step after the release builds the scene, swaps out "Boot" and completes the
    // operation.
    manager.Step(1.f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(manager.ActiveName(), "Battle");
    EXPECT_NE(manager.Active()->Find("battle"), nullptr);
    EXPECT_EQ(manager.Active()->Find("boot"), nullptr);
    EXPECT_EQ(battleBuilds, 1);
}

TEST_F(SceneManagerFixture, UnknownSceneIsRefused) {
    EXPECT_EQ(manager.LoadSceneAsync("Nowhere"), nullptr);
    manager.LoadScene("Nowhere");
    manager.Step(1.f / 60);
    EXPECT_EQ(manager.ActiveName(), "Boot");
}

}  // namespace
