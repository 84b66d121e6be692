/*
 * Plays battles against a real Spawner in simulated time and checks the player data, interface
 * state, live enemies, analytics and journal that result. A battle test first sets up the
 * fixture's data, then calls Begin to activate the spawner, then moves the clock with Tick while
 * Kill reports deaths back to it. TestLinks and ChapterEvents write into one shared journal, so a
 * single comparison proves the order of link calls and bus events together. Dungeon tests stop the
 * normal waves before handing over a TestDungeon. The last tests load settings from JSON and check
 * that a rejected file leaves the old values in place.
 */
#include "combat/Spawner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "combat/CirclePositionFunction.h"
#include "combat/DungeonRun.h"
#include "combat/EnemiesManager.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/ObjectPooler.h"
#include "combat/SpawnedEnemy.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/UIStateManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace rw;
using rw::platform::GameObject;
using GameState = UIStateManager::GameState;
using Journal = std::vector<std::string>;

namespace {

// Records what the spawner tells an enemy and acts on none of it, so an enemy dies when a test
// calls Kill. Being both a component and a SpawnedEnemy, it can sit on a pooled object and take
// the spawner's calls.
class StubEnemy : public platform::Component, public SpawnedEnemy {
public:
    explicit StubEnemy(int32_t id) : iD(id) {}
    int32_t EnemyId() const override { return iD; }
    void SetIsBoss(bool boss) override { isBoss = boss; }
    void ResetEnemy() override { ++resets; }
    void SetBaseAttributes(double health, double damage) override {
        baseHealth = health;
        damageAmount = damage;
    }

    int32_t iD;
    bool isBoss = false;
    int resets = 0;
    // Minus one marks attributes that SetBaseAttributes has not written; the rank challenge test
    // without a curve relies on finding it unchanged.
    double baseHealth = -1;
    double damageAmount = -1;
};

// Answers the spawner from plain fields that a test can change in mid-battle. Calls whose order
// matters go to the journal, the others to counters. The journal is held by reference and must
// outlive this object.
class TestLinks : public BattleLinks {
public:
    explicit TestLinks(Journal& journal) : journal_(journal) {}

    bool IsTowerDead() const override { return towerDead; }
    void SetTowerFullHealth() override { ++fullHealth; }
    // The wave test expects a spawn radius of half this range plus 7, which is 22.
    float TowerAttackRange() const override { return 30; }
    void RestartSkills() override { ++skillRestarts; }
    // Ignores the key and the fallback. An empty optional means that there is no remote value,
    // which is a different answer from a remote 0.
    std::optional<float> RemoteFloat(std::string_view, float) const override { return remoteIncrease; }
    // The result tells the spawner whether a rewards flow takes over. On true it waits until
    // StartNormalMode is called; on false it starts the next world by itself.
    bool NextWorldWithRewards(bool fadeIn) override {
        Note("NextWorldWithRewards", fadeIn);
        return rewardsFlow;
    }
    void NextWorldNoRewards(bool fadeIn) override { Note("NextWorldNoRewards", fadeIn); }
    void ChapterCleared() override { journal_.push_back("ChapterCleared"); }
    void PlayVictoryEffect() override { journal_.push_back("Victory"); }
    void PlayTimerRanOutEffect() override { journal_.push_back("TimerRanOut"); }
    void DungeonCleared() override { journal_.push_back("DungeonCleared"); }
    // The reason is logged as its number, so running out of time reads "DungeonFailed 0".
    void DungeonFailed(DungeonFailReason reason) override {
        journal_.push_back("DungeonFailed " + std::to_string(static_cast<int>(reason)));
    }
    // Level 2 has an answer of its own, so a spawner that asks with another number, such as the
    // dungeon's level of 3, gets 1 and fails the rank challenge test.
    int32_t BossHealthFromChapter(int32_t level) const override { return level == 2 ? 5 : 1; }

    bool towerDead = false;
    bool rewardsFlow = true;
    std::optional<float> remoteIncrease;
    int fullHealth = 0;
    int skillRestarts = 0;

private:
    void Note(const char* call, bool fadeIn) { journal_.push_back(std::string(call) + (fadeIn ? "(fade)" : "")); }
    Journal& journal_;
};

// Writes the chapter events of the bus into the journal while it lives.
class ChapterEvents {
public:
    explicit ChapterEvents(Journal& journal)
        : world_(GameEvents::NextWorld.Add([&] { journal.push_back("NextWorld"); })),
          rewards_(GameEvents::NextChapterRewards.Add([&] { journal.push_back("NextChapterRewards"); })),
          chapter_(GameEvents::NextChapter.Add([&] { journal.push_back("NextChapter"); })) {}
    // The events are static and outlive a test, while the handlers refer to its journal. Left
    // subscribed, they would write into a destroyed journal as soon as a later test raised an
    // event.
    ~ChapterEvents() {
        GameEvents::NextWorld.Remove(world_);
        GameEvents::NextChapterRewards.Remove(rewards_);
        GameEvents::NextChapter.Remove(chapter_);
    }

private:
    uint64_t world_, rewards_, chapter_;
};

// Describes a small run with fixed numbers. 3 enemies in each of 2 waves make the 6 of the kill
// count; health comes to 100 × 2³ / 6 = 133.33 and damage to a quarter of that, 33.33. The fields
// select the branch a test wants.
class TestDungeon : public DungeonRun {
public:
    bool IsRankChallenge() const override { return rank; }
    ObjectPooler* EnemyPooler() const override { return pool; }
    int32_t EnemyCountPerWave() const override { return 3; }
    int32_t Waves() const override { return 2; }
    float TimeBetweenSpawns() const override { return 0.25f; }
    int32_t Timer() const override { return 30; }
    bool EvenlySpawn() const override { return evenly; }
    bool UseQuad() const override { return useQuad; }
    int32_t Level() const override { return 3; }
    double EnemyBaseHealthValue() const override { return 100; }
    float EnemyBaseHealthFactor() const override { return 2; }
    float DamageFromHealthDivider() const override { return 4; }

