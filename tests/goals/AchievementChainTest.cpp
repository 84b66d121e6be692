/*
 * Walks the chain of achievements and checks which goal comes next, when a goal can be claimed and
 * what a claim changes. Chain takes the definitions, the looping list as indices into them, and
 * the length of the first chain. Entries of the chain that repeat a definition share its level, so
 * each completed round raises the goal of the next. Progress arrives through event methods or is
 * read from the player's state in UpdateAchievement; ClaimReward then pays and moves on, passing
 * over goals that can no longer be met.
 */
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "platform/Log.h"

namespace rw::testing {
namespace {
using T = AchievementData::AchievementType;

TEST(AchievementGoalTest, AuthoredGoalsFirstThenTheFixedGrowth) {
    AchievementData d = Goal(T::killEnemy, 1, {10, 25, 50}, 25);
    // Levels 0 to 2 take the listed goals; after that each level adds 25 to the last one, so level
    // 5 gives 50 + 3 * 25 = 125.
    const float expected[] = {10, 25, 50, 75, 100, 125};
    for (int32_t level = 0; level < 6; ++level) {
        d.level = level;
        EXPECT_FLOAT_EQ(d.GoalAtLevel(), expected[level]) << "level " << level;
    }
    d = Goal(T::reachLevel, 2, {});
    // Without authored goals there is nothing to grow from, and the result is 0.
    EXPECT_FLOAT_EQ(d.GoalAtLevel(), 0);
}

// The first chain walks the list and wraps without the one-time goals; past its end the looping list
// takes over at its first entry.
TEST_F(GoalsTest, TheChainWrapsWithoutOneTimeGoalsAndThenLoops) {
    Chain({Goal(T::killEnemy, 1, {5}, 5, true), Goal(T::summonWeapons, 2, {10}, 10), Goal(T::summonArmor, 3, {20}, 10)},
          {2, 1}, 5);
    std::vector<int32_t> ids;
    for (const AchievementData* d : achievements->runtimeAchievementsArray) ids.push_back(d->iD);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 2, 3}));

    // The first five are the chain. The looping list {2, 1} holds indices, so it continues with
    // ids 3 and 2 and then starts over with 3.
    const std::vector<int32_t> expected{1, 2, 3, 2, 3, 3, 2, 3};
    for (size_t step = 0; step < expected.size(); ++step) {
        ASSERT_NE(achievements->currentAchievementobject, nullptr);
        EXPECT_EQ(achievements->currentAchievementobject->iD, expected[step]) << "goal " << step + 1;
        achievements->NextAchievement();
    }
    EXPECT_EQ(player.achievementLevel, 8);
    // Every repetition of a definition raised its goal: armor came up four times.
    EXPECT_EQ(definitions[2].level, 4);
    // One authored goal of 20 and four levels of growth by 10 give 60.
    EXPECT_FLOAT_EQ(definitions[2].GoalAtLevel(), 60);
}

TEST_F(GoalsTest, GoalsThatCanNoLongerBeMetAreSkipped) {
    // The attack goal asks for level 50, which an upgrade capped at 40 cannot reach.
    Attack().maxlevel = 40;
    AchievementData attack = Goal(T::enhanceATK, 1, {50});
    AchievementData world = Goal(T::reachLevel, 2, {});
    world.goalValuesString = {"1,2"};
    world.level = 1;  // its only goal was met already
    Chain({attack, world, Goal(T::killEnemy, 3, {30})}, {2}, 10);
    EXPECT_EQ(player.achievementLevel, 2);
    ASSERT_NE(achievements->currentAchievementobject, nullptr);
    EXPECT_EQ(achievements->currentAchievementobject->iD, 3);
    EXPECT_FLOAT_EQ(achievements->achievementGoal, 30);
    EXPECT_EQ(definitions[0].level, 0);  // a skipped goal keeps its count

    // A claim moves past the skipped ones too; the kill goal comes back with its progress at 0.
    achievements->achievementProgress = 30;
    achievements->UpdateAchievement();
    achievements->ClaimReward();
    EXPECT_EQ(achievements->currentAchievementobject->iD, 3);
    // From 2, the claim adds one and the attack and world entries passed over again add two.
    EXPECT_EQ(player.achievementLevel, 5);
    EXPECT_FLOAT_EQ(achievements->achievementProgress, 0);
}

TEST_F(GoalsTest, AChainOfUnreachableGoalsStopsWithAWarning) {
    Attack().maxlevel = 5;
    platform::LogCapture log;
    // The only definition is unreachable in the chain and in the loop alike, so without the cap
    // the search for a next goal would not end.
    Chain({Goal(T::enhanceATK, 1, {50})}, {0}, 100);
    EXPECT_EQ(player.achievementLevel, AchievementManagerB::kMaxLoopCount);
    EXPECT_TRUE(log.ContainsSubstring("Max loop count reached. Disabling achievements."));
    EXPECT_FALSE(achievements->isClaimable);
}

TEST_F(GoalsTest, ProgressCountsOnlyTheCurrentTypeAndAClaimPaysOnce) {
    Chain({Goal(T::killEnemy, 1, {3}), Goal(T::enhanceATK, 2, {10})}, {0, 1}, 10);
    achievements->ClaimReward();  // not met yet: nothing
    EXPECT_EQ(player.premiumCurrency, 0);
    achievements->SummonWeapons(5);
    achievements->DungeonCleared(1);
    EXPECT_FLOAT_EQ(achievements->achievementProgress, 0);
    for (int i = 0; i < 3; ++i) achievements->EnemyKilled();
    EXPECT_TRUE(achievements->isClaimable);
    achievements->ClaimReward();
    // The current goal is now the attack one, which is not met, so the second call pays nothing.
    achievements->ClaimReward();
    EXPECT_EQ(player.premiumCurrency, 10);
    EXPECT_EQ(player.achievementLevel, 1);

    // Upgrade goals read the upgrade's level itself.
    Attack().level = 10;
    achievements->UpdateAchievement();
    EXPECT_FLOAT_EQ(achievements->achievementProgress, 10);
    EXPECT_TRUE(achievements->isClaimable);
}

TEST_F(GoalsTest, AWorldGoalIsMetAtItsChapterAndAnywhereInLaterWorlds) {
    AchievementData world = Goal(T::reachLevel, 1, {});
    world.goalValuesString = {"2,5"};
    Chain({world}, {0}, 10);
    struct Case {
        int32_t world, chapter;
        bool met;
    };
    // The world is compared before the chapter: 1-10 fails despite its higher chapter, and 3-1
    // passes despite its lower one.
    for (const Case& c : {Case{1, 10, false}, Case{2, 4, false}, Case{2, 5, true}, Case{3, 1, true}}) {
        player.CurrentWorld = c.world;
        player.CurrentChapter = c.chapter;
        // Cleared by hand so that a case does not inherit the result of the one before.
        achievements->isClaimable = false;
        achievements->UpdateAchievement();
        EXPECT_EQ(achievements->isClaimable, c.met) << c.world << "-" << c.chapter;
    }
}

}  // namespace
}  // namespace rw::testing
