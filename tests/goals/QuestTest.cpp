/*
 * Tests quest rows through the events they listen to, the bonus that tracks the daily rows, the
 * midnight reset and the hiding of unreachable upgrade quests. SetUp builds the rows and then
 * SetUpQuests connects them, after which a raised event reaches every row that counts it. Claims
 * add to the shared player's premiumCurrency, so the expected balances accumulate through a test.
 */
#include <gtest/gtest.h>

#include <list>

#include "GoalsFixture.h"
#include "core/GameEvents.h"
#include "platform/Log.h"

namespace rw::testing {
namespace {
using namespace std::chrono;
using T = AchievementData::AchievementType;
using C = AchievementData::QuestCategory;

class QuestTest : public GoalsTest {
protected:
    void SetUp() override {
        GoalsTest::SetUp();
        Quests();
        quests->SetUpQuests();
    }
    Quest& Daily(size_t i) { return *quests->dailyQuests[i]; }
    Quest& Repeating(size_t i) { return *quests->repeatingQuests[i]; }
    Quest& Bonus() { return *quests->dailyQuest; }
    void Kill(int n) {
        for (int i = 0; i < n; ++i) GameEvents::EnemyKilled.Raise();
    }
    // Meets the three daily goals exactly: 3 kills, one clear of dungeon 1 and 10 weapons. The
    // kills also feed the repeating kill row, whose goal is 2.
    void ClearAllDaily() {
        Kill(3);
        GameEvents::DungeonCleared.Raise(1);
        GameEvents::SummonWeapons.Raise(10);
    }
};

TEST_F(QuestTest, EachRowCountsItsOwnEvents) {
    GameEvents::DungeonCleared.Raise(3);  // no quest counts the ruby dungeon
    EXPECT_FLOAT_EQ(Daily(1).achievementProgress, 0);
    EXPECT_FLOAT_EQ(Repeating(1).achievementProgress, 0);
    // The event's number selects the dungeon: 2 counts for the clearDungeonB row and leaves the
    // clearDungeonA row at 0.
    GameEvents::DungeonCleared.Raise(2);
    EXPECT_FLOAT_EQ(Repeating(1).achievementProgress, 1);
    EXPECT_FLOAT_EQ(Daily(1).achievementProgress, 0);
    GameEvents::SummonWeapons.Raise(4);
    GameEvents::SummonArmor.Raise(4);
    EXPECT_FLOAT_EQ(Daily(2).achievementProgress, 4);
    // One event feeds two rows with different goals: 2 kills meet the repeating goal of 2 but not
    // the daily goal of 3.
    Kill(2);
    EXPECT_FLOAT_EQ(Daily(0).achievementProgress, 2);
    EXPECT_FLOAT_EQ(Repeating(0).achievementProgress, 2);
    EXPECT_TRUE(Repeating(0).isClaimable);
    EXPECT_FALSE(Daily(0).isClaimable);
}

TEST_F(QuestTest, TheBonusFollowsTheDailyRowsAndEveryClaimPaysOnce) {
    Kill(3);
    GameEvents::DungeonCleared.Raise(1);
    // Two of three daily rows have met their goals. The bonus counts rows that are cleared,
    // whether or not they have been claimed.
    EXPECT_FLOAT_EQ(Bonus().achievementProgress, 2);
    EXPECT_FALSE(Bonus().isClaimable);
    EXPECT_TRUE(quests->DailyBadgeShown());
    GameEvents::SummonWeapons.Raise(10);
    EXPECT_TRUE(quests->allDailyQuestsCompleted);
    EXPECT_FLOAT_EQ(Bonus().achievementProgress, 3);
    EXPECT_TRUE(Bonus().isClaimable);

    Bonus().ClaimReward();
    Bonus().ClaimReward();
    EXPECT_EQ(player.premiumCurrency, 9);
    EXPECT_TRUE(Daily(0).isClaimable);  // the bonus claim leaves the daily rows as they were
    for (size_t i = 0; i < 3; ++i) Daily(i).ClaimReward();
    Daily(0).ClaimReward();
    EXPECT_EQ(player.premiumCurrency, 9 + 1 + 2 + 3);
    EXPECT_FALSE(quests->DailyBadgeShown());
    Kill(5);  // a claimed daily row pays nothing more today
    Daily(0).ClaimReward();
    EXPECT_EQ(player.premiumCurrency, 15);

    // A repeating row starts over at every claim.
    EXPECT_TRUE(quests->RepeatingBadgeShown());
    Repeating(0).ClaimReward();
    Repeating(0).ClaimReward();
    // 15 plus one reward of 11. The row had gathered 8 kills against a goal of 2, yet the claim
    // sets it to 0, so the surplus buys no second reward.
    EXPECT_EQ(player.premiumCurrency, 26);
    EXPECT_FLOAT_EQ(Repeating(0).achievementProgress, 0);
    EXPECT_FALSE(quests->RepeatingBadgeShown());
    Kill(2);
    Repeating(0).ClaimReward();
    EXPECT_EQ(player.premiumCurrency, 37);
}

TEST_F(QuestTest, DailyRowsStartOverAtLocalMidnightAndRepeatingRowsKeepTheirProgress) {
    clock.Set(Utc(2026, 5, 4, 22, 58));  // 23:58 local, one hour east of UTC
    // Taken after the clock is set, so the reset is due at 23:00 UTC on the 4th, two minutes
    // ahead.
    timer->nextRefillTime = clock.NextLocalMidnight();
    ClearAllDaily();
    Daily(0).ClaimReward();
    Repeating(1).achievementProgress = 0.5f;
    clock.Advance(60);
    EXPECT_FALSE(timer->CheckReset());  // 23:59
    EXPECT_TRUE(Daily(0).isClaimed);
    clock.Advance(60);
    // The reset is due at the exact moment of midnight, not only after it.
    EXPECT_TRUE(timer->CheckReset());  // 00:00
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Daily(i).isClaimed) << i;
        EXPECT_FALSE(Daily(i).isCleared) << i;
        EXPECT_FLOAT_EQ(Daily(i).achievementProgress, 0) << i;
    }
    EXPECT_FLOAT_EQ(Bonus().achievementProgress, 0);
    EXPECT_FALSE(Bonus().isClaimable);
    // Progress above the goal of 2 is kept as well.
    EXPECT_FLOAT_EQ(Repeating(0).achievementProgress, 3);
    EXPECT_FLOAT_EQ(Repeating(1).achievementProgress, 0.5f);
    EXPECT_EQ(timer->nextRefillTime, Utc(2026, 5, 5, 23));
    EXPECT_FALSE(timer->CheckReset());
    // The new day's quests count again and pay again.
    Kill(3);
    Daily(0).ClaimReward();
    // One gem from the claim before midnight and one from the claim after it.
    EXPECT_EQ(player.premiumCurrency, 2);
}