    ObjectPooler* pool = nullptr;
    bool rank = false;
    bool evenly = true;
    bool useQuad = true;
};

// Makes the factory a pool builds its enemies with. The lambda keeps the bare pointer to the name
// and runs later, so the name must live as long as the pool, as string literals do.
Prefab StubPrefab(const char* name, int32_t id) {
    return {name, [name, id](platform::Scene& scene) {
                GameObject* enemy = scene.CreateGameObject(name);
                // Created inactive, so that a pooled enemy comes alive when it is spawned and not
                // when it is built.
                enemy->SetActive(false);
                enemy->AddComponent<StubEnemy>(id);
                return enemy;
            }};
}

// Connects a spawner to real pools and managers, with small numbers that keep spawn times easy to
// work out. Most checks read the public fields directly.
class SpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed repeats the same shuffles and the same random places on the arc in each
        // run.
        platform::Random::Global().Seed(7);
        player.SetAnalytics(&analytics);
        ui = scene.CreateGameObject("UIState")->AddComponent<UIStateManager>();
        fightBossButton = scene.CreateGameObject("FightBossButton");
        button = fightBossButton->AddComponent<platform::Button>();
        ui->GameplayBossButtonUI = {fightBossButton};
        fightBossButton->SetActive(false);
        // Live and Kill reach this component through EnemiesManager::Instance, so it has to exist
        // before either is used.
        scene.CreateGameObject("Enemies")->AddComponent<EnemiesManager>();
        arc = scene.CreateGameObject("Arc")->AddComponent<CirclePositionFunction>();
        arc->minAngle = -60;
        arc->maxAngle = 60;
        scaling = scene.CreateGameObject("Scaling")->AddComponent<EnemyHealthAndDamageManager>();
        // Base health depends on the enemy id and on being a boss: 10 for id 1, 30 for id 2, and
        // 500 for the boss, which also has id 1.
        scaling->enemyAHealth = 10;
        scaling->enemyBHealth = 30;
        scaling->bossAHealth = 500;
        // The spawner's log prints the name of the pool's object, "Enemy A" with a space, and not
        // the prefab name "EnemyA".
        poolA = scene.CreateGameObject("Enemy A")->AddComponent<ObjectPooler>(StubPrefab("EnemyA", 1));
        poolB = scene.CreateGameObject("Enemy B")->AddComponent<ObjectPooler>(StubPrefab("EnemyB", 2));
        bossPool = scene.CreateGameObject("Boss")->AddComponent<ObjectPooler>(StubPrefab("Boss", 1));
        dungeonPool = scene.CreateGameObject("Dungeon")->AddComponent<ObjectPooler>(StubPrefab("Ghost", 1));
        dungeon.pool = dungeonPool;

        GameObject* object = scene.CreateGameObject("Spawner");
        // Stays inactive until Begin, so that the fields below and a test's own changes are in
        // place before the spawner starts.
        object->SetActive(false);
        spawner = object->AddComponent<Spawner>();
        spawner->playerData = &player;
        spawner->analytics = &analytics;
        spawner->battleLinks = &links;
        spawner->enemyStartCount = 3;
        // Zero keeps the count at 3 in whichever chapter a test starts; tests about growth set
        // their own value.
        spawner->enemyPerChapterIncrease = 0;
        // With these two delays a wave of 3 spawns its enemies 1.0, 1.5 and 2.0 seconds after it
        // begins.
        spawner->delayBtwWaves = 1;
        spawner->delayBtwSpawns = 0.5f;
        spawner->bossPooler = bossPool;
        spawner->enemySpawnData.enemyTypes = {poolA, poolB};
        // One row per world with one count per entry of enemyTypes: world 1 gets two from poolA
        // and one from poolB, world 2 gets three from poolB. Each row adds up to the
        // enemyStartCount of 3.
        spawner->enemySpawnData.spawnAmountsPerWorld = {{{2, 1}}, {{0, 3}}};
        spawner->enemyHealthAndDamageManager = scaling;
        spawner->FightBossButton = fightBossButton;
        spawner->WaveText = Add<platform::Text>("WaveText");
        spawner->WorldStageText = Add<platform::Text>("WorldStageText");
        spawner->KillsText = Add<platform::Text>("KillsText");
        spawner->TimerText = Add<platform::Text>("TimerText");
        spawner->TimerFill = Add<platform::Image>("TimerFill");
        spawner->WaveUIProgress = Add<platform::Slider>("WaveProgress");
        spawner->Reset();
    }

    template <typename T>
    T* Add(const char* name) {
        return scene.CreateGameObject(name)->AddComponent<T>();
    }

    // Starts from whatever the player data holds at this moment, so chapter, wave and flags have
    // to be set first. The single frame is enough for the spawner to start and, at a stored boss
    // wave, to have the boss on the field.
    void Begin() {
        spawner->gameObject()->SetActive(true);
        scene.RunFrames(1);
    }

    // Returns a copy, so a loop over it may call Kill, which takes enemies out of the manager's
    // own list.
    std::vector<GameObject*> Live() const { return EnemiesManager::Instance->GetEnemies(); }

    // An enemy's death as the enemy side reports it: it leaves the live list and its pool.
    void Kill(GameObject* enemy) {
        EnemiesManager::Instance->RemoveEnemy(enemy);
        enemy->SetActive(false);
        // Raised last, so that listeners find the live list already without this enemy. They learn
        // of a death but not whose it was.
        EnemyHealth::OnEnemyKilled.Raise(nullptr);
    }

    // Waits until the wave has spawned all its enemies, then kills them.
    void ClearWave() {
        // For 3 enemies this makes 1 + 0.5 × 3 + 0.1 = 2.6 seconds, safely past the last spawn at
        // 2.0.
        scene.Tick(spawner->delayBtwWaves + spawner->delayBtwSpawns * static_cast<float>(spawner->enemyCount) + 0.1f);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
        // checks still run.
        ASSERT_EQ(Live().size(), static_cast<size_t>(spawner->enemyCount));
        for (GameObject* enemy : Live()) Kill(enemy);
    }

    // Gives null unless the boss is the sole live enemy, so a result other than null also proves
    // that no normal enemy is left.
    GameObject* Boss() const {
        const std::vector<GameObject*> live = Live();
        return live.size() == 1 && live[0]->GetComponent<StubEnemy>()->isBoss ? live[0] : nullptr;
    }

    // Plays from the start of a chapter to the boss fight and wins it, one second for the advance.
    void WinChapter() {
        // Fits a chapter that begins at wave 1 and has one normal wave before the boss. After a
        // lost fight it would fail, because the boss then waits for its button.
        ClearWave();
        scene.Tick(spawner->delayBtwWaves + 0.1f);
        ASSERT_NE(Boss(), nullptr);
        Kill(Boss());
        scene.Tick(1.1f);
    }

    // Searches from the newest event backwards and gives null if the name was not recorded. The
    // pointer leads into the recorder's list, so read it before the game runs on.
    const platform::RecordingAnalytics::Event* LastAnalytics(const std::string& name) const {
        for (auto it = analytics.Events().rbegin(); it != analytics.Events().rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }

    PlayerData player;
    platform::RecordingAnalytics analytics;
    // Must stay above links and chapterEvents, which keep references to it: members are built in
    // this order and destroyed in reverse.
    Journal journal;
    TestLinks links{journal};
    ChapterEvents chapterEvents{journal};
    TestDungeon dungeon;
    platform::LogCapture log;
    // Declared after the player data, analytics, links and dungeon, so the components in the scene
    // are destroyed while the objects they point to still exist.
    platform::Scene scene;
    UIStateManager* ui = nullptr;
    GameObject* fightBossButton = nullptr;
    platform::Button* button = nullptr;
    CirclePositionFunction* arc = nullptr;
    EnemyHealthAndDamageManager* scaling = nullptr;
    ObjectPooler *poolA = nullptr, *poolB = nullptr, *bossPool = nullptr, *dungeonPool = nullptr;
    Spawner* spawner = nullptr;
};

