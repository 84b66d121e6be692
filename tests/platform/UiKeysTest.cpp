/*
 * Checks the two ways to read keys from the EventSystem: the onBack and onEnter events, raised as
 * the key arrives, and GetKeyDown, polled by a component during a frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Time.h"

namespace rw::platform::testing {
namespace {

// Polls the back key in Update, as the screens' back-key handling does.
class BackKeyProbe : public Component {
public:
    explicit BackKeyProbe(std::vector<int64_t>* frames) : frames_(frames) {}

protected:
    // Notes the number of each frame in which the key reads as down, so a test can tell both when
    // it was seen and for how long.
    void Update() override {
        if (EventSystem::Instance->GetKeyDown(Key::Back)) frames_->push_back(Time::frameCount);
    }

private:
    // Borrowed from the test: the vector must outlive the frames that are run.
    std::vector<int64_t>* frames_;
};

using UiKeys = UiFixture;

TEST_F(UiKeys, BackAndEnterRaiseTheirEvents) {
    int back = 0, enter = 0;
    events->onBack.Add([&] { ++back; });
    events->onEnter.Add([&] { ++enter; });
    events->KeyDown(Key::Back);
    events->KeyDown(Key::Enter);
    events->KeyDown(Key::Digit3);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(enter, 1);
}

TEST_F(UiKeys, PolledKeyIsDownForExactlyTheNextFrame) {
    std::vector<int64_t> frames;
    scene.CreateGameObject("probe")->AddComponent<BackKeyProbe>(&frames);
    scene.RunFrames(2);
    events->KeyDown(Key::Back);
    // The key arrives after frame 2, so frame 3 sees it. Frames 4 and 5 run too and must not,
    // which leaves a single entry.
    scene.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{3}));
    EXPECT_FALSE(events->GetKeyDown(Key::Enter));
}

TEST_F(UiKeys, NoKeyIsDownBeforeAnyWasPressed) {
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_FALSE(events->GetKeyDown(static_cast<Key>(k)));
}

}  // namespace
}  // namespace rw::platform::testing
