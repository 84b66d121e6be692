/*
 * Checks the dungeon reward and enemy curves on a lone component, then plays whole runs in the
 * battle scene. Runs are started by taps or through the manager, simulated time is stepped until a
 * screen or state appears, and keys, level, tries and mode are compared afterwards. A fake rank
 * challenge link finally records what the manager reports when a dungeon is run as a challenge.
 * Enemy strength is set to extremes so that the outcome of a run does not depend on balance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/UIStateManager.h"
#include "dungeons/DungeonFixture.h"
#include "dungeons/RankChallengeLink.h"
#include "platform/Log.h"

namespace rw::testing {
namespace {
using GameState = UIStateManager::GameState;
using Reason = DungeonManager::DungeonFailReason;

// Exactly representable curve values, so the expected amounts are exact.
DungeonDefinition CurveDefinition(DungeonDefinition::RewardType reward) {
    DungeonDefinition d;
    d.rewardType = reward;
    d.rewardBaseValue = 100;
    d.rewardFactor = 1.5f;
    d.rewardAdditionLinear = 2.5f;
    d.maxDungeonLevel = 10;
    d.enemyBaseHealthValue = 1000;
    d.enemyBaseHealthFactor = 2;
    d.enemyCountPerWave = 10;
    d.waves = 4;
    d.damageFromHealthDivider = 8;
    return d;
}

TEST(DungeonCurveTest, RewardAndEnemiesAtLevelOneAndTheMaximum) {
    struct Case {
        const char* name;
        DungeonDefinition::RewardType reward;
        bool useAtkS;
        int32_t level;
        double expectedReward;
        double expectedEnemyHealth;
    };
    // A wave set of 4 x 10 shares the health: 2000 / 40 is 50 each at level 1, and 1000 * 2^10 /
    // 40 is 25600 at level 10. Growth of the reward takes one step less, so level 10 pays 100 *
    // 1.5^9 + 9 * 2.5.
    const Case cases[] = {
        // Level 1 pays exactly the base value; the enemies already carry one growth step.
        {"gems at level 1", DungeonDefinition::RewardType::Gems, false, 1, 100, 2000.0 / 40},
        {"gems at the maximum", DungeonDefinition::RewardType::Gems, false, 10, 100 * std::pow(1.5, 9) + 9 * 2.5,
         1000.0 * 1024 / 40},
        {"gems ignore the attack strength", DungeonDefinition::RewardType::Gems, true, 1, 100, 2000.0 / 40},
        {"coins follow the attack strength", DungeonDefinition::RewardType::Coins, true, 1, 100 * 7.5, 2000.0 / 40},
        {"coins at the maximum", DungeonDefinition::RewardType::Coins, true, 10,
         (100 * std::pow(1.5, 9) + 9 * 2.5) * 7.5, 1000.0 * 1024 / 40},
    };
    for (const Case& c : cases) {
        platform::Scene scene;
        auto* dungeon = scene.CreateGameObject("Dungeon")->AddComponent<Dungeon>();
        DungeonDefinition definition = CurveDefinition(c.reward);
        definition.useAtkSCalculation = c.useAtkS;
        dungeon->SetDefinition(definition);
        // Set for every row, so the gems row with the calculation switched on shows that the
        // strength is ignored there, while coins turn 100 into 750.
        dungeon->currentAtkS = 7.5;
        dungeon->level = c.level;
        EXPECT_DOUBLE_EQ(dungeon->GetDungeonRewardAmount(), c.expectedReward) << c.name;
        const EnemyAttributes enemy = EnemyHealthAndDamageManager::DungeonAttributes(*dungeon);
        EXPECT_DOUBLE_EQ(enemy.InitialHealth, c.expectedEnemyHealth) << c.name;
        // Damage follows from health through the divider of 8: 50 health gives 6.25 damage, and
        // 25600 gives 3200.
        EXPECT_DOUBLE_EQ(enemy.InitialDamage, c.expectedEnemyHealth / 8) << c.name;
    }
}

TEST(DungeonCurveTest, RemoteRecordReplacesTheCurvesButNeverBreaksTheRun) {
    platform::Scene scene;
    auto* dungeon = scene.CreateGameObject("Dungeon")->AddComponent<Dungeon>();
    dungeon->SetDefinition(CurveDefinition(DungeonDefinition::RewardType::Gems));
    // Capturing starts after the definition is set, so the three warnings counted below come from
    // the remote record alone.
    platform::LogCapture log;
    // A record that names only the reward: the rest reads as zero, and the three fields that would break
    // the run (infinite damage, a dungeon maxed at once, enemies without health) keep their values.
    dungeon->ApplyConfig({.rewardBaseValue = 40, .rewardFactor = 1}, "dungeon_2");
    EXPECT_EQ(dungeon->rewardBaseValue, 40);
    EXPECT_EQ(dungeon->rewardAdditionLinear, 0);
    EXPECT_EQ(dungeon->damageFromHealthDivider, 8);
    EXPECT_EQ(dungeon->maxDungeonLevel, 10);
    EXPECT_EQ(dungeon->enemyBaseHealthValue, 1000);
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 3u);
    EXPECT_TRUE(
        log.Contains("Remote dungeon_2: \"damageFromHealthDivider\" must be above 0; keeping the current value"));
    // The authored values stay the registered defaults.
    EXPECT_EQ(dungeon->defaultConfig.rewardBaseValue, 100);
}

// Its helpers are public because the case lambdas below call them through a DungeonRunTest
// reference, which protected access would not allow from a derived test.
class DungeonRunTest : public DungeonSceneTest {
public:
    // Enemies that fall to the first shot, or that never fall.
    void MakeEnemies(Dungeon& dungeon, bool weak) {
        // Two waves of two enemies split this value by 4. With a growth factor of 1 it is the same
        // at every level, so a repeated run stays as easy or as hopeless as the first.
        dungeon.enemyBaseHealthValue = weak ? 1e-6 : 1e30;
        dungeon.enemyBaseHealthFactor = 1;
        dungeon.enemyCountPerWave = 2;
        dungeon.waves = 2;
        dungeon.timer = 20;
        // Even the 1e30 enemies end up with only about 0.25 damage each, so a run against them
        // ends by the 20-second timer.
        dungeon.damageFromHealthDivider = 1e30f;  // the tower takes no real harm
    }

    // Advances simulated time until the condition holds or the seconds are used up, and stops
    // right at the step that met it, so callers can inspect that moment.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += platform::Time::fixedStep) {
            if (done()) return true;
            scene.Step(platform::Time::fixedStep);
        }
        // Asked once more, because the last step may be the one that met the condition.
        return done();
    }
};

TEST_F(DungeonRunTest, AClearSpendsExactlyOneKeyAndPaysTheReward) {
    Dungeon& gems = DungeonWithId(2);
    MakeEnemies(gems, true);
    Player().keyB = 2;
    const double gemsBefore = Player().premiumCurrency;
    // Read before the run: the clear raises the level to 2, and the same call would then give the
    // next level's reward.
    const double reward = gems.GetDungeonRewardAmount();
    int32_t clearedId = 0;
    const auto handle = GameEvents::DungeonCleared.Add([&clearedId](int32_t id) { clearedId = id; });

    Tap("DungeonsTab");
    // Gives the tapped page time to appear, since Tap fails on a control that is not shown.
    scene.Tick(0.5f);
    Tap("StartDungeon2");
    EXPECT_EQ(Player().keyB, 2);  // entering takes no key
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Dungeon);
    ASSERT_TRUE(RunUntil([&] { return Shown("DungeonCleared"); }, 30));

    // The clear takes the one key, 2 - 1 = 1, from the counter of dungeon 2. The other dungeon's
    // counter keeps its starting 3.
    EXPECT_EQ(Player().keyB, 1);
    EXPECT_EQ(Player().keyA, 3);
    EXPECT_EQ(gems.level, 2);
    EXPECT_EQ(gems.tries, 1);
    EXPECT_EQ(clearedId, 2);
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, gemsBefore + reward);
    EXPECT_FALSE(Manager().inDungeonMode);
    scene.Tick(0.2f);
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Gameplay);
    // Either sign of normal spawning will do, as the check may fall between the end of spawning
    // and the last kill of a wave.
    EXPECT_TRUE(Spawner::Instance->spawnEnemies || Spawner::Instance->enemiesRamaining > 0);
    GameEvents::DungeonCleared.Remove(handle);
}

TEST_F(DungeonRunTest, AFailureOrLeavingSpendsNoKey) {
    struct Case {
        const char* name;
        // Brings a running dungeon to its end in one particular way. The loop below does the
        // starting and the common checks.
        std::function<void(DungeonRunTest&)> end;
        const char* caption;  // shown on the failure screen; none for leaving
    };
    const Case cases[] = {
        {"time ran out",
         [](DungeonRunTest& t) { ASSERT_TRUE(t.RunUntil([&] { return t.Shown("DungeonFailed"); }, 40)); },
         "NotEnoughTime"},
        {"tower fell",
         [](DungeonRunTest& t) {
             PlayerTurret::Instance->healthManager->DealDamage(1e300);
             t.scene.Tick(0.5f);
             EXPECT_FALSE(t.Shown("DungeonFailed"));  // a second after the fall
             // Together with the 0.5 s above this makes 1.2 s, enough to pass the one-second delay
             // of the failure screen.
             t.scene.Tick(0.7f);
         },
         "YouDied"},
        {"left", [](DungeonRunTest& t) { t.Tap("LeaveDungeon"); }, nullptr},
    };
    Dungeon& standard = DungeonWithId(1);
    // Enemies that never fall rule out a clear, so the three endings are the only way out of these
    // runs.
    MakeEnemies(standard, false);
    for (const Case& c : cases) {
        Player().keyA = 1;
        // The rows share one scene and one dungeon, so tries keeps growing and is compared with
        // its value before the row.
        const int32_t tries = standard.tries;
        Manager().StartDungeonMode(&standard);
        // The spawner switches to dungeon mode a little after the start call, so the check below
        // has to wait for it.
        scene.Tick(2);
        ASSERT_TRUE(Spawner::Instance->isDungeon) << c.name;
        c.end(*this);
        scene.Tick(0.1f);
        EXPECT_EQ(Player().keyA, 1) << c.name;
        EXPECT_EQ(standard.level, 1) << c.name;
        EXPECT_EQ(standard.tries, tries + 1) << c.name;
        EXPECT_FALSE(Manager().inDungeonMode) << c.name;
        EXPECT_FALSE(Spawner::Instance->isDungeon) << c.name;
        // The tower must be alive again after the run, or the next row would begin with a fallen
        // one.
        EXPECT_FALSE(PlayerTurret::Instance->healthManager->isDead) << c.name;
        EXPECT_EQ(Shown("DungeonFailed"), c.caption != nullptr) << c.name;
        if (c.caption) {
            EXPECT_TRUE(Shown(c.caption)) << c.name;
        }
        // Closes the screen for the next row, whose check of DungeonFailed would otherwise see
        // this one. Leaving shows no such screen.
        if (Shown("DungeonFailed")) Tap("DungeonFailedOk");
        scene.Tick(0.1f);
    }
}

TEST_F(DungeonRunTest, AutoPlayRunsAgainWhileKeysLastAndStopsOnTheLast) {
    Dungeon& dice = DungeonWithId(4);
    MakeEnemies(dice, true);
    // Two keys pay for exactly two clears. The first leaves 1 key and starts a second run, the
    // second leaves 0 and ends on the cleared screen with level 3 and 2 tries.
    Player().keyD = 2;
    Player().autoPlayDungeons = true;
    Manager().StartDungeonMode(&dice);
    ASSERT_TRUE(RunUntil([&] { return dice.level == 2; }, 30));
    // RunUntil stops at the step of the clear; this gives the next run a frame to begin.
    scene.RunFrames(1);
    EXPECT_TRUE(Manager().inDungeonMode);  // entered again at once
    EXPECT_EQ(dice.tries, 2);
    EXPECT_FALSE(Shown("DungeonCleared"));
    ASSERT_TRUE(RunUntil([&] { return Shown("DungeonCleared"); }, 30));
    EXPECT_EQ(Player().keyD, 0);
    EXPECT_EQ(dice.level, 3);
    EXPECT_EQ(dice.tries, 2);
    EXPECT_FALSE(Manager().inDungeonMode);
    // Without keys the card offers no start.
    Tap("DungeonClearedOk");
    scene.Tick(0.2f);
    Tap("DungeonsTab");
    scene.Tick(0.5f);
    ASSERT_TRUE(Shown("StartDungeon4"));
    EXPECT_FALSE(ButtonNamed("StartDungeon4")->IsInteractable());
}

TEST_F(DungeonRunTest, ClearingToTheMaximumSwitchesAutoPlayOffAndHidesTheStart) {
    Dungeon& ruby = DungeonWithId(3);
    MakeEnemies(ruby, true);
    // One step below the top, so a single clear reaches the maximum.
    ruby.level = ruby.maxDungeonLevel - 1;
    Player().keyC = 3;
    Player().autoPlayDungeons = true;
    Manager().StartDungeonMode(&ruby);
    ASSERT_TRUE(RunUntil([&] { return Shown("DungeonCleared"); }, 30));
    // Keys remain, 3 - 1 = 2, so auto-play was stopped by the maximum level and not by a lack of
    // keys.
    EXPECT_EQ(Player().keyC, 2);
    EXPECT_FALSE(Player().autoPlayDungeons);
    scene.Tick(0.1f);
    EXPECT_FALSE(Shown("StartDungeon3"));
}

}  // namespace
}  // namespace rw::testing

namespace rw::testing {
namespace {

// What the rank challenge is told; the abilities fill in the rest.
class RecordingChallenge : public RankChallengeLink {
public:
    int32_t cleared = 0;
    int32_t exited = 0;
    // Keeps the reasons in the order they arrive, so a test can compare the whole sequence.
    std::vector<DungeonManager::DungeonFailReason> failures;

    void ChallengeCleared() override { ++cleared; }
    void ChallengeFailed(DungeonManager::DungeonFailReason reason) override { failures.push_back(reason); }
    void ExitChallenge() override { ++exited; }
};

// Adds a hand-made challenge dungeon to the built scene and points the manager at the recorder
// above, so that the manager's reports can be counted.
class RankChallengeHookTest : public DungeonRunTest {
protected:
    void SetUp() override {
        // Has to come first: it builds the scene and the manager that all the lines below use.
        DungeonRunTest::SetUp();
        auto* object = scene.CreateGameObject("Rank Challenge Dungeon");
        challenge = object->AddComponent<Dungeon>();
        DungeonDefinition definition;
        definition.dungeonID = 5;
        definition.dungeonType = DungeonDefinition::DungeonType::RankChallenge;
        definition.rewardType = DungeonDefinition::RewardType::Challenge;
        challenge->SetDefinition(definition);
        // The new dungeon shares the pooler of dungeon 1 instead of bringing one of its own.
        challenge->objectPooler = DungeonWithId(1).objectPooler;
        // Must follow SetDefinition, which copies the definition's enemy values into the dungeon
        // and would overwrite these.
        MakeEnemies(*challenge, false);
        Manager().rankChallengeManagar = &rank;
    }

    Dungeon* challenge = nullptr;
    RecordingChallenge rank;
};

TEST_F(RankChallengeHookTest, TheChallengeRunsAsADungeonAndReportsToTheRankChallenge) {
    // The sum over all four counters shows whether a challenge spends a key of any kind; it must
    // be the same after all four runs.
    const int32_t keys = Player().keyA + Player().keyB + Player().keyC + Player().keyD;
    Manager().StartDungeonMode(challenge);
    EXPECT_TRUE(Manager().inChallengeMode);
    EXPECT_FALSE(Manager().inDungeonMode);
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::RankChallenge);
    scene.Tick(0.2f);
    EXPECT_TRUE(Spawner::Instance->isDungeon);  // started after 0.15 s
    // A challenge does not count as a try, unlike a normal run, which adds one.
    EXPECT_EQ(challenge->tries, 0);

    // Called directly, because the enemies of this fixture never fall and the run could not be
    // cleared by fighting.
    Manager().DungeonCleared();
    EXPECT_EQ(rank.cleared, 1);
    EXPECT_FALSE(Manager().inChallengeMode);
    EXPECT_FALSE(Shown("DungeonCleared"));

    Manager().StartDungeonMode(challenge);
    scene.Tick(0.2f);
    Manager().DungeonFailed(Reason::NotEnoughTime);
    Manager().StartDungeonMode(challenge);
    scene.Tick(0.2f);
    Manager().DungeonFailed(Reason::PlayerDeath);
    // Covers the one-second delay that follows the tower's death. The time-out above gets no such
    // wait before the next start.
    scene.Tick(1.1f);
    EXPECT_EQ(rank.failures, (std::vector<Reason>{Reason::NotEnoughTime, Reason::PlayerDeath}));
    EXPECT_FALSE(Shown("DungeonFailed"));

    Manager().StartDungeonMode(challenge);
    // Ends the run in the same frame, before the 0.15 s start delay is over. The exit must be
    // reported even then.
    Manager().EndDungeonMode();
    EXPECT_EQ(rank.exited, 1);
    EXPECT_EQ(Player().keyA + Player().keyB + Player().keyC + Player().keyD, keys);
    EXPECT_EQ(challenge->level, 1);
}

}  // namespace
}  // namespace rw::testing
