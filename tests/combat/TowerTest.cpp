/*
 * Checks the tower in simulated battles: how its turret picks and faces targets, when and how hard
 * it shoots, how its health follows hits and stat changes, and what its death and its level switch
 * on or off. Tests build on the shared battle fixture, set stats, call StartBattle, place enemies
 * with Spawn and advance the scene. The fixture's tower has 100 health and an attack of 10, the
 * base of most numbers below. A hit pays coins equal to its damage, so the coin total also serves
 * as a count of the hits that landed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "combat/BattleLinks.h"
#include "combat/MainProjectile.h"
#include "combat/MainProjectileManager.h"
#include "combat/PlayerTurret.h"
#include "combat/TowerDamageIndication.h"
#include "core/GameEvents.h"
#include "core/StateMachineEvents.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace rw;
using platform::GameObject;
using platform::Vector3;
using rw::testing::BattleTest;

namespace {

// Overrides the one call that the dungeon death test examines; the other calls keep the behaviour
// of BattleLinks.
class RecordingLinks : public BattleLinks {
public:
    void DungeonFailed(DungeonFailReason reason) override { failures.push_back(reason); }
    std::vector<DungeonFailReason> failures;
};

using TowerTest = BattleTest;

// Spent shots remain in the pool as inactive objects, so the flag and not the pool's size tells
// how many are flying. Each true adds 1.
int ActiveShots(const ObjectPooler* pool) {
    int n = 0;
    for (const GameObject* shot : pool->Instances()) n += shot->activeSelf();
    return n;
}

TEST_F(TowerTest, TargetsTheNearestEnemyAndSortsTheSharedList) {
    StartBattle();
    Enemy* far = Spawn({0, 0, 40}, 100);
    Enemy* near = Spawn({-12, 0, 0}, 100);
    Enemy* middle = Spawn({0, 0, -25}, 100);
    // Both speed fields are zeroed so that the enemies keep the distances of 40, 12 and 25 on
    // which the order depends.
    for (Enemy* e : {far, near, middle}) e->moveSpeed = e->MoveSpeed = 0;
    scene.RunFrames(1);
    // Refers to the manager's own list. The enemies were added as far, near, middle, so the order
    // by distance shows that the turret has sorted the list itself.
    const auto& list = EnemiesManager::Instance->GetEnemies();
    EXPECT_EQ(list, (std::vector<GameObject*>{near->gameObject(), middle->gameObject(), far->gameObject()}));
    EXPECT_EQ(turret->CurrentEnemyTarget, near->gameObject());
    EXPECT_EQ(turret->CurrentEnemy, near);
    EXPECT_EQ(turret->CurrentEnemyAimPosition, near->aimPosition);
    EXPECT_EQ(turret->CurrentEnemyTargetWithinRange, near->gameObject());  // 12 < 34 / 2

    // The enemy has to leave the manager's list, because that list is where the turret finds its
    // next target one frame later.
    near->gameObject()->SetActive(false);
    EnemiesManager::Instance->RemoveEnemy(near->gameObject());
    scene.RunFrames(1);
    EXPECT_EQ(turret->CurrentEnemyTarget, middle->gameObject());
    EXPECT_EQ(turret->CurrentEnemyTargetWithinRange, nullptr);  // 25 is beyond the reach of 17
    for (Enemy* e : {middle, far}) EnemiesManager::Instance->RemoveEnemy(e->gameObject());
    scene.RunFrames(1);
    EXPECT_EQ(turret->CurrentEnemyTarget, nullptr);
    EXPECT_EQ(turret->CurrentEnemy, nullptr);
}

TEST_F(TowerTest, TheTargetsHeightCountsTowardsTheReach) {
    StartBattle();
    Enemy* enemy = Spawn({0, 12, 12}, 100);  // horizontally 12 of a reach of 17, but 16.97 away with its height
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    scene.RunFrames(1);
    EXPECT_EQ(turret->CurrentEnemyTargetWithinRange, enemy->gameObject());
    // The distance grows from √(144 + 144) = 16.97 to √(146.4 + 144) = 17.04 and crosses the reach
    // of 17, although the flat distance is still 12.
    enemy->transform().SetPosition({0, 12.1f, 12});
    scene.RunFrames(1);
    EXPECT_EQ(turret->CurrentEnemyTargetWithinRange, nullptr);
}

TEST_F(TowerTest, TurnsTowardsItsTargetAboutTheVerticalAxis) {
    StartBattle();
    Enemy* enemy = Spawn({10, 0, 0}, 100);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    // Turning takes time, so three seconds are allowed for it to settle. An enemy on the x axis
    // lies at a yaw of 90 degrees from forward.
    scene.Tick(3.0f);
    EXPECT_NEAR(turret->transform().rotation().YawDegrees(), 90, 0.5f);
    EXPECT_NEAR(turret->transform().forward().y, 0, 1e-5f);
}

TEST_F(TowerTest, FiresAtItsCadenceWhichRunsOnWithoutATarget) {
    SetStat(Type::AttackTime, 1);  // delayBtwAttacks 1 / (1 + 1): a shot every 0.5 s
    StartBattle();
    const double first = firing->nextAttackTime();
    EXPECT_NEAR(first, platform::Time::time + 0.5, 1e-9);  // the cadence ticked with nothing to shoot
    scene.Tick(0.2f);
    // With a million health the enemy outlasts the test, so the coins reflect the cadence and not
    // a kill.
    Spawn({0, 0, 10}, 1e6);
    while (platform::Time::time <= first) scene.RunFrames(1);
    EXPECT_EQ(ActiveShots(towerProjectiles), 1);  // at the next tick of the cadence, not at once
    scene.Tick(2.0f);
    // The shots at 0, 0.5, 1.0 and 1.5 seconds after the first tick have landed, since 10 units
    // take about 0.22 seconds. One fired at 2.0 would still be in the air.
    EXPECT_DOUBLE_EQ(playerData.coins, 10 * 4);  // 0.5 s apart, each flying 10 units at 45 a second
}

TEST_F(TowerTest, CriticalChanceDecidesEveryShot) {
    struct Case {
        float chance;
        bool critical;
    };
    for (const Case c : {Case{100, true}, Case{0, false}}) {
        SetStat(Type::CriticalChance, c.chance);
        for (int i = 0; i < 20; ++i) {
            // Starts as the wrong answer, so the check also fails if no active shot is found.
            bool isCritical = !c.critical;
            Enemy* enemy = Spawn({0, 0, 5}, 1e6);
            enemy->moveSpeed = enemy->MoveSpeed = 0;
            scene.RunFrames(1);
            // Zero serves as a marker: firing writes the damage of the shot, so another value
            // means that one has just left.
            firing->Damage = 0;
            while (firing->Damage == 0) scene.RunFrames(1);
            for (const GameObject* shot : towerProjectiles->Instances()) {
                if (shot->activeSelf()) isCritical = shot->GetComponent<MainProjectile>()->isCritical;
            }
            EXPECT_EQ(isCritical, c.critical);
            EXPECT_DOUBLE_EQ(firing->Damage, c.critical ? 20 : 10);
            // Cleared away after each round, so that the next shot is aimed at the next round's
            // enemy.
            enemy->gameObject()->SetActive(false);
            EnemiesManager::Instance->RemoveEnemy(enemy->gameObject());
        }
    }
}

// Between the ends the chance is a share of the shots: a chance read as a whole percentage, or compared the
// wrong way round, shows up as the wrong share.
TEST_F(TowerTest, ACriticalChanceBetweenTheEndsCritsThatShareOfShots) {
    // The tolerance of 0.15 is 24 of the 160 shots: at 25 percent 40 criticals are expected and 16
    // to 64 accepted.
    constexpr int kShots = 160;
    // A reversed comparison would swap the results of 25 and 75 and is caught there; at 50 it
    // would look the same.
    for (const float chance : {25.0f, 50.0f, 75.0f}) {
        SCOPED_TRACE(chance);
        // Seeding from the chance gives each pass its own sequence and repeats it in each run, so
        // the result does not vary.
        platform::Random::Global().Seed(static_cast<uint64_t>(chance));
        SetStat(Type::CriticalChance, chance);
        StartBattle();
        Enemy* enemy = Spawn({0, 0, 5}, 1e12);
        enemy->moveSpeed = enemy->MoveSpeed = 0;
        int criticals = 0;
        for (int i = 0; i < kShots; ++i) {
            firing->Damage = 0;
            while (firing->Damage == 0) scene.RunFrames(1);
            // A critical shot deals double the attack of 10, so a damage of 20 identifies it.
            criticals += firing->Damage == 20 ? 1 : 0;
        }
        // Within about four standard deviations of the expected share.
        EXPECT_NEAR(static_cast<double>(criticals) / kShots, chance / 100, 0.15);
        enemy->gameObject()->SetActive(false);
        EnemiesManager::Instance->RemoveEnemy(enemy->gameObject());
    }
}

// A companion shoots beside the tower at its card's pace and for its card's share of the attack; the
// tower's speed and critical chance are not its own.
TEST_F(TowerTest, ACompanionShootsItsCardsShareOfTheAttackAtItsCardsCadence) {
    SetStat(Type::CriticalChance, 100);
    SetStat(Type::AttackTime, 1);  // the tower: a shot every 0.5 s
    StartBattle();
    GameObject* object = scene.CreateGameObject("Companion");
    // Inactive while it is put together, so the turret starts with its companion flag and card
    // already set.
    object->SetActive(false);
    object->transform().SetPosition({3, 0, 0});
    auto* companion = object->AddComponent<PlayerTurret>();
    companion->isCompanion = true;
    companion->companionCard = {50, 0.4f};  // half the attack, every 0.4 s
    auto* gun = object->AddComponent<MainProjectileManager>();
    // The companion draws from the tower's own pool, so the active shots there could belong to
    // either; its shots are recognised by its own Damage field.
    gun->projectilePool = towerProjectiles;
    gun->playerData = &playerData;
    object->SetActive(true);
    Enemy* enemy = Spawn({0, 0, 8}, 1e12);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    scene.RunFrames(1);

    std::vector<double> shotTimes;
    while (shotTimes.size() < 4) {
        // Reset before each frame, so that one shot is recorded once and not again in the frames
        // after it.
        gun->Damage = 0;
        scene.RunFrames(1);
        if (gun->Damage == 0) continue;
        // Half of 10 is 5. The tower itself would deal 20 here, as its critical chance is set to
        // 100.
        EXPECT_DOUBLE_EQ(gun->Damage, 10 * 50 / 100.0) << "never critical, never the tower's full attack";
        shotTimes.push_back(platform::Time::time);
    }
    // Shots fall on whole frames, hence the tolerance of 0.02, which is still narrow enough to
    // rule out the tower's pace of 0.5.
    for (size_t i = 1; i < shotTimes.size(); ++i) EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], 0.4, 0.02);
    EXPECT_EQ(PlayerTurret::Instance, turret) << "a companion is not the tower";
}

TEST_F(TowerTest, AProjectileHitPaysCoinsEqualToItsDamage) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 10}, 1000);
    Enemy* hitEnemy = nullptr;
    double hitDamage = 0;
    const auto handle = MainProjectile::OnEnemyHit.Add([&](Enemy* e, double d) {
        hitEnemy = e;
        hitDamage = d;
    });
    scene.Tick(1.5f);
    // The event is static and the handler writes to locals of this test, so it has to be removed
    // before they go out of scope.
    MainProjectile::OnEnemyHit.Remove(handle);
    EXPECT_EQ(hitEnemy, enemy);
    EXPECT_DOUBLE_EQ(hitDamage, 10);
    EXPECT_DOUBLE_EQ(enemy->enemyHealth->CurrentHealth, 990);
    EXPECT_DOUBLE_EQ(playerData.coins, 10);
    EXPECT_EQ(ActiveShots(towerProjectiles), 0);
}

TEST_F(TowerTest, AProjectileReachingAnEnemyAlreadyDownVanishesWithoutDamage) {
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 10}, 1000);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    while (ActiveShots(towerProjectiles) == 0) scene.RunFrames(1);
    // Set while the shot is in the air, to get an enemy that is down but still stands in the way.
    enemy->enemyHealth->CurrentHealth = 0;
    int hits = 0;
    const auto handle = MainProjectile::OnEnemyHit.Add([&](Enemy*, double) { ++hits; });
    // Longer than the flight of about 0.22 seconds, so the shot has reached the enemy by then.
    scene.Tick(0.4f);
    MainProjectile::OnEnemyHit.Remove(handle);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(ActiveShots(towerProjectiles), 0);
    EXPECT_DOUBLE_EQ(playerData.coins, 0);
}

TEST_F(TowerTest, ProjectilesVanishTwoSecondsAfterTheyFirstMove) {
    StartBattle();
    GameObject* shot = towerProjectiles->GetInstanceFromPool();
    // The shot is placed and slowed while it is inactive, because its lifetime runs from its first
    // move after activation. At speed 1 it covers about two units, so it ends by time and not by
    // distance.
    shot->transform().SetPosition({0, 0, 0});
    shot->transform().SetRotation(platform::Quaternion::Yaw(45));
    shot->GetComponent<MainProjectile>()->moveSpeed = 1;  // nothing in its way
    shot->SetActive(true);
    scene.Tick(1.95f);
    EXPECT_TRUE(shot->activeSelf());
    scene.Tick(0.1f);
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(TowerTest, RegeneratesOnlyWhileTargetingAndNeverPastTheMaximum) {
    SetStat(Type::HealthRegen, 10);
    StartBattle();
    tower->DealDamage(50);
    scene.Tick(1.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 50);  // nothing to target
    // At 30 units the enemy is a target but beyond the reach of 17, which shows that having a
    // target is enough and being able to hit it is not needed.
    Enemy* enemy = Spawn({0, 0, 30}, 1e6);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    scene.Tick(2.0f);
    // 10 health a second for 2 seconds lift 50 to 70; the tolerance allows for a frame more or
    // less.
    EXPECT_NEAR(tower->currentHealth, 70, 0.2);
    // Without the limit this would bring the tower to about 170.
    scene.Tick(10.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);
    // The enemy is still targeted, so the death flag alone is what stops the healing.
    tower->isDead = true;
    tower->currentHealth = 40;
    scene.Tick(1.0f);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 40);
}

TEST_F(TowerTest, BuyingHealthKeepsTheHealthFraction) {
    auto* bar = scene.CreateGameObject("Bar")->AddComponent<platform::Slider>();
    auto* maxText = scene.CreateGameObject("Max")->AddComponent<platform::Text>();
    auto* currentText = scene.CreateGameObject("Current")->AddComponent<platform::Text>();
    tower->health = bar;
    tower->maxHealthText = maxText;
    tower->currentHealthText = currentText;
    StartBattle();
    tower->DealDamage(50);
    // The tower is at 50 of 100 when the maximum changes, so it keeps one half, 1500 of 3000. The
    // texts shorten thousands to K.
    Def(Type::Health).startValue = 3000;
    GameEvents::UpdateStats();
    EXPECT_DOUBLE_EQ(tower->currentHealth, 1500);
    EXPECT_FLOAT_EQ(tower->maxHealth(), 3000);
    EXPECT_FLOAT_EQ(bar->maxValue, 3000);
    EXPECT_FLOAT_EQ(bar->value(), 1500);
    EXPECT_EQ(maxText->text, "3K");
    EXPECT_EQ(currentText->text, "1.5K");
}

// A partial remote health curve can leave the stat at 0: the tower then falls to any hit, and no NaN
// (which no comparison catches) reaches its health or its read-outs.
TEST_F(TowerTest, AHealthStatOfZeroLeavesTheTowerKillableAndItsNumbersFinite) {
    auto* bar = scene.CreateGameObject("Bar")->AddComponent<platform::Slider>();
    auto* maxText = scene.CreateGameObject("Max")->AddComponent<platform::Text>();
    auto* currentText = scene.CreateGameObject("Current")->AddComponent<platform::Text>();
    tower->health = bar;
    tower->maxHealthText = maxText;
    tower->currentHealthText = currentText;
    StartBattle();
    Def(Type::Health).startValue = 0;
    Def(Type::Health).baseValue = 0;
    GameEvents::UpdateStats();
    // Keeping the fraction here would mean dividing 0 by 0, which gives NaN.
    GameEvents::UpdateStats();  // from a maximum of 0 to a maximum of 0
    EXPECT_FALSE(std::isnan(tower->currentHealth));
    EXPECT_FALSE(std::isnan(bar->value()));
    // The letter N would come from a printed NaN.
    EXPECT_EQ(currentText->text.find("N"), std::string::npos) << currentText->text;
    EXPECT_EQ(maxText->text.find("N"), std::string::npos) << maxText->text;

    Def(Type::Health).startValue = 3000;
    GameEvents::UpdateStats();
    EXPECT_DOUBLE_EQ(tower->currentHealth, 3000);  // a tower standing with no maximum comes back full

    Def(Type::Health).startValue = 0;
    GameEvents::UpdateStats();
    // With no health left to take, one point of damage is still enough to count as a death.
    tower->DealDamage(1);
    EXPECT_TRUE(tower->isDead);
    EXPECT_FALSE(std::isnan(tower->currentHealth));
}

// A curve that the remote values make undefined counts as 0, for the stat and every screen showing it.
TEST_F(TowerTest, AnUndefinedStatValueCountsAsZero) {
    StartBattle();
    Def(Type::Health).startValue = std::numeric_limits<float>::infinity();
    Def(Type::Health).baseValue = -std::numeric_limits<double>::infinity();
    Def(Type::Health).level = 2;  // inf + -inf
    // Starts capturing just before the update that logs the message.
    platform::LogCapture log;
    GameEvents::UpdateStats();
    EXPECT_EQ(Def(Type::Health).value, 0);
    EXPECT_FALSE(std::isnan(tower->currentHealth));
    EXPECT_TRUE(log.Contains("Upgrade value of Health is not a number; 0 is used"));
}

TEST_F(TowerTest, AHitSoundsFlashesAndShowsItsAmount) {
    auto* flash = scene.CreateGameObject("Flash")->AddComponent<TowerDamageIndication>();
    tower->towerDamageIndication = flash;
    tower->damageNumber = numbers;
    std::vector<std::string> broadcasts;
    // The event hands over a view, so each name is copied into a string that is still valid after
    // the call.
    const auto handle = StateMachineEvents::Broadcast.Add([&](std::string_view e) { broadcasts.emplace_back(e); });
    StartBattle();
    tower->DealDamage(12.5);
    StateMachineEvents::Broadcast.Remove(handle);
    EXPECT_EQ(broadcasts, (std::vector<std::string>{"_TakeDamage"}));
    EXPECT_EQ(audio.ClipName(audio.SourceCalls().back().shot.clip), "playerHitA");
    // Damage numbers use a comma for decimals, unlike the health texts, which show "1.5K".
    EXPECT_EQ(numbers->pool->Instances().at(0)->GetComponent<platform::WorldText>()->text, "12,5");
    EXPECT_EQ(flash->emission, platform::Color::red());
    scene.Tick(0.5f);
    // The red fades evenly over one second: half is left after 0.5, and after 1.1 it has gone.
    EXPECT_NEAR(flash->emission.r, 0.5f, 0.02f);
    scene.Tick(0.6f);
    EXPECT_EQ(flash->emission, platform::Color::black());
}

// Adds the three objects of the death screen, hidden at first, and links that record a failed
// dungeon run. The battle is already running when a test begins.
class TowerDeathTest : public BattleTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the lines below use the tower, spawner and scene that
        // it provides.
        BattleTest::SetUp();
        for (GameObject** object : {&button, &deathFlash, &panel}) {
            *object = scene.CreateGameObject("screen");
            (*object)->SetActive(false);
        }
        tower->switchStageButton = button;
        tower->deathFlash = deathFlash;
        tower->youDiedPanel = panel;
        spawner->battleLinks = &links;
        StartBattle();
    }
    GameObject* button = nullptr;
    GameObject* deathFlash = nullptr;
    GameObject* panel = nullptr;
    RecordingLinks links;
};

TEST_F(TowerDeathTest, ALethalHitDestroysTheTowerAndShowsTheDeathScreenASecondLater) {
    tower->DealDamage(150);
    EXPECT_TRUE(tower->isDead);
    // 150 damage against 100 health stops at 0 rather than going down to −50.
    EXPECT_DOUBLE_EQ(tower->currentHealth, 0);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(deathFlash->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(playerData.playerDeaths, 1);
    scene.Tick(1.05f);
    EXPECT_TRUE(panel->activeSelf());

    // A hit on a tower that is already dead is ignored; otherwise one fall could be counted as two
    // deaths.
    tower->DealDamage(10);  // an arrow still in flight
    EXPECT_EQ(playerData.playerDeaths, 1);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 0);
}

TEST_F(TowerDeathTest, InABossFightTheStageButtonStaysHidden) {
    // Set directly, because the tower asks the spawner for the mode and no boss has to be on the
    // field for that.
    spawner->isBoss = true;
    tower->DealDamage(150);
    EXPECT_TRUE(tower->isDead);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(TowerDeathTest, InADungeonTheRunFailsInsteadOfTheTowerFalling) {
    spawner->isDungeon = true;
    tower->DealDamage(150);
    EXPECT_TRUE(tower->isDead);
    // In this mode the death goes to the links. The player's death count stays as it was, and the
    // panel is still hidden after the second that would normally bring it up.
    EXPECT_EQ(links.failures, (std::vector{BattleLinks::DungeonFailReason::PlayerDeath}));
    EXPECT_TRUE(deathFlash->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(playerData.playerDeaths, 0);
    scene.Tick(1.5f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TowerDeathTest, GodModeLeavesNegativeHealthAndNoDeath) {
    tower->godMode = true;
    tower->DealDamage(150);
    // 100 − 150 = −50 is kept as it is: the limit at 0 belongs to dying, which this mode skips.
    EXPECT_DOUBLE_EQ(tower->currentHealth, -50);
    EXPECT_FALSE(tower->isDead);
    EXPECT_EQ(playerData.playerDeaths, 0);
}

TEST_F(TowerDeathTest, TheDeadTowerHoldsFireUntilRevived) {
    Enemy* enemy = Spawn({0, 0, 8}, 1e6);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    tower->DealDamage(150);
    // The enemy at 8 units is well within reach and three seconds are time for several shots, so
    // the silence comes from the tower being dead.
    scene.Tick(3.0f);
    EXPECT_EQ(ActiveShots(towerProjectiles), 0);
    EXPECT_DOUBLE_EQ(playerData.coins, 0);

    Spawner::Instance = nullptr;  // the spawner's own revive is its own business
    // Called on the turret, yet it brings the tower back with full health and lets it fire again.
    turret->Revive();
    EXPECT_FALSE(tower->isDead);
    EXPECT_DOUBLE_EQ(tower->currentHealth, 100);
    scene.Tick(1.5f);
    EXPECT_GT(playerData.coins, 0);
}

TEST_F(TowerTest, TheTowerLevelSetsTheRadiusThatEnemiesStopAt) {
    towerSwitch->stoppingDistances = {2, 2.5f, 3, 3.5f, 5, 6};
    // The level is an index from 0, so level 4 picks the fifth distance, 5.
    towerSwitch->UpdateScene(4);
    EXPECT_FLOAT_EQ(towerSwitch->stoppingDistance, 5);
    StartBattle();
    Enemy* enemy = Spawn({0, 0, 20}, 1e6);
    scene.Tick(10.0f);
    // The enemy halts at 5.5, half a unit outside the stopping distance. The tolerance leaves room
    // for the length of its last step.
    EXPECT_NEAR(enemy->transform().position().z, 5.5f, 0.051f);
}

TEST_F(TowerTest, TheTowerLevelSwapsModelsCollidersAndTheMenuPicture) {
    std::vector<GameObject*> models, colliders;
    for (int i = 0; i < 6; ++i) {
        models.push_back(scene.CreateGameObject("model"));
        colliders.push_back(scene.CreateGameObject("collider"));
    }
    towerSwitch->towers = models;
    towerSwitch->colliders = colliders;
    // The same position for six levels, so the final position check holds whichever level was set
    // last.
    towerSwitch->playerPositions = std::vector<Vector3>(6, {1, 0, 2});
    towerSwitch->player = &turret->transform();
    auto* image1 = scene.CreateGameObject("image1")->AddComponent<platform::Image>();
    auto* image2 = scene.CreateGameObject("image2")->AddComponent<platform::Image>();
    GameObject* lines1 = scene.CreateGameObject("lines1");
    GameObject* lines2 = scene.CreateGameObject("lines2");
    towerSwitch->towerImage1 = image1;
    towerSwitch->towerImage2 = image2;
    towerSwitch->towerLines1 = lines1;
    towerSwitch->towerLines2 = lines2;

    // Gives, for one tower level, which pictures and lines are on show and how opaque the first
    // picture is.
    struct Case {
        int32_t level;
        bool image1, image2, lines1, lines2;
        float alpha;
    };
    // The low, middle and top levels cover the changes: level 0 shows a faint first picture
    // without lines, level 2 makes it stronger and adds the first lines, and level 5 switches to
    // the second picture with both sets of lines.
    const Case cases[] = {
        {0, true, false, false, false, 0.3f}, {2, true, false, true, false, 0.7f}, {5, false, true, true, true, 0.7f}};
    for (const Case& c : cases) {
        towerSwitch->UpdateScene(c.level);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(models[i]->activeSelf(), i == c.level);
            EXPECT_EQ(colliders[i]->activeSelf(), i == c.level);
        }
        EXPECT_EQ(image1->gameObject()->activeSelf(), c.image1) << c.level;
        EXPECT_EQ(image2->gameObject()->activeSelf(), c.image2) << c.level;
        EXPECT_EQ(lines1->activeSelf(), c.lines1) << c.level;
        EXPECT_EQ(lines2->activeSelf(), c.lines2) << c.level;
        // The opacity is compared just where the first picture is on show.
        if (c.image1) {
            EXPECT_FLOAT_EQ(image1->color.a, c.alpha) << c.level;
        }
    }
    EXPECT_EQ(turret->transform().position(), Vector3(1, 0, 2));

    // The loop ended at level 5 with model 1 switched off. It is on at the end, so the debug flag
    // let it be switched on, and the call for level 3 did not hide it again.
    towerSwitch->unlockAllDebug = true;
    towerSwitch->UpdateScene(1);
    towerSwitch->UpdateScene(3);
    EXPECT_TRUE(models[1]->activeSelf());  // everything unlocked: the scene no longer follows the level
}

TEST_F(TowerTest, ShotsThatShakeTheCameraShakeItStrongly) {
    StartBattle();
    GameObject* shot = towerProjectiles->GetInstanceFromPool();
    // Set on this one shot before it is activated, so the shake comes from it and from no other
    // setting.
    shot->GetComponent<MainProjectile>()->shakeCamera = true;
    Enemy* enemy = Spawn({0, 0, 1.5f}, 1e6);
    enemy->moveSpeed = enemy->MoveSpeed = 0;
    shot->transform().SetPosition({0, 0, 0});
    shot->transform().SetRotation(platform::Quaternion::identity());
    shot->SetActive(true);
    // The enemy is so close that the shot reaches it in its first frame.
    scene.RunFrames(1);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_FLOAT_EQ(shake->remaining(), shake->duration);  // the camera moves from the next frame
    scene.RunFrames(1);
    // Being above lightMagnitude tells the strong shake from the light one.
    EXPECT_GT(shake->GetComponent<platform::Camera>()->shake.magnitude(), shake->lightMagnitude);
    scene.Tick(0.3f);
    // After the shake the offset is exactly zero, so the camera is not left slightly out of place.
    EXPECT_EQ(shake->GetComponent<platform::Camera>()->shake, Vector3::zero());
}

}  // namespace
