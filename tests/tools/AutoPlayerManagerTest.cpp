/*
 * Drives AutoPlayerManager through its buttons on a small scene and checks session timing, speed,
 * day counting, away pay-out, the summon test, pop-ups and the saved counters. The fixture wires
 * the panel, key refill and summon test by hand, and Run steps the scene in fixed real-time frames
 * while moving the simulated clock by game time. Time is global state, so the fixture resets it
 * before and after each test. The save section is tested apart, on managers whose scene is never
 * stepped.
 */
#include "tools/AutoPlayerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "dungeons/KeyRefill.h"
#include "platform/Log.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "settings/TabButtonS.h"
#include "stats/UpgradesData.h"
#include "tools/AutoPlayerSaveSection.h"
#include "tools/AutoSummon.h"
#include "tools/AutoTest.h"

namespace rw {
namespace {
using platform::Time;

// The manager with its panel and the summon test only (the other tests are absent and hand over at once), a
// key refill on a simulated clock, and no game around them.
class AutoPlayerManagerTest : public ::testing::Test {
protected:
    AutoPlayerManagerTest() {
        Time::Reset();
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas")->gameObject();
        const auto button = [canvas](const char* name) { return platform::UIFactory::CreateButton(canvas, name, ""); };
        const auto text = [canvas](const char* name) { return platform::UIFactory::CreateLabel(canvas, name, ""); };

        platform::GameObject* refillObject = scene.CreateGameObject("KeyRefill");
        // The component is added to an inactive object that is switched on once its pointers are
        // set, so it does not come to life with empty fields. The manager below follows the same
        // order.
        refillObject->SetActive(false);
        refill = refillObject->AddComponent<KeyRefill>();
        refill->playerData = &player;
        refill->clock = &clock;
        refill->nextRefillTime = clock.NextLocalMidnight();
        refill->refillCountdownText = text("Countdown");
        refill->refillNumber = text("Amount");
        refillObject->SetActive(true);

        platform::GameObject* object = scene.CreateGameObject("AutoPlayer");
        object->SetActive(false);
        manager = object->AddComponent<AutoPlayerManager>();
        manager->startButton = button("Start");
        manager->stopButton = button("Stop");
        manager->pauseButton = button("Pause");
        manager->increaseSpeedButton = button("Faster");
        manager->decreaseSpeedButton = button("Slower");
        manager->timeText = text("Time");
        manager->afkTimeText = text("AfkTime");
        manager->daysText = text("Day");
        manager->sessionsText = text("Sessions");
        manager->speedText = text("Speed");
        manager->playerData = &player;
        manager->idleTimeUpgrade = &idleTime;
        manager->keyRefill = refill;
        manager->onSessionCompleted = [this](float paid) { paidSeconds.push_back(paid); };

        summonTab = canvas->scene()->CreateGameObject("SummonTab", canvas)->AddComponent<TabButtonS>();
        summon = scene.CreateGameObject("AutoSummon", object)->AddComponent<AutoSummon>();
        summon->SummonTab = summonTab;
        summon->playerData = &player;
        // Both summon buttons begin as not interactable, so a summon pass finds nothing to press
        // until a test enables one.
        for (platform::Button** small : {&summon->SummonWeaponsSmall, &summon->SummonArmorSmall}) {
            *small = button("Small");
            (*small)->interactable = false;
            (*small)->onClick.Add([this] { ++summons; });
        }
        manager->autoSummon = summon;
        player.premiumCurrency = 100;
        object->SetActive(true);
        scene.Step(Time::fixedStep);
    }
    ~AutoPlayerManagerTest() override { Time::Reset(); }

    // On failure ASSERT_TRUE leaves only this helper; the calling test records the failure but
    // goes on.
    static void Press(platform::Button* button) { ASSERT_TRUE(AutoTest::Press(button)); }
    std::string Shown(const platform::Text* text) const { return text->text; }

    // Frames of real time, with the simulated clock following game time.
    void Run(double realSeconds) {
        // Rounding to the nearest count keeps a quotient that lands just below a whole number from
        // losing a frame.
        const auto frames = static_cast<int64_t>(std::llround(realSeconds / Time::fixedStep));
        for (int64_t i = 0; i < frames; ++i) {
            scene.Step(Time::fixedStep);
            // Read after the step, so deltaTime belongs to the frame just run. At speed 4 the
            // clock moves four times as far as real time.
            clock.Advance(Time::deltaTime);
        }
    }