// The increase times the chapter is rounded, with ties going to the even number, and added to the
// start; the sum is held between 0 and the maximum. 0.5 × 5 = 2.5 rounds to 2 and gives 17, while
// 0.5 × 7 = 3.5 rounds to 4 and gives 19. 3.0 × 10 would make 45 and is cut to 40; −4.0 × 10 would
// make −25 and is raised to 0.
TEST_F(SpawnerTest, EnemyCountRoundsHalfwayToEvenAndStaysInBounds) {
    struct Case {
        int32_t start;
        int32_t max;
        float increase;
        int32_t chapter;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {15, 40, 0.5f, 5, 17},  {15, 40, 0.5f, 7, 19},  {15, 40, 0.5f, 6, 18},
        {15, 40, 0.5f, 9, 19},  {15, 40, 0.5f, 10, 20}, {15, 40, 1.5f, 10, 30},
        {15, 40, 3.0f, 10, 40}, {15, 40, -4.0f, 10, 0}, {0, 0, 1.0f, 10, 0},
    };
    for (const Case& c : cases) {
        spawner->enemyStartCount = c.start;
        spawner->enemyMaxCount = c.max;
        spawner->enemyPerChapterIncrease = c.increase;
        player.CurrentChapter = c.chapter;
        EXPECT_EQ(spawner->GetEnemyCount(), c.expected) << c.increase << " x " << c.chapter;
        // The call stores its result as well as returning it, and ClearWave takes its timing from
        // the stored count.
        EXPECT_EQ(spawner->enemyCount, c.expected);
    }
}

TEST_F(SpawnerTest, EnemyCountIncreaseIsMultipliedInThirtyTwoBits) {
    // 0.1f × 25 is 2.5000000373 in 64-bit arithmetic (rounds to 3) but exactly 2.5 in 32-bit (rounds to 2).
    spawner->enemyStartCount = 15;
    spawner->enemyPerChapterIncrease = 0.1f;
    // Chapters are counted across worlds of ten, so world 3, chapter 5 is number (3 − 1) × 10 + 5
    // = 25.
    player.CurrentWorld = 3;
    player.CurrentChapter = 5;
    EXPECT_EQ(spawner->GetEnemyCount(), 17);
}

TEST_F(SpawnerTest, RandomDelayShrinksWithTheChapter) {
    // Equal bounds take the chance out of the delay and leave the effect of the chapter: by world
    // 2, chapter 10, 3 seconds have become 1.5. Fixed mode still answers with the plain
    // delayBtwSpawns of 0.5.
    spawner->minRandomDelay = 3;
    spawner->maxRandomDelay = 3;
    player.CurrentWorld = 2;
    player.CurrentChapter = 10;
    spawner->UpdateWaveUI();
    EXPECT_FLOAT_EQ(spawner->GetRandomDelay(), 1.5f);
    spawner->spawnMode = Spawner::SpawnModes::Random;
    EXPECT_FLOAT_EQ(spawner->GetSpawnDelay(), 1.5f);
    spawner->spawnMode = Spawner::SpawnModes::Fixed;
    EXPECT_FLOAT_EQ(spawner->GetSpawnDelay(), 0.5f);
}

