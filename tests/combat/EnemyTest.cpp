/*
 * Plays enemies through short simulated battles: taking hits, paying coins, dying, walking,
 * orbiting and attacking the tower. The shared battle fixture supplies the scene, pools, spawner,
 * player data and tower; a test spawns an enemy, advances the scene clock and reads the resulting
 * state. Tick lengths are chosen to stop just before or just after a timed step, so changing a
 * delay means reworking them. Pools hand the same objects out again, so several tests check that
 * nothing from one life reaches the next. Events are reached through their classes, so tests
 * remove their handlers before the captured locals go away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BattleFixture.h"
#include "combat/Animator.h"
#include "combat/DungeonRun.h"
#include "combat/EnemiesManager.h"
#include "combat/EnemySkins.h"
#include "core/GameEvents.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WorldText.h"
#include "platform/ui/Image.h"

using namespace rw;
using platform::Vector3;
using rw::testing::BattleTest;

namespace {

// A dungeon run with fixed answers, in which only the rank challenge flag varies, because that
// flag decides whether hits pay coins.
class StubRun : public DungeonRun {
public:
    explicit StubRun(bool rankChallenge) : rankChallenge_(rankChallenge) {}
    bool IsRankChallenge() const override { return rankChallenge_; }
    ObjectPooler* EnemyPooler() const override { return nullptr; }
    int32_t EnemyCountPerWave() const override { return 1; }
    int32_t Waves() const override { return 1; }
    float TimeBetweenSpawns() const override { return 1; }
    int32_t Timer() const override { return 60; }
    bool EvenlySpawn() const override { return false; }
    bool UseQuad() const override { return false; }
    int32_t Level() const override { return 1; }
    double EnemyBaseHealthValue() const override { return 1; }
    float EnemyBaseHealthFactor() const override { return 1; }
    float DamageFromHealthDivider() const override { return 1; }

private:
    bool rankChallenge_;
};

using EnemyTest = BattleTest;

TEST_F(EnemyTest, ABossTakesTheBossDamageBonusAndPaysForIt) {
    SetStat(Type::BossDamage, 20);
    StartBattle();
    Enemy* boss = Spawn({0, 0, 20}, 1000, 1, true);
    // The 20 percent bonus turns 50 into 60. Both the health lost and the coins paid use the
    // raised amount.
    boss->enemyHealth->DealDamage(50, false);
    EXPECT_DOUBLE_EQ(boss->enemyHealth->CurrentHealth, 940);
    EXPECT_DOUBLE_EQ(playerData.coins, 60);
}

TEST_F(EnemyTest, CriticalHitOnABossMultipliesBothBonuses) {
    SetStat(Type::Attack, 100);
    // A chance of 100 makes the critical hit certain, so the result does not depend on a random
    // roll.
    SetStat(Type::CriticalChance, 100);
    SetStat(Type::CriticalFactor, 2.5f);
    SetStat(Type::BossDamage, 20);
    StartBattle();
    Enemy* boss = Spawn({0, 0, 10}, 10000, 1, true);
    scene.Tick(1.5f);  // one shot: the first at the next tick of the cadence, about 1 s in
    // The shot's own damage is 100 * 2.5 = 250. The boss bonus is added only when the hit lands:
    // 250 * 1.2 = 300.
    EXPECT_DOUBLE_EQ(firing->Damage, 250);
    EXPECT_DOUBLE_EQ(boss->enemyHealth->CurrentHealth, 10000 - 300);
    EXPECT_DOUBLE_EQ(playerData.coins, 300);
}

TEST_F(EnemyTest, TheKillingHitPaysItsFullAmount) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 30);
    enemy->enemyHealth->DealDamage(100, false);
    // Coins follow the damage dealt, not the 30 health that was left, while health itself stops at
    // 0.
    EXPECT_DOUBLE_EQ(playerData.coins, 100);
    EXPECT_DOUBLE_EQ(enemy->enemyHealth->CurrentHealth, 0);
    EXPECT_TRUE(enemy->enemyHealth->isDead);
}

TEST_F(EnemyTest, DungeonHitsPayNothingWhileRankChallengeHitsPay) {
    StubRun dungeon(false);
    StubRun rankChallenge(true);
    struct Case {
        DungeonRun* run;
        double coins;
    };
    // The null case comes last on purpose or not, it matters: it clears the spawner's pointer to
    // the stack-allocated stubs before they are destroyed.
    for (const Case& c : {Case{&dungeon, 0}, Case{&rankChallenge, 10}, Case{nullptr, 10}}) {
        playerData.coins = 0;
        spawner->isDungeon = c.run != nullptr;
        spawner->dungeonObject = c.run;
        Enemy* enemy = Spawn({0, 0, 20}, 100);
        enemy->enemyHealth->DealDamage(10, false);
        EXPECT_DOUBLE_EQ(playerData.coins, c.coins);
        // Takes this enemy off the field so that the next case starts with its own.
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyTest, HitsShowTheirAmountAndCriticalHitsSayCrit) {
    StartBattle();
    // The health is large enough that neither hit kills.
    Enemy* enemy = Spawn({0, 0, 20}, 1e6);
    enemy->enemyHealth->DealDamage(12.5, false);
    enemy->enemyHealth->DealDamage(2500, true);
    const auto* normal = numbers->pool->Instances().at(0)->GetComponent<platform::WorldText>();
    const auto* critical = criticalNumbers->pool->Instances().at(0)->GetComponent<platform::WorldText>();
    // The plain amount uses a decimal comma, while the shortened thousands use a point; the two
    // expected texts differ on purpose of that.
    EXPECT_EQ(normal->text, "12,5");
    EXPECT_EQ(critical->text, "CRIT 2.5K");
    EXPECT_TRUE(critical->gameObject()->activeSelf());
    scene.Tick(1.0f);
    EXPECT_FALSE(critical->gameObject()->activeSelf());  // back to its pool after its lifetime
}

TEST_F(EnemyTest, ANonLethalHitRaisesOnEnemyHitAndPlaysTheHitSound) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 100);
    int hits = 0;
    const auto handle = EnemyHealth::OnEnemyHit.Add([&](Enemy* e) { hits += e == enemy; });
    enemy->enemyHealth->DealDamage(10, false);
    // The handler captures locals by reference, so it must be gone before the test returns. It is
    // removed ahead of the assertion below, which can leave the test early.
    EnemyHealth::OnEnemyHit.Remove(handle);
    EXPECT_EQ(hits, 1);
    ASSERT_FALSE(audio.SourceCalls().empty());
    EXPECT_EQ(audio.ClipName(audio.SourceCalls().back().shot.clip), "enemyHitA");
}

TEST_F(EnemyTest, DeathRaisesTheKillEventsOnceAndReturnsTheEnemyToItsPool) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 10);
    int killed = 0;
    int gameKills = 0;
    const auto a = EnemyHealth::OnEnemyKilled.Add([&](Enemy* e) { killed += e == enemy; });
    const auto b = GameEvents::EnemyKilled.Add([&] { ++gameKills; });
    // The damage equals the remaining health exactly, so reaching 0 already counts as death.
    enemy->enemyHealth->DealDamage(10, false);
    EnemyHealth::OnEnemyKilled.Remove(a);
    GameEvents::EnemyKilled.Remove(b);

    EXPECT_EQ(killed, 1);
    EXPECT_EQ(gameKills, 1);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(enemy->MoveSpeed, 0);
    // The enemy leaves the manager's list at once, while its object stays active for a short
    // pause.
    EXPECT_TRUE(EnemiesManager::Instance->GetEnemies().empty());
    EXPECT_EQ(audio.ClipName(audio.SourceCalls().back().shot.clip), "enemyKillA");
    ASSERT_EQ(deathEffects->Instances().size(), 1u);
    EXPECT_TRUE(deathEffects->Instances()[0]->activeSelf());
    EXPECT_EQ(deathEffects->Instances()[0]->transform().position(), Vector3(0, 0, 20));

    // The death pause lies between these two ticks: the object is still active after 0.05 s and
    // gone after 0.15 s in total.
    scene.Tick(0.05f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    scene.Tick(0.1f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemyPool->GetInstanceFromPool(), enemy->gameObject());  // free again
}

TEST_F(EnemyTest, AnEnemyClearedFromTheFieldWhileDyingLivesItsNextLifeInFull) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 10);
    enemy->enemyHealth->DealDamage(10, false);
    enemy->gameObject()->SetActive(false);  // the field is cleared before the death pause ends
    EnemiesManager::Instance->GetEnemies().clear();
    // Runs past the moment when the interrupted death pause would have ended.
    scene.Tick(0.5f);
    Enemy* again = Spawn({0, 0, 20}, 10);
    // The test proves something only if the pool hands back the same object, so a different one
    // stops it here.
    ASSERT_EQ(again, enemy);
    // A leftover death timer from the first life would switch the object off during this tick.
    scene.Tick(0.5f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_DOUBLE_EQ(again->enemyHealth->CurrentHealth, 10);
}

TEST_F(EnemyTest, ABossLingersASecondAndReportsItsDeathFlag) {
    StartBattle();
    Enemy* boss = Spawn({0, 0, 20}, 10, 1, true);
    platform::LogCapture log;
    boss->enemyHealth->DealDamage(10, false);
    EXPECT_TRUE(log.Contains("IsDead animator =True"));
    // A boss stays for about a second, much longer than an ordinary enemy: still active at 0.9 s,
    // gone at 1.1 s.
    scene.Tick(0.9f);
    EXPECT_TRUE(boss->gameObject()->activeSelf());
    scene.Tick(0.2f);
    EXPECT_FALSE(boss->gameObject()->activeSelf());

    Enemy* again = Spawn({0, 0, 20}, 10, 1, true);  // reused from the pool: alive again
    EXPECT_EQ(again, boss);
    // The death flag set in the first life has to be cleared on reuse, or the boss would return in
    // its dead state.
    EXPECT_FALSE(again->animator->GetBool("IsDead"));
    EXPECT_DOUBLE_EQ(again->enemyHealth->CurrentHealth, 10);
}

TEST_F(EnemyTest, WalksToTheTowersEdgeAndStops) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 100);
    scene.Tick(1.0f);
    // From 20 to 17 in one second is a speed of 3; the tolerance covers about one frame of
    // movement.
    EXPECT_NEAR(enemy->transform().position().z, 17, 0.06f);
    EXPECT_GT(enemy->animator->GetFloat("Blend"), 0.5f);
    scene.Tick(10.0f);
    // The tower's radius 2 plus the kind's stopping distance 0.5, give or take the last frame's step.
    EXPECT_NEAR(enemy->transform().position().z, 2.5f, 0.051f);
    const Vector3 facing = enemy->animator->transform().forward();
    // The tower stands at the origin and the enemy comes from positive z, so facing it means
    // looking along negative z.
    EXPECT_NEAR(facing.z, -1, 1e-4f);
}

// The angle advances by the speed over the oval's local size at the angle before the step: a step taken
// with the radii swapped, or with the new angle, would run the enemy round too fast or too slow.
TEST_F(EnemyTest, EachOrbitStepAdvancesByTheSpeedOverTheOvalsSizeThere) {
    StartBattle();
    // At angle 0 the local size is the z radius, 20, and at a quarter turn it is the x radius, 10.
    // The angle 1 mixes both terms.
    for (const float start : {0.0f, std::numbers::pi_v<float> / 2, 1.0f}) {
        SCOPED_TRACE(start);
        Enemy* enemy = Spawn({0, 0, 20}, 100);
        enemy->moveAround = true;
        enemy->ovalRadiusX = 10;
        enemy->ovalRadiusZ = 20;
        enemy->circleSpeedFactor = 3;
        enemy->MoveSpeed = 4;
        enemy->circleAngle = start;
        scene.RunFrames(1);
        const float s = std::sin(start), c = std::cos(start);
        const float size = std::sqrt(10.0f * 10 * s * s + 20.0f * 20 * c * c);
        // At angle 0 this is 4 * 3 / (pi * 20), about 0.19 radians a second; at a quarter turn the
        // smaller size doubles it. The frame time is read after the frame has run, so it belongs
        // to that step.
        const float expected = 4 * platform::Time::deltaTime * 3 / (std::numbers::pi_v<float> * size);
        EXPECT_NEAR(enemy->circleAngle - start, expected, 1e-6f);
        enemy->gameObject()->SetActive(false);
        // Also takes the enemy out of the manager's list, so the next angle is measured with a
        // fresh entry.
        EnemiesManager::Instance->RemoveEnemy(enemy->gameObject());
    }
}

TEST_F(EnemyTest, OrbitingFollowsTheOvalAroundTheCentre) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 100);
    enemy->moveAround = true;
    enemy->ovalRadiusX = 10;
    enemy->ovalRadiusZ = 20;
    scene.RunFrames(1);
    const float r = towerSwitch->stoppingDistance;
    // The position is compared at the angle after the step, so the angle must advance before the
    // enemy is placed.
    const float theta = enemy->circleAngle;
    EXPECT_GT(theta, 0);
    // The oval's centre is shifted from the origin by the stopping distance, towards positive x
    // and negative z.
    EXPECT_NEAR(enemy->transform().position().x, r + 10 * std::cos(theta), 1e-4f);
    EXPECT_NEAR(enemy->transform().position().z, -r + 20 * std::sin(theta), 1e-4f);
}

TEST_F(EnemyTest, MeleeHitsLandAfterTheAnimationDelayAtTheAttackCadence) {
    StartBattle();
    // Placed at its stopping point, tower radius 2 plus 0.5, so no walking time mixes with the
    // attack timing.
    Enemy* enemy = Spawn({0, 0, 2.5f}, 100, 7);
    scene.Tick(0.99f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);  // the first attack waits for one attack delay of game time
    // The swing starts at 1 s and lands half a second later, so at 1.51 s one hit of 7 has
    // arrived. The next one lands a second after it.
    scene.Tick(0.52f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 93);
    EXPECT_EQ(enemy->animator->TriggerCount("AttackTrigger"), 1);
    EXPECT_GT(shake->remaining(), 0);
    scene.Tick(1.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 86);
}

TEST_F(EnemyTest, AnEnemyThatDiesDuringItsSwingDealsNoDamage) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 2.5f}, 100, 7);
    scene.Tick(1.1f);  // swing started, hit due half a second later
    ASSERT_EQ(enemy->animator->TriggerCount("AttackTrigger"), 1);
    // Kills the enemy between swing and impact; the tick below runs to 2.1 s, well past the hit
    // due at 1.5 s.
    enemy->enemyHealth->DealDamage(100, false);
    scene.Tick(1.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);
}

TEST_F(EnemyTest, WhileTheTowerIsDestroyedEnemiesNeitherMoveNorAttack) {
    StartBattle();
    Enemy* walker = Spawn({0, 0, 20}, 100);
    Enemy* striker = Spawn({0, 0, -2.5f}, 100, 7);
    // Only the flag is set and health stays at 100, so any hit would still show. Three seconds
    // would otherwise be enough for an attack to land.
    tower->isDead = true;
    scene.Tick(3.0f);
    EXPECT_EQ(walker->transform().position().z, 20);
    EXPECT_EQ(striker->animator->TriggerCount("AttackTrigger"), 0);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);
}

TEST_F(EnemyTest, RangedEnemiesShootArrowsThatHitTheTower) {
    EnemyKind archer = MeleeKind();
    archer.name = "ranged";
    archer.projectile = true;
    archer.stoppingDistance = 10;
    archer.attackRadius = 12;
    // The pool is rebuilt before anything is spawned, so the enemy below comes from the ranged
    // kind.
    BuildEnemyPool(archer);
    StartBattle();
    Spawn({0, 0, 12}, 100, 4);
    // Shots leave half a second after each swing (the first in reach at once) and fly 12 units at 18 a second.
    scene.Tick(1.0f);
    ASSERT_EQ(enemyProjectiles->Instances().size(), 1u);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);
    // The first arrow lands at about 0.5 + 12 / 18 = 1.17 s, between 1.0 and 1.3 s. The second
    // follows a second later, before the clock reaches 2.3 s.
    scene.Tick(0.3f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 96);
    scene.Tick(1.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 92);
}

TEST_F(EnemyTest, SkinsFollowTheRunningChapter) {
    // The expected index is the chapter total modulo 3, so chapter 3 wraps round to skin 0 and
    // chapter 4 shows skin 1 again.
    const std::pair<int32_t, size_t> cases[] = {{1, 1}, {2, 2}, {3, 0}, {4, 1}};
    for (const auto& [chapterTotal, shown] : cases) {
        playerData.CurrentChapterTotal = chapterTotal;
        Enemy* enemy = Spawn({0, 0, 20}, 100);
        const auto* skins = enemy->GetComponent<EnemySkins>();
        for (size_t i = 0; i < skins->skins.size(); ++i) {
            EXPECT_EQ(skins->skins[i]->activeSelf(), i == shown) << chapterTotal;
        }
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyTest, EndPointReachedAnnouncesTheEnemyAndReturnsIt) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 100);
    // Leaves 60 of 100 health, so the full value at the end shows that going back to the pool
    // restores it.
    enemy->enemyHealth->DealDamage(40, false);
    Enemy* reached = nullptr;
    const auto handle = Enemy::OnEndReached.Add([&](Enemy* e) { reached = e; });
    platform::LogCapture log;
    enemy->EndPointReached();
    Enemy::OnEndReached.Remove(handle);
    EXPECT_EQ(reached, enemy);
    EXPECT_TRUE(log.Contains("Enemy reached end point"));
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_DOUBLE_EQ(enemy->enemyHealth->CurrentHealth, 100);
}

TEST_F(EnemyTest, TheBossFillsTheSpawnersHealthBar) {
    auto* fill = scene.CreateGameObject("BossFill")->AddComponent<platform::Image>();
    spawner->BossHealthFill = fill;
    StartBattle();
    Enemy* boss = Spawn({0, 0, 30}, 200, 1, true);
    boss->enemyHealth->DealDamage(50, false);
    // The bar is read after a frame has run: 150 of 200 health left gives 0.75.
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
}

}  // namespace