    // The clock, player and idleTime are declared before the scene, so they are destroyed after it
    // and outlive the components that point to them.
    platform::SimulatedClock clock;
    PlayerData player;
    UpgradesData idleTime;
    platform::Scene scene;
    KeyRefill* refill = nullptr;
    AutoPlayerManager* manager = nullptr;
    TabButtonS* summonTab = nullptr;
    AutoSummon* summon = nullptr;
    int summons = 0;
    std::vector<float> paidSeconds;
};

// Three presses raise the speed from 1 to 4, so a session of 720 game seconds lasts 720 / 4 = 180
// real seconds.
TEST_F(AutoPlayerManagerTest, AtSpeedFourASessionEndsAfterAQuarterOfItsGameSecondsInRealTime) {
    for (int i = 0; i < 3; ++i) Press(manager->increaseSpeedButton);
    Press(manager->startButton);
    EXPECT_EQ(Time::timeScale, 4);
    EXPECT_EQ(Shown(manager->speedText), "Speed: 4x");

    int64_t frames = 0;
    float previous = 0;
    platform::LogCapture log;
    // The frame limit keeps the test from hanging when no session ends; the time check after the
    // loop then fails.
    while (frames < 20000) {
        scene.Step(Time::fixedStep);
        ++frames;
        if (manager->elapsedSecondsResetSession < previous) break;  // the session ended and started over
        previous = manager->elapsedSecondsResetSession;
    }
    EXPECT_NEAR(static_cast<double>(frames) * Time::fixedStep, 180.0, 2 * Time::fixedStep);
    EXPECT_NEAR(manager->elapsedSeconds, 720, 0.5);
    // Matching just the leading digits 72 tolerates a total slightly past 720. The log numbers the
    // first session 0, whereas the sessions counter reads 1 once it is over.
    EXPECT_TRUE(log.ContainsSubstring("Session 0 completed. Total time: 72"));
    EXPECT_EQ(manager->currentState, AutoPlayerState::None);  // the tests stop while the away time is paid
}

TEST_F(AutoPlayerManagerTest, SpeedButtonsStepByOneAndNeverGoBelowOne) {
    struct Case {
        std::vector<platform::Button * AutoPlayerManager::*> presses;
        float speed;
    };
    const Case cases[] = {
        {{&AutoPlayerManager::decreaseSpeedButton}, 1},
        {{&AutoPlayerManager::increaseSpeedButton, &AutoPlayerManager::increaseSpeedButton}, 3},
        {{&AutoPlayerManager::decreaseSpeedButton, &AutoPlayerManager::decreaseSpeedButton,
          &AutoPlayerManager::decreaseSpeedButton},
         1},
    };
    // The cases build on each other because the manager is not reset: the speed stays at 1, climbs
    // to 3, then three steps down give 2, 1 and 1. Start is not pressed in this test, so a new
    // speed reaches Time::timeScale even while the automatic player is off.
    for (const Case& c : cases) {
        for (auto button : c.presses) Press(manager->*button);
        EXPECT_EQ(manager->gameSpeed, c.speed);
        EXPECT_EQ(Time::timeScale, c.speed);
        EXPECT_EQ(Shown(manager->speedText), "Speed: " + std::to_string(static_cast<int>(c.speed)) + "x");
    }
    // Stop puts the game back to its own speed and leaves the chosen one on show.
    Press(manager->increaseSpeedButton);
    Press(manager->stopButton);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(manager->gameSpeed, 2);
    EXPECT_EQ(Shown(manager->speedText), "Speed: 2x");
}

TEST_F(AutoPlayerManagerTest, EveryThirdSessionIsANewDayThatRefillsTheKeys) {
    manager->sessionLengthSeconds = 10;
    Press(manager->startButton);
    for (int session = 1; session <= 6; ++session) {
        // Emptying the keys each time makes a refill visible and shows that the sessions between
        // two refills add none.
        player.keyA = player.keyB = player.keyC = player.keyD = 0;
        // The session, its 3 s of away pay-out, the 1 s before the restart and the refill's next check.
        Run(10 + 3 + 1 + 1.5);
        SCOPED_TRACE(session);
        ASSERT_EQ(manager->sessions, session);
        const bool newDay = session % 3 == 0;
        // Integer division gives the day: 1 after sessions 1 and 2, 2 after sessions 3 to 5, and 3
        // after session 6.
        EXPECT_EQ(manager->day, 1 + session / 3);
        EXPECT_EQ(Shown(manager->sessionsText), "Sessions: " + std::to_string(session));
        EXPECT_EQ(Shown(manager->daysText), "Day: " + std::to_string(1 + session / 3));
        EXPECT_EQ(player.keyA, newDay ? refill->keyRefillAmount : 0);
        EXPECT_EQ(player.keyD, newDay ? refill->keyRefillAmount : 0);
    }
}

TEST_F(AutoPlayerManagerTest, AwayTimeIsPaidUpToEightHoursWhileTheReadOutGrowsByTheFullAllowance) {
    manager->sessionLengthSeconds = 5;
    player.startIdleTime = 7200;
    idleTime.value = 27000;  // 34200 s allowed
    Press(manager->startButton);
    Run(5 + 3 + 0.5);
    ASSERT_EQ(paidSeconds.size(), 1u);
    // The allowance is 7200 + 27000 = 34200 s. The pay-out is cut to kAwayCapSeconds, but afkTime
    // takes the full amount, which reads as 9 hours 30 minutes.
    EXPECT_EQ(paidSeconds[0], AutoPlayerManager::kAwayCapSeconds);
    EXPECT_EQ(manager->afkTime, 34200);
    Run(0.6);
    EXPECT_EQ(Shown(manager->afkTimeText), "AFK time: 09:30:00");
}

TEST_F(AutoPlayerManagerTest, StopThenStartContinuesTheSessionClock) {
    Press(manager->startButton);
    Run(100);
    Press(manager->stopButton);
    EXPECT_EQ(manager->currentState, AutoPlayerState::None);
    Run(20);  // stopped, the clock counts on while the game runs
    Press(manager->startButton);
    Run(1);
    // 100 s running, 20 s stopped and 1 s after the restart make 121 s. That is well short of a
    // 720 s session, so the session clock and the total still agree.
    EXPECT_NEAR(manager->elapsedSecondsResetSession, 121, 0.1);
    EXPECT_NEAR(manager->elapsedSeconds, 121, 0.1);
    EXPECT_EQ(Shown(manager->timeText), "Time: 00:02:01");
    EXPECT_NE(manager->currentState, AutoPlayerState::None);
}

TEST_F(AutoPlayerManagerTest, ASummonPassWithNothingPressableEndsTheTestAndTheNextStartsAtOnce) {
    Press(manager->startButton);
    // The tab wait, then one empty pass of a frame; the absent tests after it hand over in the same frame.
    Run(summon->standardWaitTime + 3 * Time::fixedStep);
    EXPECT_EQ(summons, 0);
    EXPECT_EQ(summon->summonVariation, 1);
    EXPECT_EQ(manager->currentState, AutoPlayerState::RunningSummonTest);  // the loop came round again

    // One summon that can be paid: one press, its results closed, then a pass that finds nothing.
    summon->SummonWeaponsSmall->interactable = true;
    // This handler joins the counting one from the fixture and turns the button off at its first
    // press, so the next pass has nothing left and exactly one summon is counted.
    summon->SummonWeaponsSmall->onClick.Add([this] { summon->SummonWeaponsSmall->interactable = false; });
    Run(summon->standardWaitTime + 1 + summon->standardWaitTime + 4 * Time::fixedStep);
    EXPECT_EQ(summons, 1);
}

TEST_F(AutoPlayerManagerTest, PopUpsCloseOnlyWhileTheAutomaticPlayerRuns) {
    platform::GameObject* canvas = scene.Find("Canvas");
    platform::Button* revive = platform::UIFactory::CreateButton(canvas, "Revive", "");
    int revived = 0;
    revive->onClick.Add([&revived] { ++revived; });
    manager->popup_DeathScreen = revive->gameObject();
    // One button serves as both the pop-up and its close button, and its click does not hide it.
    // It therefore stays up during the pause, where the unchanged count shows that pausing holds
    // back the closing.
    manager->popup_DeathScreen_CloseButton = revive;
    Run(1);
    EXPECT_EQ(revived, 0);  // a player's own death screen waits for the player
    Press(manager->startButton);
    Run(Time::fixedStep);
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(manager->isFailedBossRunning);
    Press(manager->pauseButton);
    Run(1);
    EXPECT_EQ(revived, 1);
}

TEST(AutoPlayerSaveSectionTest, CountersRoundTripAndMissingOrDamagedKeysKeepTheStart) {
    platform::Scene scene;
    auto* saved = scene.CreateGameObject("A")->AddComponent<AutoPlayerManager>();
    saved->elapsedSeconds = 1234.5f;
    saved->afkTime = 86400;
    saved->day = 7;
    saved->elapsedSecondsResetSession = 300;
    platform::SaveKeySet keys;
    AutoPlayerSaveSection(*saved).Save(keys);

    auto* loaded = scene.CreateGameObject("B")->AddComponent<AutoPlayerManager>();
    AutoPlayerSaveSection(*loaded).Load(keys);
    EXPECT_EQ(loaded->elapsedSeconds, 1234.5f);
    EXPECT_EQ(loaded->afkTime, 86400);
    EXPECT_EQ(loaded->day, 7);
    EXPECT_EQ(loaded->elapsedSecondsResetSession, 300);

    auto* fresh = scene.CreateGameObject("C")->AddComponent<AutoPlayerManager>();
    AutoPlayerSaveSection(*fresh).Load(platform::SaveKeySet{});
    EXPECT_EQ(fresh->day, 1);  // an older save starts on the first day, not day 0
    EXPECT_EQ(fresh->elapsedSeconds, 0);

    platform::SaveKeySet damaged;
    damaged.SetInt(AutoPlayerSaveSection::kDayKey, 0);
    damaged.SetFloat(AutoPlayerSaveSection::kAfkTimeKey, -5);
    damaged.SetFloat(AutoPlayerSaveSection::kElapsedSecondsKey, 60);
    platform::LogCapture log;
    // Keys are judged one by one: day 0 and the negative away time are refused with a warning
    // each, while the valid 60 is still taken. The session clock's key is absent and adds no
    // warning, as the exact count of 2 confirms.
    AutoPlayerSaveSection(*fresh).Load(damaged);
    EXPECT_EQ(fresh->day, 1);
    EXPECT_EQ(fresh->afkTime, 0);
    EXPECT_EQ(fresh->elapsedSeconds, 60);
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 2u);
}

}  // namespace
}  // namespace rw