TEST_F(SpawnerTest, EnemyMixUsesTheWorldRowOrTheLastOne) {
    EnemySpawnData& mix = spawner->enemySpawnData;
    mix.GenerateSpawnArray(1);
    // The array is shuffled, so counts are compared and not the order. World 12 has no row and
    // takes the last one, which holds a single kind of enemy; its order cannot vary and the whole
    // log line can be checked.
    EXPECT_EQ(std::count(mix.enemySpawnArray.begin(), mix.enemySpawnArray.end(), poolA), 2);
    EXPECT_EQ(std::count(mix.enemySpawnArray.begin(), mix.enemySpawnArray.end(), poolB), 1);
    EXPECT_TRUE(log.ContainsSubstring("Shuffled Enemy Spawn Array: "));
    mix.GenerateSpawnArray(12);
    EXPECT_EQ(mix.enemySpawnArray, (std::vector<ObjectPooler*>{poolB, poolB, poolB}));
    EXPECT_TRUE(log.Contains("Shuffled Enemy Spawn Array: Enemy B, Enemy B, Enemy B, "));
}

// The argument is an index from 0, so 1 gives the second entry. Past the end the first entry is
// used, without wrapping round: with three entries, 40 would wrap to index 1 and give poolB.
TEST_F(SpawnerTest, TheNthEnemyTakesEntryNOrEntryZeroPastTheEnd) {
    EnemySpawnData& mix = spawner->enemySpawnData;
    mix.enemySpawnArray = {poolA, poolB, bossPool};
    EXPECT_EQ(mix.PoolForEnemy(1), poolB);
    EXPECT_EQ(mix.PoolForEnemy(2), bossPool);
    EXPECT_EQ(mix.PoolForEnemy(3), poolA);
    EXPECT_EQ(mix.PoolForEnemy(40), poolA);
}

TEST_F(SpawnerTest, ANormalWaveSpawnsOnTheArcWithScaledAttributes) {
    player.CurrentChapter = 3;
    Begin();
    EXPECT_EQ(ui->CurrentGameState, GameState::Gameplay);
    EXPECT_EQ(spawner->WaveText->text, "1 / 2");
    EXPECT_EQ(spawner->WorldStageText->text, "1 - 3");
    EXPECT_EQ(links.fullHealth, 1);
    EXPECT_EQ(links.skillRestarts, 1);
    // 0.9 seconds is still inside the delay before the wave. Another 0.2 crosses it, and 1.0 more
    // takes in the spawns at 1.5 and 2.0.
    scene.Tick(0.9f);
    EXPECT_TRUE(Live().empty());
    scene.Tick(0.2f);
    ASSERT_EQ(Live().size(), 1u);  // the first one on the first frame of the wave
    scene.Tick(1.0f);
    ASSERT_EQ(Live().size(), 3u);
    for (GameObject* object : Live()) {
        const auto* enemy = object->GetComponent<StubEnemy>();
        EXPECT_TRUE(object->activeSelf());
        EXPECT_FALSE(enemy->isBoss);
        EXPECT_EQ(enemy->resets, 1);
        const double base = enemy->iD == 1 ? 10 : 30;
        // Chapter 3 multiplies the base by 3^1.55, about 5.49, so id 1 gets about 54.9. The factor
        // is narrowed to float before it meets the double, and the expectation has to repeat that
        // step to match in EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(enemy->baseHealth, base * static_cast<float>(std::pow(3.0, static_cast<double>(1.55f))));
        const platform::Vector3 p = object->transform().position();
        EXPECT_NEAR(std::hypot(p.x, p.z), 30 * 0.5 + 7, 1e-4);
        EXPECT_FLOAT_EQ(p.y, 0);
        // The angle is measured from the z axis towards x, so x is the first argument of atan2.
        const double angle = std::atan2(p.x, p.z) * 180 / std::numbers::pi;
        EXPECT_GE(angle, -60 - 1e-3);
        EXPECT_LE(angle, 60 + 1e-3);
    }
    // Time alone brings no fourth enemy: the wave is complete and stays as it is while its enemies
    // live.
    scene.Tick(2.0f);
    EXPECT_EQ(Live().size(), 3u);
    EXPECT_FLOAT_EQ(spawner->WaveUIProgress->value(), 0);
    Kill(Live()[0]);
    EXPECT_FLOAT_EQ(spawner->WaveUIProgress->value(), 1);
}

TEST_F(SpawnerTest, ClearingTheLastNormalWaveStartsTheBossFight) {
    Begin();
    ClearWave();
    // Wave 2 of 2 belongs to the boss. Clearing wave 1 moves the counter there at once, and the
    // boss appears after the usual delay between waves.
    EXPECT_EQ(player.CurrentWave, 2);
    scene.Tick(1.1f);
    GameObject* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(ui->CurrentGameState, GameState::Bossfight);
    EXPECT_TRUE(spawner->isBoss);
    EXPECT_EQ(spawner->bossTries, 1);
    EXPECT_DOUBLE_EQ(boss->GetComponent<StubEnemy>()->baseHealth, 500);
    EXPECT_EQ(spawner->TimerText->text, "60");
    scene.Tick(10.05f);
    EXPECT_EQ(spawner->TimerText->text, "50");
    // The fill moves in whole seconds together with the text. An exact clock would already be a
    // little below 50 here and miss the tolerance of 1e-6.
    EXPECT_NEAR(spawner->TimerFill->fillAmount, 50.0 / 60.0, 1e-6);
}

