/*
 * Checks the countdown that locks a reward button after a press, first as a plain time format and
 * then inside a small scene. The fixture hooks the button's click to the timer, and two objects
 * show whether the cooldown runs or the reward is ready. The tests start the countdown with a tap
 * or by setting the remaining time, move it on with frames or an away-time event, then read the
 * label, the two objects and the button's lock.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "stats/ButtonTimer.h"

namespace rw {
namespace {

TEST(UpgradePanelButtonTimerClock, PrintsMinutesAndSecondsOrHoursMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* clock;
    };
    // Only the seconds are padded: 3725 s is 1 h, 2 min and 5 s. Zero minutes print as nothing, so
    // 45 s starts with a colon and 3607 s has two in a row. A fraction is dropped, as 59.5 shows.
    for (const Case c : {Case{3725, "1:2:05"}, Case{600, "10:00"}, Case{59.5f, ":59"}, Case{45, ":45"},
                         Case{125, "2:05"}, Case{3607, "1::07"}}) {
        EXPECT_EQ(ButtonTimer::Clock(c.seconds), c.clock) << c.seconds;
    }
}

// A reward button with its cooldown, pressed through the UI input.
class UpgradePanelButtonTimerTest : public ::testing::Test {
protected:
    // Declared first because the initializers below create their objects in it.
    platform::Scene scene;
    platform::EventSystem* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    platform::Button* button = platform::UIFactory::CreateButton(canvas->gameObject(), "Reward", "Claim");
    platform::GameObject* running = platform::UIFactory::CreateRect(canvas->gameObject(), "Running")->gameObject();
    platform::GameObject* ready = platform::UIFactory::CreateRect(canvas->gameObject(), "Ready")->gameObject();
    platform::Text* clock = platform::UIFactory::CreateLabel(running, "Clock", "");
    ButtonTimer* timer = button->gameObject()->AddComponent<ButtonTimer>();

    void SetUp() override {
        platform::Time::Reset();
        timer->isActive = running;
        timer->isNotActive = ready;
        timer->button = button;
        timer->countdown = clock;
        timer->countdownTime = 90;
        button->onClick.Add([this] { timer->ActivateCountdown(); });
    }

    void Press() {
        // The tap goes to a position, so the rect must be current before its centre is read.
        canvas->UpdateLayout();
        events->Tap(platform::UIFactory::RectOf(button)->GetWorldRect().center());
    }
    bool CoolingDown() const { return running->activeSelf() && !ready->activeSelf() && !button->interactable; }
    bool Ready() const { return !running->activeSelf() && ready->activeSelf() && button->interactable; }
};

TEST_F(UpgradePanelButtonTimerTest, APressStartsTheCooldownAndTheClockRunsDownToReady) {
    scene.RunFrames(1);
    EXPECT_TRUE(Ready());
    Press();
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(clock->text, "1:30");
    scene.Tick(30.5f);
    EXPECT_EQ(clock->text, ":59");
    Press();  // locked while it runs
    // 90 - 30.5 leaves 59.5 s; a second start would have put 90 back.
    EXPECT_GT(timer->timeLeft, 58);
    EXPECT_LT(timer->timeLeft, 60);
    scene.Tick(60);
    EXPECT_TRUE(Ready());
}

TEST_F(UpgradePanelButtonTimerTest, ARestoredCooldownGoesOnAtStart) {
    timer->timeLeft = 3725;
    scene.RunFrames(1);
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(clock->text, "1:2:05");
}

TEST_F(UpgradePanelButtonTimerTest, TimeAwayCountsAndNeverLeavesLessThanNothing) {
    timer->timeLeft = 100;
    scene.RunFrames(1);
    GameEvents::TimePassedNextFrame(40);
    // The tolerance covers the frame that has already run.
    EXPECT_NEAR(timer->timeLeft, 60, 0.1);
    GameEvents::TimePassedNextFrame(1000);
    EXPECT_EQ(timer->timeLeft, 0);
    scene.RunFrames(1);
    EXPECT_TRUE(Ready());
}

}  // namespace
}  // namespace rw