TEST_F(QuestTest, SeveralClosedDaysResetOnceAndWaitForTheNextMidnight) {
    timer->nextRefillTime = clock.NextLocalMidnight();
    ClearAllDaily();
    Daily(1).ClaimReward();
    // Noon UTC on the 4th plus three days and five hours is 17:00 UTC on the 7th. The next reset
    // is therefore 23:00 UTC that same day, and the missed midnights are not made up one by one.
    clock.Advance(3 * 86400 + 5 * 3600);  // closed for three days: 18:00 local on the 7th
    EXPECT_TRUE(timer->CheckReset());
    EXPECT_FALSE(Daily(1).isClaimed);
    EXPECT_EQ(timer->nextRefillTime, Utc(2026, 5, 7, 23));
    EXPECT_FALSE(timer->CheckReset());

    // A clock set back does not hold the reset off until the far date.
    timer->nextRefillTime = Utc(2026, 5, 20, 23);
    // Nothing is reset here, but the call pulls the far date back to the next local midnight.
    EXPECT_FALSE(timer->CheckReset());
    EXPECT_EQ(timer->nextRefillTime, Utc(2026, 5, 7, 23));
}

TEST_F(QuestTest, AnUpgradeQuestBeyondTheMaximumLevelIsHidden) {
    struct Case {
        const char* name;
        double goal;
        int32_t level;
        bool hidden;
    };
    // The maximum level is 100, so 15 levels remain at level 85. A goal of 20 or 15 is hidden, and
    // 14 is shown because it ends at 99.
    const Case cases[] = {
        {"needs more than remain", 20, 85, true},
        {"met exactly at the maximum", 15, 85, true},
        {"met below the maximum", 14, 85, false},
    };
    std::list<AchievementData> kept;  // the rows point at their definitions
    for (const Case& c : cases) {
        // The level has to be set before SetUpQuest, which decides whether the row is hidden.
        Attack().level = c.level;
        AchievementData& d = kept.emplace_back(QuestGoal(T::enhanceATK, 50, c.goal, C::Daily));
        Quest* row = AddRow(d);
        row->SetUpQuest();
        EXPECT_EQ(row->isHidden, c.hidden) << c.name;
        // The definitions in kept are destroyed before the fixture's scene, so the row must stop
        // listening before they go.
        row->UnsubscribeFromEvents();
    }
    // Levels bought count from the quest's start, all of one purchase at once.
    Attack().level = 1;
    AchievementData& d = kept.emplace_back(QuestGoal(T::enhanceATK, 51, 10, C::Daily));
    Quest* row = AddRow(d);
    row->SetUpQuest();
    // The level difference 11 - 1 and the event's amount agree on 10. The 3 levels of the other
    // upgrade must not be added.
    Attack().level = 11;
    GameEvents::UpgradePurchasedAmount.Raise(Attack(), 10);
    GameEvents::UpgradePurchasedAmount.Raise(*upgrades[1], 3);
    EXPECT_FLOAT_EQ(row->achievementProgress, 10);
    EXPECT_TRUE(row->isClaimable);
    row->UnsubscribeFromEvents();
}

}  // namespace
}  // namespace rw::testing