TEST_F(SpawnerTest, WinningTheBossAdvancesTheChapterAfterOneSecond) {
    Begin();
    ClearWave();
    scene.Tick(1.1f);
    Kill(Boss());
    // The wave returns to 1 at the moment of the kill, but the chapter waits for the full second:
    // it is still 1 after 0.9 and becomes 2 in the next 0.2.
    EXPECT_EQ(player.CurrentWave, 1);
    EXPECT_FALSE(spawner->isBoss);
    const auto* success = LastAnalytics("boss_fight_success");
    ASSERT_NE(success, nullptr);
    // The parameters are compared with their order and value types, hence the explicit int64_t.
    EXPECT_EQ(success->params, (platform::Analytics::Params{{"chapter", int64_t{1}},
                                                            {"stage", int64_t{1}},
                                                            {"number_of_tries", int64_t{1}},
                                                            {"days_played", int64_t{0}}}));
    scene.Tick(0.9f);
    EXPECT_EQ(player.CurrentChapter, 1);
    scene.Tick(0.2f);
    EXPECT_EQ(player.CurrentChapter, 2);
    EXPECT_EQ(player.ReachedChapter, 2);
    EXPECT_EQ(ui->CurrentGameState, GameState::Gameplay);
    // An advance within the same world goes through NextWorldNoRewards, without a fade, and the
    // waves carry on by themselves.
    EXPECT_EQ(journal,
              (Journal{"ChapterCleared", "NextChapterRewards", "NextWorldNoRewards", "NextChapter", "Victory"}));
    EXPECT_TRUE(log.Contains("Sending next Chapter, current wave: 1"));
    EXPECT_EQ(spawner->WorldStageText->text, "1 - 2");
    ClearWave();  // normal waves run again
}

TEST_F(SpawnerTest, FinishingAWorldRaisesItsEventsInOrderAndWaitsForTheRewards) {
    // Chapter 10 ends a world, so 2 - 10 is followed by 3 - 1. The reached values equal the
    // current ones, which makes the advance new progress that earns rewards.
    player.CurrentWorld = 2;
    player.CurrentChapter = 10;
    player.ReachedWorld = 2;
    player.ReachedChapter = 10;
    Begin();
    WinChapter();
    EXPECT_EQ(player.CurrentWorld, 3);
    EXPECT_EQ(player.CurrentChapter, 1);
    EXPECT_EQ(player.ReachedWorld, 3);
    EXPECT_EQ(player.ReachedChapter, 1);
    EXPECT_EQ(journal, (Journal{"NextWorld", "ChapterCleared", "NextChapterRewards", "NextWorldWithRewards(fade)",
                                "NextChapter", "Victory"}));
    // A running loop would have put a full wave on the field after 2 of these 5 seconds.
    scene.Tick(5);
    EXPECT_TRUE(Live().empty());  // nothing runs until the rewards are claimed
    spawner->StartNormalMode();
    EXPECT_EQ(spawner->WorldStageText->text, "3 - 1");
    EXPECT_EQ(player.CurrentChapterTotal, 21);
    ClearWave();
}

TEST_F(SpawnerTest, WithoutARewardFlowTheNewWorldStartsAtOnce) {
    // The links decline the rewards flow, so the wave below arrives without a call to
    // StartNormalMode.
    links.rewardsFlow = false;
    player.CurrentChapter = 10;
    player.ReachedChapter = 10;
    Begin();
    WinChapter();
    EXPECT_EQ(player.CurrentWorld, 2);
    ClearWave();
}

TEST_F(SpawnerTest, ReplayingAnEarlierChapterPaysNothingNew) {
    // The player replays 1 - 4 after having reached 3 - 5. The chapter still advances, but
    // ChapterCleared and NextChapterRewards stay out of the journal and the reached world is not
    // lowered.
    player.ReachedWorld = 3;
    player.ReachedChapter = 5;
    player.CurrentChapter = 4;
    Begin();
    WinChapter();
    EXPECT_EQ(player.CurrentChapter, 5);
    EXPECT_EQ(player.ReachedWorld, 3);
    EXPECT_EQ(journal, (Journal{"NextWorldNoRewards", "NextChapter", "Victory"}));
}

TEST_F(SpawnerTest, ABossFightRunOutOfTimeReturnsToWavesWithTheBossButton) {
    Begin();
    ClearWave();
    scene.Tick(1.1f);
    ASSERT_NE(Boss(), nullptr);
    // The fight lasts 60 seconds. The boss has been up for a fraction of a second, so 59.0 more
    // stays below the limit and the following 1.1 passes it.
    scene.Tick(59.0f);
    EXPECT_EQ(ui->CurrentGameState, GameState::Bossfight);
    scene.Tick(1.1f);
    EXPECT_TRUE(player.hasFailedBossFight);
    EXPECT_FALSE(spawner->isBoss);
    EXPECT_EQ(spawner->spawnedBosses, 0);
    EXPECT_EQ(ui->CurrentGameState, GameState::GameplayBossButton);
    EXPECT_TRUE(fightBossButton->activeSelf());
    EXPECT_EQ(journal, (Journal{"TimerRanOut"}));
    const auto* failed = LastAnalytics("boss_fight_failed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->params, (platform::Analytics::Params{{"reason", std::string("timer_ran_out")},
                                                           {"chapter", int64_t{1}},
                                                           {"stage", int64_t{1}},
                                                           {"number_of_boss_tries", int64_t{1}},
                                                           {"days_played", int64_t{0}}}));
    EXPECT_TRUE(Live().empty());  // the boss left with the field
    // After the lost fight normal waves go on. The counter moves from 2 to 3, one past the
    // maximum, and stays there, so the text reads "3 / 2" and the boss does not return by itself.
    ClearWave();
    EXPECT_EQ(player.CurrentWave, 3);
    scene.Tick(1.1f);
    EXPECT_EQ(spawner->WaveText->text, "3 / 2");
    EXPECT_FALSE(spawner->isBoss);
    ClearWave();
    EXPECT_EQ(player.CurrentWave, 3);
}

