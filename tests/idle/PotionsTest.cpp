/*
 * Runs three timed potions, their daily refill and the reward buttons that depend on them. Two
 * sources of time are moved separately: scene ticks use up potions and cooldowns, while the
 * simulated clock decides when the daily uses come back. Tests of a restart save one PotionRun
 * into keys and load them into a second run on the same clock. GameEvents reports changes of the
 * stats, and the fixture counts them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/PotionRefill.h"
#include "idle/Potions.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "rewards/RewardedAdsButton.h"
#include "save/PotionsSaveSection.h"
#include "stats/ButtonTimer.h"

namespace rw {
namespace {
using namespace std::chrono_literals;

// One start of the game: the three potions with their buttons and the daily refill on a simulated clock,
// loaded from `keys` when given.
struct PotionRun {
    // The clock belongs to the test and is kept by pointer, so it must outlive the run; that lets
    // two runs in a row share it.
    explicit PotionRun(platform::SimulatedClock& clock, const platform::SaveKeySet* keys = nullptr) : now(&clock) {
        platform::Time::Reset();
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* root = scene->CreateGameObject("Potions");
        root->SetActive(false);
        refill = root->AddComponent<PotionRefill>();
        refill->clock = &clock;
        // The index is at once the potion type, the place in the refill's list and the number in
        // the save keys less one: potions[0] sets potionA and is stored under potion1.
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* slot = scene->CreateGameObject("Potion", root);
            potions[i] = slot->AddComponent<Potions>();
            potions[i]->playerData = &player;
            potions[i]->potion = static_cast<Potions::potionType>(i);
            // A use lasts 300 s. The 200 s left after a tick of 100 and the ticks of 301 in the
            // tests rest on this value.
            potions[i]->resetTime = 300;
            auto* ui = slot->AddComponent<SetUIPotions>();
            ui->button = scene->CreateGameObject("Button", slot)->AddComponent<platform::Button>();
            potions[i]->setUIData = ui;
            refill->potions[i] = potions[i];
        }
        // Loading comes before the activation, so the components start with the saved times and
        // counts in place.
        if (keys) section().Load(*keys);
        root->SetActive(true);
        statsUpdates = 0;
        // Subscribed after the activation, so an update raised while loading or activating is not
        // counted.
        handle = GameEvents::StatsUpdate.Add([this] { ++statsUpdates; });
    }
    // The event outlives the run and its handler captures this, so the handler has to go before
    // the run does.
    ~PotionRun() { GameEvents::StatsUpdate.Remove(handle); }

    // Built anew for each load or save. The time is passed as a function, so the section reads the
    // simulated clock at the moment it asks.
    PotionsSaveSection section() {
        return PotionsSaveSection({potions[0], potions[1], potions[2]}, refill, [this] { return now->Now(); });
    }

    platform::SaveKeySet Save() {
        platform::SaveKeySet keys;
        section().Save(keys);
        return keys;
    }

    platform::Clock* now;
    PlayerData player;
    std::unique_ptr<platform::Scene> scene;
    std::array<Potions*, 3> potions{};
    PotionRefill* refill = nullptr;
    int32_t statsUpdates = 0;
    platform::Event<>::Handle handle{};
};

TEST(PotionsTest, APotionRunsOnAcrossASaveAndARestartThenEnds) {
    platform::SimulatedClock clock;
    platform::SaveKeySet keys;
    {
        PotionRun first(clock);
        first.scene->RunFrames(1);
        first.potions[0]->ActivateCountdown();
        EXPECT_TRUE(first.player.potionA);
        EXPECT_EQ(first.statsUpdates, 1);
        first.scene->Tick(100);
        keys = first.Save();
    }
    EXPECT_NEAR(keys.GetFloat("potion1_timeLeft"), 200, 0.1);
    EXPECT_EQ(keys.GetInt("potion1_usedAmount"), 1);

    // The clock has not moved since the save, so the 200 s stored are also the 200 s expected
    // after the load.
    PotionRun second(clock, &keys);
    second.scene->RunFrames(1);
    EXPECT_TRUE(second.player.potionA);  // the flag follows the time left, not the record
    EXPECT_NEAR(second.potions[0]->timeLeft, 200, 0.1);
    second.scene->Tick(201);
    EXPECT_FALSE(second.player.potionA);
    EXPECT_EQ(second.potions[0]->timeLeft, 0);
    EXPECT_GE(second.statsUpdates, 2);  // started with the flag, and ended
    // The half second is dropped, and minutes and seconds are padded to two digits.
    EXPECT_EQ(Potions::Clock(90.5f), "01:30");
}

TEST(PotionsTest, TheDailyUsesRunOutAndComeBackAtLocalMidnight) {
    // An offset of 120 minutes puts local midnight at 22:00 UTC, so a refill that followed UTC
    // days would not match.
    platform::SimulatedClock clock(platform::SimulatedClock::DefaultStart(), 120);
    PotionRun run(clock);
    run.scene->RunFrames(1);  // a game without a refill moment refills at once and waits for midnight
    EXPECT_EQ(run.refill->nextRefillTime, clock.NextLocalMidnight());
    Potions& speed = *run.potions[2];
    // A tick of 301 s outlasts the 300 s of a use, so the potion is idle again before the next
    // one. The test leaves the clock alone here, which keeps all five uses within one day.
    for (int use = 0; use < 5; ++use) {
        speed.ActivateCountdown();
        run.scene->Tick(301);
    }
    EXPECT_EQ(speed.usedAmount, 5);
    EXPECT_FALSE(speed.CanActivate());
    EXPECT_FALSE(speed.setUIData->button->gameObject()->activeSelf());
    speed.ActivateCountdown();  // a sixth use is refused
    EXPECT_EQ(speed.usedAmount, 5);
    EXPECT_FALSE(run.player.potionC);

    // One second before the refill the count must still stand; advancing by 2 then lands one
    // second after it.
    clock.Set(run.refill->nextRefillTime - 1s);
    run.scene->RunFrames(1);
    EXPECT_EQ(speed.usedAmount, 5);
    clock.Advance(2);
    run.scene->RunFrames(1);
    EXPECT_EQ(speed.usedAmount, 0);
    EXPECT_TRUE(speed.setUIData->button->gameObject()->activeSelf());
    EXPECT_EQ(run.refill->nextRefillTime, clock.NextLocalMidnight());
}

TEST(PotionsTest, ARefillTimeSetByAClockFarAheadMovesToTheNextMidnight) {
    platform::SimulatedClock clock;
    platform::SaveKeySet keys;
    {
        PotionRun run(clock);
        run.scene->RunFrames(1);
        run.potions[1]->ActivateCountdown();
        // The next midnight can never be 400 days away, so such a moment must come from a clock
        // that was wrong. After the load and one frame it has to be the coming midnight again.
        run.refill->nextRefillTime = clock.Now() + 24h * 400;
        keys = run.Save();
    }
    PotionRun run(clock, &keys);
    run.scene->RunFrames(1);
    EXPECT_EQ(run.refill->nextRefillTime, clock.NextLocalMidnight());
}

TEST(PotionsTest, AnOlderSaveOrADamagedEntryStartsThePotionsIdle) {
    platform::SimulatedClock clock;
    platform::SaveKeySet damaged;
    damaged.SetFloat("potion1_timeLeft", -5);
    // Far more than one use can last; after the load no more than the 300 s of resetTime may be
    // left.
    damaged.SetFloat("potion2_timeLeft", 1e30f);
    damaged.SetInt("potion3_usedAmount", -2);
    PotionRun run(clock, &damaged);
    run.scene->RunFrames(1);
    EXPECT_EQ(run.potions[0]->timeLeft, 0);
    EXPECT_LE(run.potions[1]->timeLeft, 300);
    EXPECT_EQ(run.potions[2]->usedAmount, 0);

    // An empty set still goes through Load, unlike a null pointer, so this covers keys that are
    // absent.
    const platform::SaveKeySet old;
    PotionRun fresh(clock, &old);
    fresh.scene->RunFrames(1);
    for (Potions* potion : fresh.potions) {
        EXPECT_EQ(potion->timeLeft, 0);
        EXPECT_TRUE(potion->CanActivate());
    }
}

TEST(PotionsTest, RewardButtonsWaitForTheirCooldownAndTheDaysUses) {
    platform::SimulatedClock clock;
    PotionRun run(clock);
    platform::GameObject* object = run.scene->CreateGameObject("Reward");
    auto* button = object->AddComponent<platform::Button>();
    auto* reward = object->AddComponent<RewardedAdsButton>();
    reward->_showAdButton = button;
    reward->isPotion = true;
    reward->potion = run.potions[0];
    run.scene->RunFrames(1);  // the first refill
    // Set by hand after the first refill, which would put the count back to 0. Five uses are the
    // limit of a day.
    run.potions[0]->usedAmount = 5;
    run.scene->RunFrames(1);
    EXPECT_FALSE(button->interactable);

    platform::GameObject* timed = run.scene->CreateGameObject("Timed");
    auto* timedButton = timed->AddComponent<platform::Button>();
    auto* timer = timed->AddComponent<ButtonTimer>();
    timer->button = timedButton;
    timer->countdownTime = 60;
    auto* gift = timed->AddComponent<RewardedAdsButton>();
    gift->_showAdButton = timedButton;
    // With this set, a press that is granted raises buttonEvent, which lets the test count the
    // payouts.
    gift->useButtonEvent = true;
    gift->buttonTimer = timer;
    int32_t paid = 0;
    gift->buttonEvent.Add([&paid] { ++paid; });
    run.scene->RunFrames(1);
    ASSERT_TRUE(timedButton->interactable);
    gift->Press();
    // No frame has run since the first press, so the refusal cannot depend on the button having
    // been greyed out by an update.
    gift->Press();  // the cooldown runs: nothing more
    EXPECT_EQ(paid, 1);
    run.scene->RunFrames(1);
    EXPECT_FALSE(timedButton->interactable);
    // 61 s pass the cooldown of 60, and the tick also gives the button its update.
    run.scene->Tick(61);
    EXPECT_TRUE(timedButton->interactable);
    gift->Press();
    EXPECT_EQ(paid, 2);
}

}  // namespace
}  // namespace rw
