/*
 * Tests what the player receives for time spent away: coins, cards, the gem-priced bonus and the
 * notice sent to countdowns. Each AwayRun is a separate small game; a test configures it, lets
 * time pass with Away or by moving the clock between two focus changes, and then reads the
 * results. Coins first wait in coinsWhileAway and reach the balance through ResumeButtonPress or
 * when the player leaves again. Settings must therefore be in place before the absence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "idle/IdleFixture.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace rw {
namespace {
using testing::AwayRun;
using namespace std::chrono_literals;

TEST(AwayTimeTest, AbsencesArePaidUpToTheAllowanceAndNeverBelowZero) {
    struct Case {
        const char* name;
        std::function<void(AwayRun&)> leave;
        float paid;  // seconds
        bool panel;
    };
    // The allowance is 14400 seconds, four hours. Longer absences are cut to it, while negative
    // time and a fraction of a second count as 0 and open no panel.
    const std::vector<Case> cases = {
        {"two hours", [](AwayRun& g) { g.Away(7200); }, 7200, true},
        {"ten hours, capped", [](AwayRun& g) { g.Away(36000); }, 14400, true},
        {"no time", [](AwayRun& g) { g.Away(0); }, 0, false},
        {"a blink", [](AwayRun& g) { g.Away(0.4); }, 0, false},
        {"clock set back",
         [](AwayRun& g) {
             g.app.SetFocus(false);
             // The clock moves between losing and regaining focus, so the absence comes out as
             // minus three hours.
             g.clock.Set(g.clock.Now() - 3h);
             g.app.SetFocus(true);
         },
         0, false},
        {"clock set years ahead",
         [](AwayRun& g) {
             g.app.SetFocus(false);
             g.clock.Set(g.clock.Now() + 24h * 365 * 30);
             g.app.SetFocus(true);
         },
         14400, true},
        {"across local midnight",
         [](AwayRun& g) {
             g.clock.SetUtcOffsetMinutes(60);
             g.clock.Set(g.clock.StartOfToday() + 23h);  // 23:00 local
             // Runs a frame after the jump to 23:00, before leaving, so that only the two hours
             // away are expected to be paid.
             g.scene->RunFrames(1);
             g.Away(7200);  // back at 01:00 the next day
         },
         7200, true},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        AwayRun game;
        c.leave(game);
        EXPECT_FLOAT_EQ(game.away->rawTime, c.paid) << c.name;
        // Whole seconds are paid, each worth one second of attack income; two hours give 7200
        // times the rate.
        EXPECT_EQ(game.player.coinsWhileAway, std::floor(c.paid) * AwayRun::kAttackPerSecond) << c.name;
        EXPECT_FALSE(std::isnan(game.player.coinsWhileAway)) << c.name;
        EXPECT_EQ(game.panel->activeSelf(), c.panel) << c.name;
    }
}

TEST(AwayTimeTest, TheAllowanceAddsTheBoughtTimeAndThePanelShowsIt) {
    AwayRun game;
    game.away->StartIdleTime = 14400;
    game.player.idleTime = 1800;
    auto* shown = game.scene->CreateGameObject("Shown")->AddComponent<platform::Text>();
    auto* allowance = game.scene->CreateGameObject("Allowance")->AddComponent<platform::Text>();
    game.away->timeSinceAway = shown;
    game.away->maxIdleTime = allowance;
    game.Away(36000);
    // 14400 + 1800 = 16200 seconds, or 4 h 30 min. Ten hours away exceed that, so both labels show
    // the same time.
    EXPECT_FLOAT_EQ(game.away->rawTime, 16200);
    EXPECT_EQ(shown->text, "04:30:00");
    EXPECT_EQ(allowance->text, "04:30:00");
}

TEST(AwayTimeTest, ALoadedGameIsPaidFromTheSavedMomentOnce) {
    AwayRun game;
    game.away->SetOldTime(game.clock.Now() - 1h);
    game.away->SetWaitForLoad(true);
    game.scene->RunFrames(3);  // a pending load keeps the saved moment
    game.away->CalculateAwayProgress(0);
    EXPECT_FLOAT_EQ(game.away->rawTime, 3600);
    // The first calculation used up the saved moment, so repeating it finds no time left to pay.
    game.away->CalculateAwayProgress(0);
    EXPECT_FLOAT_EQ(game.away->rawTime, 0);
}

TEST(AwayTimeTest, LeavingCreditsThePendingCoinsOnceAndSaves) {
    AwayRun game;
    int32_t saves = 0;
    const auto handle = GameEvents::GameSave.Add([&saves] { ++saves; });
    game.Away(7200);
    const double pending = game.player.coinsWhileAway;
    ASSERT_GT(pending, 0);
    // Leaving moves the pending coins to the balance, and 0.2 seconds away earn nothing new.
    // Pressing resume afterwards must not pay them again.
    game.Away(0.2);  // left with the panel open, back at once
    // The handler refers to the local counter, so it must be removed before the test ends.
    GameEvents::GameSave.Remove(handle);
    // One save for each of the two times the game was left.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(game.player.coins, pending);
    game.away->ResumeButtonPress(false);
    EXPECT_EQ(game.player.coins, pending);
}

TEST(AwayTimeTest, OneCardPerIntervalThroughTheDraw) {
    struct Case {
        double away;
        int32_t interval;
        bool tutorialDone;
        int32_t cards;
    };
    // Only full intervals count: 3600 / 1440 is 2.5 and gives 2 cards, and 1439 gives none. An
    // interval of 0 gives no cards instead of dividing by it, and so does an unfinished tutorial.
    const std::vector<Case> cases = {
        {3600, 1440, true, 2}, {14400, 1440, true, 10}, {1439, 1440, true, 0},
        {3600, 0, true, 0},    {3600, 1440, false, 0},
    };
    for (const Case& c : cases) {
        AwayRun game;
        game.rewards->rewardEveryXSeconds = c.interval;
        game.rewards->summonWeaponTutorialDone = [&c] { return c.tutorialDone; };
        game.Away(c.away);
        EXPECT_EQ(game.draws, c.cards) << c.away << " s every " << c.interval;
    }
}

TEST(AwayTimeTest, IdenticalCardsShareOneTile) {
    AwayRun game;
    platform::GameObject* content = game.scene->CreateGameObject("Content");
    game.rewards->contentTransform = content;
    game.rewards->tileTemplate = [](platform::GameObject* parent) {
        return parent->scene()->CreateGameObject("Tile", parent)->AddComponent<RewardUIHolder>();
    };
    int32_t next = 0;
    game.rewards->dropCard = [&next](IdleRewards::Category category) {
        IdleRewards::DroppedCard card;
        card.category = category;
        // The first two cards get Id 7 and the third Id 8, so two tiles are expected, with counts
        // 2 and 1.
        card.Id = next++ < 2 ? 7 : 8;
        return card;
    };
    // A fixed value keeps the category the same, leaving Id as the only difference between the
    // cards.
    game.rewards->random = [] { return 0.1f; };  // always a weapon
    game.Away(3 * 1440);
    ASSERT_EQ(game.rewards->shownObjects.size(), 2u);
    EXPECT_EQ(game.rewards->shownObjects[0]->GetComponent<RewardUIHolder>()->Count, 2);
    EXPECT_EQ(game.rewards->shownObjects[1]->GetComponent<RewardUIHolder>()->Count, 1);
}

TEST(AwayTimeTest, TheGemPriceOfTheBonusGrowsPerTenMinutes) {
    struct Case {
        float away;
        int32_t base;
        float increment;
        int32_t price;
    };
    // The increment is added once per full ten minutes. 35 minutes hold 3 of them, so 15 + 3 * 2 =
    // 21; 599 seconds hold none; four hours hold 24, so 15 + 48 = 63. With half a gem per step, an
    // hour gives 10 + 3 = 13.
    for (const Case& c : std::vector<Case>{
             {35 * 60, 15, 2, 21}, {599, 15, 2, 15}, {14400, 15, 2, 63}, {14400, 15, 0, 15}, {3600, 10, 0.5f, 13}}) {
        EXPECT_EQ(ApplicationFocusCheck::BonusGemsCost(c.away, c.base, c.increment), c.price) << c.away;
    }
}

TEST(AwayTimeTest, TheBonusForGemsChargesThePriceOfTheAbsence) {
    AwayRun game;
    game.away->bonusClaimWithGems = true;
    game.away->bonusGemsCostIncrement = 2;
    game.player.premiumCurrency = 30;
    game.Away(35 * 60);
    EXPECT_EQ(game.away->bonusGemsCostTotal, 21);
    const double coins = game.player.coinsWhileAway;
    game.away->ResumeButtonPress(true);
    EXPECT_EQ(game.player.premiumCurrency, 9);
    // The bonus doubles the pending coins, and the 21 gems come off the 30, leaving 9.
    EXPECT_EQ(game.player.coins, coins * 2);
    EXPECT_EQ(game.player.coinsWhileAway, 0);
}

TEST(AwayTimeTest, ABonusThatCannotBePaidPaysThePlainAmount) {
    AwayRun game;
    game.away->bonusClaimWithGems = true;
    game.player.premiumCurrency = 3;
    game.Away(3600);
    const double coins = game.player.coinsWhileAway;
    // Three gems do not cover the price, so none are taken and the coins are paid once instead of
    // twice.
    game.away->ResumeButtonPress(true);
    EXPECT_EQ(game.player.premiumCurrency, 3);
    EXPECT_EQ(game.player.coins, coins);
}

// Countdowns that run while the game is closed hear of the whole absence, one frame later.
TEST(AwayTimeTest, CountdownsHearOfTheWholeAbsenceOneFrameLater) {
    AwayRun game;
    std::vector<float> heard;
    const auto handle = GameEvents::TimeHasPassedNextFrame.Add([&heard](float seconds) { heard.push_back(seconds); });
    game.Away(36000);
    EXPECT_TRUE(heard.empty());
    // Two frames are run to show that the notice arrives once and is not repeated.
    game.scene->RunFrames(2);
    GameEvents::TimeHasPassedNextFrame.Remove(handle);
    ASSERT_EQ(heard.size(), 1u);
    // The full ten hours are reported, although coins are paid for no more than the allowance.
    EXPECT_FLOAT_EQ(heard[0], 36000);
}

}  // namespace
}  // namespace rw