TEST_F(SpawnerTest, TheBossButtonStartsAnotherFightAndCountsTheTries) {
    player.CurrentWave = 3;  // a wave was cleared after the lost fight
    player.hasFailedBossFight = true;
    spawner->bossTries = 1;
    Begin();
    EXPECT_EQ(ui->CurrentGameState, GameState::GameplayBossButton);
    EXPECT_TRUE(fightBossButton->activeSelf());
    button->onClick.Raise();
    EXPECT_FALSE(fightBossButton->activeSelf());
    EXPECT_EQ(ui->CurrentGameState, GameState::Bossfight);
    ASSERT_NE(Boss(), nullptr);
    // Raising the event runs the handler although the button is hidden by now, so this checks the
    // spawner's own guard and not the button's visibility.
    button->onClick.Raise();  // a boss is alive: no second fight
    EXPECT_EQ(spawner->spawnedBosses, 1);
    scene.Tick(1.1f);
    EXPECT_TRUE(log.Contains("Warning, trying to spawn when a boss is still alive"));
    Kill(Boss());
    EXPECT_FALSE(player.hasFailedBossFight);
    // Index 2 holds number_of_tries: the one stored before the battle plus this fight. Winning
    // then sets the counter back to 0.
    EXPECT_EQ(std::get<int64_t>(LastAnalytics("boss_fight_success")->params[2].value), 2);
    EXPECT_EQ(spawner->bossTries, 0);
    scene.Tick(1.1f);
    EXPECT_EQ(player.CurrentChapter, 2);
}

TEST_F(SpawnerTest, AStoredBossWaveResumesTheBossFight) {
    // Wave 2 is the boss wave. The boss is there after the one frame of Begin, without the delay
    // that precedes it when a wave has just been cleared.
    player.CurrentWave = 2;
    Begin();
    EXPECT_EQ(ui->CurrentGameState, GameState::Bossfight);
    EXPECT_NE(Boss(), nullptr);
}

TEST_F(SpawnerTest, TheCountdownPausesWhileTheTowerIsDown) {
    player.CurrentWave = 2;
    Begin();
    scene.Tick(10.05f);
    links.towerDead = true;
    // About 50 seconds are left when the tower falls. These 100 would end the fight if they
    // counted; the 51 after the tower is back use up the rest.
    scene.Tick(100);
    EXPECT_EQ(spawner->TimerText->text, "50");
    EXPECT_EQ(ui->CurrentGameState, GameState::Bossfight);
    links.towerDead = false;
    scene.Tick(51);
    EXPECT_EQ(ui->CurrentGameState, GameState::GameplayBossButton);
}

TEST_F(SpawnerTest, ABossDyingWithTheTowerDoesNotWin) {
    player.CurrentWave = 2;
    Begin();
    // The tower has to be down before the kill is reported, because the spawner asks for its state
    // while handling the death. The fight then stays open and no success is sent.
    links.towerDead = true;
    Kill(Boss());
    EXPECT_TRUE(log.Contains("Player is dead at the same time Boss is"));
    EXPECT_TRUE(spawner->isBoss);
    EXPECT_EQ(player.CurrentWave, 2);
    scene.Tick(2);
    EXPECT_EQ(player.CurrentChapter, 1);
    EXPECT_EQ(LastAnalytics("boss_fight_success"), nullptr);
}

TEST_F(SpawnerTest, ReviveInABossFightCountsTheFightAsLost) {
    player.CurrentWave = 2;
    Begin();
    spawner->Revive();
    EXPECT_TRUE(player.hasFailedBossFight);
    // Index 0 holds the reason, "died" here, where a fight lost to the clock reports
    // "timer_ran_out".
    EXPECT_EQ(std::get<std::string>(LastAnalytics("boss_fight_failed")->params[0].value), "died");
    EXPECT_EQ(player.CurrentWave, 2);
    EXPECT_EQ(ui->CurrentGameState, GameState::GameplayBossButton);
    EXPECT_TRUE(Live().empty());
}

TEST_F(SpawnerTest, ReviveInNormalWavesRestartsTheChapter) {
    player.CurrentWave = 3;
    player.hasFailedBossFight = true;
    Begin();
    // At 1.6 seconds the enemies of 1.0 and 1.5 are out and the one of 2.0 is not, so the revive
    // interrupts a wave halfway.
    scene.Tick(1.6f);
    ASSERT_FALSE(Live().empty());
    spawner->Revive();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(player.CurrentWave, 1);
    EXPECT_EQ(LastAnalytics("boss_fight_failed"), nullptr);
    EXPECT_EQ(spawner->WaveText->text, "1 / 2");
    // The revive sets the wave back but keeps the record of the lost fight, so the boss button
    // stays available.
    EXPECT_EQ(ui->CurrentGameState, GameState::GameplayBossButton);
    ClearWave();
}

TEST_F(SpawnerTest, ANewChapterCountsItsEnemiesFromItsOwnNumber) {
    // One more enemy per chapter: 3 + 1 = 4, then 3 + 2 = 5. Counting before the chapter has moved
    // on would leave the new wave at 4.
    spawner->enemyPerChapterIncrease = 1;
    Begin();
    EXPECT_EQ(spawner->enemyCount, 4);
    WinChapter();
    EXPECT_EQ(player.CurrentChapter, 2);
    EXPECT_EQ(spawner->enemyCount, 5);
    ClearWave();
}

TEST_F(SpawnerTest, DeveloperModeTracesAndSendsNoBossEvents) {
    player.debugMenuEnabled = true;
    player.CurrentWave = 2;
    Begin();
    EXPECT_TRUE(log.Contains("Reached Chapter: 11"));
    EXPECT_TRUE(log.Contains("StartBossMode"));
    Kill(Boss());
    EXPECT_EQ(LastAnalytics("boss_fight_success"), nullptr);
    EXPECT_EQ(spawner->bossTries, 0);
}

TEST_F(SpawnerTest, ARemoteZeroIncreaseIsIgnored) {
    spawner->enemyPerChapterIncrease = 0.5f;
    // A remote 0 is handled like no answer, so the scene's 0.5 survives.
    links.remoteIncrease = 0.0f;
    Begin();
    EXPECT_TRUE(log.Contains("enemyPerChapterIncrease not found in Remote Config"));
    EXPECT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 0.5f);
}

TEST_F(SpawnerTest, ARemoteIncreaseReplacesTheSceneValue) {
    links.remoteIncrease = 2.0f;
    player.CurrentChapter = 2;
    Begin();
    EXPECT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 2.0f);
    // 3 + 2.0 × 2 = 7, which shows that the remote value arrives before the first wave is counted.
    EXPECT_EQ(spawner->enemyCount, 7);
}

TEST_F(SpawnerTest, ASecondWaveLoopCancelsItself) {
    Begin();
    // Begin already has a loop running. The new one notices, logs a warning and ends, leaving one
    // loop in the count; two would spawn enemies side by side.
    spawner->StartNormalMode();
    EXPECT_TRUE(log.Contains("Warning! More than one spawnloop is active! Cancelling..."));
    EXPECT_EQ(spawner->spawnLoops, 1);
}

TEST_F(SpawnerTest, ADungeonRunsItsWavesEvenlyAndIsCleared) {
    dungeon.evenly = true;
    Begin();
    // Begin has started the normal waves, and the spawner allows one loop at a time, so they are
    // stopped before the dungeon starts.
    spawner->StopModes();
    spawner->StartDungeonMode(&dungeon);
    EXPECT_EQ(spawner->KillsText->text, "0 / 6");
    EXPECT_TRUE(log.Contains("Sending startWave from button event"));
    for (int wave = 0; wave < 2; ++wave) {
        scene.Tick(1.0f + 0.25f * 3 + 0.1f);
        ASSERT_EQ(Live().size(), 3u);
        // Three enemies split the 120 degrees into four gaps of 30 and stand at −30, 0 and 30,
        // leaving both ends of the arc free. The live list is in spawn order, so index k is enemy
        // k.
        const float step = 120.0f / 4;
        for (int k = 0; k < 3; ++k) {
            const platform::Vector3 p = Live()[k]->transform().position();
            const double angle = std::atan2(p.x, p.z) * 180 / std::numbers::pi;
            EXPECT_NEAR(angle, -60 + step * (k + 1), 1e-3);
            const auto* enemy = Live()[k]->GetComponent<StubEnemy>();
            EXPECT_DOUBLE_EQ(enemy->baseHealth, 100 * std::pow(2.0, 3) / 6);
            EXPECT_DOUBLE_EQ(enemy->damageAmount, enemy->baseHealth / 4);
        }
        for (GameObject* enemy : Live()) Kill(enemy);
    }
    EXPECT_EQ(spawner->KillsText->text, "6 / 6");
    EXPECT_TRUE(log.Contains("Sending Start wave event from enemy record"));
    scene.Tick(1.1f);
    EXPECT_EQ(journal, (Journal{"DungeonCleared"}));
    EXPECT_TRUE(log.Contains("ModeCleared"));
    EXPECT_FALSE(spawner->isDungeon);
    EXPECT_EQ(spawner->spawnLoops, 0);
}

TEST_F(SpawnerTest, ADungeonOutOfTimeIsReportedToTheDungeonManager) {
    Begin();
    spawner->StopModes();
    spawner->StartDungeonMode(&dungeon);
    // No enemy is killed, so the dungeon's Timer of 30 seconds decides. The failure goes to the
    // links and is not reported as a lost boss fight.
    scene.Tick(30.5f);
    EXPECT_EQ(journal, (Journal{"DungeonFailed 0"}));
    EXPECT_EQ(LastAnalytics("boss_fight_failed"), nullptr);
}

TEST_F(SpawnerTest, RankChallengeEnemiesUseTheRankChapter) {
    dungeon.rank = true;
    player.rankChallengeLevel = 2;
    Begin();
    spawner->StopModes();
    spawner->StartDungeonMode(&dungeon);
    scene.Tick(1.2f);
    ASSERT_FALSE(Live().empty());
    // The expectation comes from the same scaling component, so the test fixes which inputs the
    // spawner passes on and not the shape of the curve.
    const EnemyAttributes expected = scaling->RankChallengeAttributes(50, 10);
    EXPECT_DOUBLE_EQ(Live()[0]->GetComponent<StubEnemy>()->baseHealth, expected.InitialHealth);
    EXPECT_DOUBLE_EQ(Live()[0]->GetComponent<StubEnemy>()->damageAmount, expected.InitialDamage);
}

TEST_F(SpawnerTest, RankChallengeWithoutItsCurveLeavesTheAttributes) {
    dungeon.rank = true;
    dungeon.useQuad = false;
    Begin();
    spawner->StopModes();
    spawner->StartDungeonMode(&dungeon);
    scene.Tick(1.2f);
    ASSERT_FALSE(Live().empty());
    // The value from construction shows that the spawner wrote no attributes rather than falling
    // back to the dungeon's own formula.
    EXPECT_DOUBLE_EQ(Live()[0]->GetComponent<StubEnemy>()->baseHealth, -1);
}

// Point i of n lies (i + 1) / (n + 1) of the way along the arc. Over 90 degrees a single point
// sits at 45 and the first of two at 30, where x is 1 + 10 × 0.5 = 6. Index 2 of 2 is past the end
// and gives the zero vector, not the centre.
TEST(CirclePosition, EvenlySpacedPointsAndTheirBounds) {
    platform::LogCapture log;
    platform::Scene scene;
    auto* arc = scene.CreateGameObject("Arc")->AddComponent<CirclePositionFunction>();
    // A centre away from the origin exposes a result that leaves out the transform's position.
    arc->transform().SetPosition({1, 2, 3});
    arc->minAngle = 0;
    arc->maxAngle = 90;
    const platform::Vector3 middle = arc->GetEvenlySpacedPosition(0, 1, 10);
    EXPECT_NEAR(middle.x, 1 + 10 * std::sin(std::numbers::pi / 4), 1e-4);
    EXPECT_NEAR(middle.y, 2, 1e-6);
    EXPECT_NEAR(middle.z, 3 + 10 * std::cos(std::numbers::pi / 4), 1e-4);
    const platform::Vector3 first = arc->GetEvenlySpacedPosition(0, 2, 10);
    EXPECT_NEAR(first.x, 1 + 10 * std::sin(std::numbers::pi / 6), 1e-4);
    EXPECT_EQ(arc->GetEvenlySpacedPosition(2, 2, 10), platform::Vector3::zero());
    EXPECT_TRUE(log.Contains("Index out of range"));
}

// Extends the spawner fixture with the game's own data file, which is read and not changed, and a
// scratch file that a test may fill with a damaged copy.
class SpawnerAssetTest : public SpawnerTest {
protected:
    // Removing a file that does not exist is no error here, so tests that write none need no
    // special case.
    void TearDown() override { std::filesystem::remove(file); }

    std::string Authored() const {
        std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/spawner.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path authored = std::filesystem::path(RW_SOURCE_DIR) / "assets/data/spawner.json";
    platform::testing::TempDir dir;  // one per test: ctest runs tests in parallel
    // Built from dir, so it has to stay declared below it.
    std::filesystem::path file = dir / "rw_spawner_asset_test.json";
};

TEST_F(SpawnerAssetTest, TheAuthoredFileLoads) {
    ASSERT_TRUE(spawner->LoadAsset(authored));
    ASSERT_TRUE(arc->LoadAsset(authored));
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 0u);
    // The fixture starts with two rows, so four show that the file's table has replaced it.
    EXPECT_EQ(spawner->enemySpawnData.spawnAmountsPerWorld.size(), 4u);
    EXPECT_LT(arc->minAngle, arc->maxAngle);
}

TEST_F(SpawnerAssetTest, FaultyValuesRejectTheWholeFile) {
    // Each case patches the authored file by JSON pointer, so retuning its numbers never breaks the test.
    struct Case {
        std::vector<std::pair<std::string, nlohmann::json>> patches;  // a null value removes the key
        std::string error;
    };
    // This local document hides the fixture's path of the same name for the rest of the test.
    const nlohmann::json authored = nlohmann::json::parse(Authored());
    // The patched row needs another before it for the length comparison, and at least two counts,
    // so that index 1 exists and a one-count row is really shorter.
    const nlohmann::json row = authored["spawnAmountsPerWorld"][2];
    nlohmann::json negative = row, empty = row;
    negative[1] = -7;
    for (auto& count : empty) count = 0;
    // Both delays are derived from the authored minimum: if it were 2, the patches would be 3 for
    // the minimum and 2.5 for the maximum, so the maximum is below it by 0.5 for any tuning.
    const double minDelay = authored["spawner"]["minRandomDelay"].get<double>() + 1.0;
    const std::vector<Case> cases{
        {{{"/spawner/enemyStartCount", -1}}, "key \"spawner.enemyStartCount\" must be at least 0"},
        {{{"/spawner/chaptersPerWorld", 0}}, "key \"spawner.chaptersPerWorld\" must be at least 1"},
        {{{"/spawner/maxWave", 0}}, "key \"spawner.maxWave\" must be at least 1"},
        {{{"/spawner/spawnMode", "Burst"}}, "key \"spawner.spawnMode\" must be \"Fixed\" or \"Random\""},
        {{{"/spawner/minRandomDelay", minDelay}, {"/spawner/maxRandomDelay", minDelay - 0.5}},
         "key \"spawner.maxRandomDelay\" must be at least minRandomDelay"},
        {{{"/spawnAmountsPerWorld/2", negative}}, "key \"spawnAmountsPerWorld[2]\" must not hold a negative count"},
        {{{"/spawnAmountsPerWorld/2", empty}}, "key \"spawnAmountsPerWorld[2]\" must hold an enemy"},
        {{{"/spawnAmountsPerWorld/2", nlohmann::json::array({row[0]})}},
         "key \"spawnAmountsPerWorld[2]\" must have as many counts as the first row"},
        {{{"/spawner/delayBtwWaves", nullptr}}, "key \"spawner.delayBtwWaves\" is missing"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = authored;
        for (const auto& [pointer, value] : c.patches) {
            const nlohmann::json::json_pointer at(pointer);
            // Assigning through a pointer would create a key that does not exist, and a misspelt
            // case would then test nothing. The check stops that first.
            ASSERT_TRUE(doc.contains(at)) << pointer;
            if (value.is_null()) {
                doc[at.parent_pointer()].erase(at.back());
            } else {
                doc[at] = value;
            }
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadAsset opens it.
        std::ofstream(file) << doc.dump(2);
        // Cleared for each case, so that a message left by the previous one cannot satisfy the
        // check.
        log.Clear();
        EXPECT_FALSE(spawner->LoadAsset(file)) << c.error;
        EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": " + c.error)) << c.error;
        // The fixture's own 3 and its two rows are still there: a file with one bad value changes
        // neither, even where that value lies in another section.
        EXPECT_EQ(spawner->enemyStartCount, 3);
        EXPECT_EQ(spawner->enemySpawnData.spawnAmountsPerWorld.size(), 2u);
    }
}

TEST_F(SpawnerAssetTest, AnArcTurnedBackIsRejected) {
    std::ofstream(file) << R"({"arc": {"minAngle": 30, "maxAngle": -30}})";
    EXPECT_FALSE(arc->LoadAsset(file));
    EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": key \"arc.maxAngle\" must be at least minAngle"));
    // The file's minAngle of 30 is valid taken alone, yet it is not applied, so the pair is
    // checked before either angle is stored.
    EXPECT_EQ(arc->minAngle, -60);
}

}  // namespace
