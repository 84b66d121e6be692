/*
 * Drives the tower's skills and companions through a simulated battle. A test fills in card stats,
 * and Equip raises the stats event that makes the skill and companion objects read them; scene
 * ticks then carry cooldowns, volleys, fuses and shots forward. Skill managers take bombs or shots
 * from their pools, and the outcome is read as health an enemy has lost. Some tests skip the cards
 * and set up one pooled bomb by hand. The tick lengths depend on the durations chosen in SetUp, so
 * a change there shifts many expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "combat/Bomb.h"
#include "combat/BombManager.h"
#include "combat/CirclePositionFunction.h"
#include "combat/CompanionObjects.h"
#include "combat/MainProjectile.h"
#include "combat/SkillButton.h"
#include "combat/SkillSettings.h"
#include "combat/SkillUIReferences.h"
#include "combat/SkillsObjects.h"
#include "combat/ToggleAutoSkill.h"
#include "core/GameEvents.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

using namespace rw;
using platform::GameObject;
using platform::UIFactory;
using platform::Vector3;
using rw::testing::BattleTest;

namespace {

// The equipped cards as the card system would report them.
class FixtureCards final : public CardBonusSource {
public:
    std::vector<SkillCardStats> skills;
    std::vector<CompanionCardStats> companions;

    // The weapon, armour and owned sums stay zero; the tests here vary only the equipped skills
    // and companions.
    double FirstWeaponATK() const override { return 0; }
    double FirstArmorHP() const override { return 0; }
    double GetOwnedATK() const override { return 0; }
    double GetOwnedHP() const override { return 0; }
    double GetOwnedCompanionsATK() const override { return 0; }
    int32_t EquippedSkillCount() const override { return static_cast<int32_t>(skills.size()); }
    // The index isn't checked, so it has to lie between 0 and EquippedSkillCount() - 1. The
    // companion lookup below has the same rule.
    SkillCardStats EquippedSkill(int32_t i) const override { return skills[static_cast<size_t>(i)]; }
    int32_t EquippedCompanionCount() const override { return static_cast<int32_t>(companions.size()); }
    CompanionCardStats EquippedCompanion(int32_t i) const override { return companions[static_cast<size_t>(i)]; }
};

// atk is a percentage of the tower's attack: 150 at an attack of 10 makes hits of 15. The fields
// not set here keep their defaults, and a test turns the card into a mine or a homing shot by
// setting a flag afterwards.
SkillCardStats BombCard(int32_t id, double atk, int32_t amount, float cooldown, float aoe) {
    SkillCardStats card;
    card.Id = id;
    card.ATK = atk;
    card.Amount = amount;
    card.Cooldown = cooldown;
    card.AoE = aoe;
    return card;
}

// Counts the instances in use. The list also holds the free ones, which are inactive, so its size
// alone says nothing about what is in the field.
int Active(const ObjectPooler* pool) {
    int n = 0;
    for (const GameObject* object : pool->Instances()) n += object->activeSelf();
    return n;
}

// The battle field with the tower's own gun silenced, so that every point of damage comes from a skill or a
// companion: two skill slots with their controls, and three companion turrets at slot points "1" to "3".
class SkillTest : public BattleTest {
protected:
    static constexpr int32_t kSlots = 2;

    void SetUp() override {
        BattleTest::SetUp();
        firing->SetEnabled(false);
        // Filled in before BuildSkills, which hands out the address of settings_. The arc must
        // exist by then as well, because its pointer is copied into each manager.
        settings_.activeDuration = 3;
        settings_.activeDurationAdd = 1;
        // A volley of three drops at about 0, 0.1 and 0.2 s, so its last fuse has burnt at about
        // 0.7 s.
        settings_.bomb = {.delayBetweenSpawns = 0.1f, .delay = 0.5f};
        settings_.mine = {.delayBetweenSpawns = 0.1f, .delay = 0.2f};
        settings_.projectile = {.delayBetweenSpawns = 0.1f, .delay = 0, .yOffset = 0, .spawnRadius = 3};
        arc_ = scene.CreateGameObject("Arc")->AddComponent<CirclePositionFunction>();
        BuildSkills();
        BuildCompanions();
    }

    // The slots' controls go with this fixture, before the scene: the skills let go of them first.
    void TearDown() override {
        skills->gameObject()->SetActive(false);
        BattleTest::TearDown();
    }

    void BuildSkills() {
        GameObject* canvas = UIFactory::CreateCanvas(scene, "UI")->gameObject();
        GameObject* object = scene.CreateGameObject("SkillsObjects");
        // Stays inactive while its fields are filled and is activated at the end of the method, so
        // that its components start with cards, settings and slots in place.
        object->SetActive(false);
        skills = object->AddComponent<SkillsObjects>();
        skills->cards = &cards;
        skills->settings = &settings_;
        skills->playerData = &playerData;
        for (int32_t i = 0; i < kSlots; ++i) {
            // Each record is allocated on its own, so the raw pointers kept in slotReferences stay
            // valid when refs_ grows and moves its elements.
            auto& ui = refs_.emplace_back(std::make_unique<SkillUIReferences>());
            ui->button = UIFactory::CreateButton(canvas, "SkillButton" + std::to_string(i), "");
            ui->cooldownImage = UIFactory::CreatePanel(canvas, "Cooldown" + std::to_string(i));
            ui->cooldownText = UIFactory::CreateLabel(canvas, "Seconds" + std::to_string(i), "");
            ui->waitingForEnemiesIndication = scene.CreateGameObject("Waiting" + std::to_string(i));
            ui->enabledFX = scene.CreateGameObject("Ready" + std::to_string(i));
            skills->slotReferences.push_back(ui.get());

            GameObject* skill = scene.CreateGameObject("Skill", object);
            // Inactive on its own account, so activating the parent doesn't start it; it becomes
            // active when a card is equipped for it.
            skill->SetActive(false);
            auto* manager = skill->AddComponent<BombManager>();
            auto* button = skill->AddComponent<SkillButton>();
            // Button and manager point at each other, so both have to exist before either link is
            // set.
            button->bombManager = manager;
            button->playerData = &playerData;
            manager->skillButton = button;
            manager->spawnArc = arc_;
            manager->enemyMask = platform::Physics::LayerBit(settings.enemyLayer);
            // Copied into a local so that the prefab's function captures the number by value. The
            // pool calls that function later, when this loop pass is long over.
            const int32_t layer = settings.projectileLayer;
            manager->bombPooler = scene.CreateGameObject("Bombs")->AddComponent<ObjectPooler>(
                Prefab{"Bomb", [layer](platform::Scene& s) {
                           GameObject* bomb = s.CreateGameObject("Bomb");
                           // Made inactive before Bomb is added, so a new bomb lies still until
                           // its values and position are set and it is activated.
                           bomb->SetActive(false);
                           bomb->layer = layer;
                           auto* collider = bomb->AddComponent<platform::SphereCollider>();
                           collider->SetRadius(0.5f);
                           collider->isTrigger = true;
                           bomb->AddComponent<Bomb>();
                           return bomb;
                       }});
            // A copy, so that waiting for an enemy applies to the skills' shots alone; the
            // companions' pool is built from the unchanged tower settings.
            ProjectileSettings shot = settings.towerProjectile;
            shot.waitForEnemy = true;
            manager->projectilePooler = scene.CreateGameObject("SkillShots")
                                            ->AddComponent<ObjectPooler>(settings.ProjectilePrefab("Shot", shot));
            skills->Skills.push_back({skill, button, manager, 0});
        }
        object->SetActive(true);
    }

    void BuildCompanions() {
        GameObject* object = scene.CreateGameObject("CompanionObjects");
        // Inactive until the slot points and companions are listed, for the same reason as the
        // skills' parent.
        object->SetActive(false);
        companions = object->AddComponent<CompanionObjects>();
        companions->cards = &cards;
        companionShots = scene.CreateGameObject("CompanionShots")
                             ->AddComponent<ObjectPooler>(settings.ProjectilePrefab("Shot", settings.towerProjectile));
        // Counts from 1 because the point's name is the slot id that a card refers to: "2" stands
        // at (6, 0, -3).
        for (int32_t i = 1; i <= 3; ++i) {
            GameObject* point = scene.CreateGameObject(std::to_string(i));
            point->transform().SetPosition({static_cast<float>(i) * 3, 0, -3});
            companions->SlotPositions.push_back(&point->transform());
            GameObject* companion = scene.CreateGameObject("Companion", object);
            companion->SetActive(false);
            auto* turret = companion->AddComponent<PlayerTurret>();
            turret->isCompanion = true;
            auto* gun = companion->AddComponent<MainProjectileManager>();
            // The three guns draw from one pool, so its instances can't be told apart by
            // companion.
            gun->projectilePool = companionShots;
            gun->playerData = &playerData;
            companions->Companions.push_back({companion, turret, 0});
        }
        object->SetActive(true);
    }

    // Equips the cards and lets the skill objects pick them up.
    void Equip(std::vector<SkillCardStats> skillCards, std::vector<CompanionCardStats> companionCards = {}) {
        // Both lists are replaced before the event is raised, so listeners see a matching set.
        // Leaving out the second argument unequips all companions.
        cards.skills = std::move(skillCards);
        cards.companions = std::move(companionCards);
        GameEvents::UpdateStats();
    }

    // The index isn't checked and has to be below kSlots. It names a skill object, which isn't
    // always the slot whose controls it uses: after an unequip the two can differ.
    SkillsObjects::Skill& Skill(int32_t i) { return skills->Skills[static_cast<size_t>(i)]; }
    SkillUIReferences& Ui(int32_t i) { return *refs_[static_cast<size_t>(i)]; }

    // A standing enemy: the skills' hits are the only damage it takes.
    Enemy* Standing(const Vector3& at, double health = 1000) {
        // Movement and attack are both switched off, so the enemy keeps the distances a test has
        // worked out and does no damage to the tower.
        Enemy* enemy = Spawn(at, health);
        enemy->StopMovement();
        enemy->GetComponent<EnemyAttack>()->attackPlayer = false;
        return enemy;
    }

    // The default start matches the default health of Standing; an enemy spawned with other health
    // needs that number passed here too.
    static double Lost(const Enemy* enemy, double start = 1000) { return start - enemy->enemyHealth->CurrentHealth; }

    FixtureCards cards;
    SkillsObjects* skills = nullptr;
    CompanionObjects* companions = nullptr;
    ObjectPooler* companionShots = nullptr;

private:
    // The skills hold the address of this object, so they have to be shut down in TearDown before
    // it is destroyed.
    SkillSettings settings_;
    CirclePositionFunction* arc_ = nullptr;
    std::vector<std::unique_ptr<SkillUIReferences>> refs_;
};

TEST(SkillCooldown, CardCooldownShortenedByTheStatAtATenthOfASecondHalvesToEven) {
    struct Case {
        float card;
        double stat;
        float expected;
    };
    // 12.34 less 10 % is 11.106, which becomes 11.1. 11.25 and 11.75 are exact in binary, so ten
    // times each is a true tie. Only the first tells the rounding rules apart: rounding half up
    // would give 11.3, while the second gives 11.8 either way.
    for (const Case& c : std::vector<Case>{{12.34f, 10, 11.1f},
                                           {11.25f, 0, 11.2f},  // 112.5 -> 112
                                           {11.75f, 0, 11.8f},  // 117.5 -> 118
                                           {15, 50, 7.5f},
                                           {15, 100, 0},
                                           {15, 150, 0}}) {  // more than all of it leaves none, not a negative one
        EXPECT_FLOAT_EQ(BombManager::Cooldown(c.card, c.stat), c.expected) << c.card << " at " << c.stat << " %";
    }
}

TEST_F(SkillTest, AnEquippedSkillCoolsDownWithTheStatThenDropsItsVolleyAndCoolsDownAgain) {
    SetStat(Type::SkillCooldown, 20);
    StartBattle();
    Equip({BombCard(7, 50, 3, 5, 2)});
    SkillButton& button = *Skill(0).button;
    ASSERT_TRUE(Skill(0).object->activeSelf());
    EXPECT_FLOAT_EQ(button.cooldownDuration, 4);  // 5 s less 20 %
    // Equipping doesn't make a skill ready: it begins with a full cooldown.
    EXPECT_TRUE(button.isOnCooldown);
    scene.Tick(1.5f);
    EXPECT_EQ(Ui(0).cooldownText->text, "2");  // 2.5 s left, shown whole
    button.UseSkill();                         // a tap while cooling down does nothing
    EXPECT_FALSE(button.isActive);
    // 4.1 s in total, just past the shortened cooldown of 4 s.
    scene.Tick(2.6f);
    EXPECT_FALSE(button.isOnCooldown);
    EXPECT_EQ(Ui(0).cooldownText->text, "");
    EXPECT_TRUE(Ui(0).enabledFX->activeSelf());

    // Raises the click of the slot's control instead of calling UseSkill, which also proves that
    // the control is wired to this skill.
    Ui(0).button->onClick.Raise();
    EXPECT_TRUE(button.isActive);
    EXPECT_EQ(Active(Skill(0).bombManager->bombPooler), 1);  // one at once, then one every 0.1 s
    scene.Tick(0.25f);
    EXPECT_EQ(Active(Skill(0).bombManager->bombPooler), 3);
    // The volley is done after its last drop; the skill stays active for activeDurationAdd more.
    scene.Tick(1.0f);
    EXPECT_TRUE(button.isActive);
    // 1.45 s after the tap. At 1.25 s the skill was still active, so its end falls between the two
    // checks.
    scene.Tick(0.2f);
    EXPECT_FALSE(button.isActive);
    EXPECT_TRUE(button.isOnCooldown);
    EXPECT_EQ(Active(Skill(0).bombManager->bombPooler), 0);  // every fuse has burnt
}

TEST_F(SkillTest, ABlastHitsTheFirstFourLivingEnemiesWhoseCollidersReachIntoItsRadius) {
    StartBattle();
    // MeleeKind's collider has radius 0.8, so at 3 + 0.7 it still reaches the blast of radius 3; at 3 + 0.9 not.
    std::vector<Enemy*> inside{Standing({10, 0, 0}), Standing({12, 0, 0}), Standing({10, 0, 2.5f}),
                               Standing({13.7f, 0, 0})};
    Enemy* beyond = Standing({13.9f, 0, 0});
    Enemy* dead = Standing({10, 0, -1}, 1000);
    // At a distance of 1 it lies well inside the blast. If it took one of the four places, one of
    // the living enemies would come away unhurt.
    dead->enemyHealth->CurrentHealth = 0;  // lies there, takes no hit and no place
    GameObject* object = Skill(0).bombManager->bombPooler->GetInstanceFromPool();
    auto* bomb = object->GetComponent<Bomb>();
    // All values are set before the bomb is activated, since activation is what starts its fuse.
    bomb->damage = 25;
    bomb->radius = 3;
    bomb->delay = 0;
    bomb->collisionMask = platform::Physics::LayerBit(settings.enemyLayer);
    object->transform().SetPosition({10, 0, 0});
    object->SetActive(true);
    scene.Tick(0.05f);
    EXPECT_FALSE(object->activeSelf());
    for (Enemy* enemy : inside) EXPECT_DOUBLE_EQ(Lost(enemy), 25) << enemy->transform().position().x;
    EXPECT_DOUBLE_EQ(Lost(beyond), 0);
    EXPECT_DOUBLE_EQ(dead->enemyHealth->CurrentHealth, 0);
    // The four hits of 25 add up to 100, so neither the dead enemy nor the one out of range
    // contributes.
    EXPECT_DOUBLE_EQ(playerData.coins, 100);  // skill hits pay like any other
}

TEST_F(SkillTest, ABlastOverSixEnemiesDamagesExactlyFour) {
    StartBattle();
    std::vector<Enemy*> enemies;
    // They stand from x = 8 to 9.5, at most 1 from the centre at 9 and far inside the radius of 5,
    // so only the limit on targets can spare two of them.
    for (int i = 0; i < 6; ++i) enemies.push_back(Standing({8 + 0.3f * static_cast<float>(i), 0, 0}));
    GameObject* object = Skill(0).bombManager->bombPooler->GetInstanceFromPool();
    auto* bomb = object->GetComponent<Bomb>();
    bomb->radius = 5;
    bomb->delay = 0;
    bomb->collisionMask = platform::Physics::LayerBit(settings.enemyLayer);
    object->transform().SetPosition({9, 0, 0});
    object->SetActive(true);
    scene.Tick(0.05f);
    int hit = 0;
    // Adds 1 for each enemy that lost health. Which four were hit is left open.
    for (Enemy* enemy : enemies) hit += Lost(enemy) > 0;
    EXPECT_EQ(hit, Bomb::kMaxTargets);
}

TEST_F(SkillTest, AContactBombArmsAfterItsDelayAndBlowsUpOnTheFirstEnemyItTouches) {
    scene.CreateGameObject("Physics")->AddComponent<platform::PhysicsWorld>();  // steps the contacts
    StartBattle();
    Enemy* enemy = Standing({10, 0, 0});
    GameObject* object = Skill(0).bombManager->bombPooler->GetInstanceFromPool();
    auto* bomb = object->GetComponent<Bomb>();
    bomb->useTrigger = true;
    bomb->triggerDelay = 0.3f;
    bomb->damage = 7;
    bomb->radius = 2;
    bomb->collisionMask = platform::Physics::LayerBit(settings.enemyLayer);
    // 0.5 from the enemy, with collider radii of 0.5 and 0.8: the two overlap from the first step.
    object->transform().SetPosition({10.5f, 0, 0});
    object->SetActive(true);
    scene.Tick(0.2f);  // lying on the enemy, but not armed yet
    EXPECT_TRUE(object->activeSelf());
    EXPECT_DOUBLE_EQ(Lost(enemy), 0);
    // 0.4 s in total, past the arming delay of 0.3 s. The enemy hasn't moved, so a contact that
    // began before arming has to count once the bomb is armed.
    scene.Tick(0.2f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_DOUBLE_EQ(Lost(enemy), 7);
}

TEST_F(SkillTest, SkillBombsHitForTheCardsShareOfTheAttackNeverCritically) {
    // At 100 % a hit that could be critical would be, so one plain hit is enough to prove that it
    // can't.
    SetStat(Type::CriticalChance, 100);
    StartBattle();
    SkillCardStats card = BombCard(3, 150, 1, 1, 4);
    card.targetsEnemy = true;  // drops on the tower's target when it is in reach
    Equip({card});
    Enemy* enemy = Standing({0, 0, 9});
    // Lets the card's cooldown of 1 s run out; a tap before that would do nothing.
    scene.Tick(1.1f);
    Skill(0).button->UseSkill();
    // Enough for the single drop and its fuse of 0.5 s.
    scene.Tick(0.7f);
    EXPECT_DOUBLE_EQ(Lost(enemy), 15);  // 150 % of attack 10, not doubled
}

TEST_F(SkillTest, AMineWaitsForAnEnemyAndTheSkillCoolsDownOnlyWhenEveryMineHasGoneOff) {
    StartBattle();
    SkillCardStats card = BombCard(4, 100, 2, 1, 2);
    card.isMine = true;
    Equip({card});
    scene.Tick(1.1f);
    SkillButton& button = *Skill(0).button;
    button.UseSkill();
    // Far longer than the 0.1 s between drops and the countdown of 0.2 s together, so mines that
    // went off without an enemy would be gone by now.
    scene.Tick(3);  // no enemy: the mines lie armed and the skill stays active
    ObjectPooler* mines = Skill(0).bombManager->bombPooler;
    ASSERT_EQ(Active(mines), 2);
    EXPECT_TRUE(button.isActive);
    std::vector<Enemy*> victims;
    for (const GameObject* mine : mines->Instances()) {
        // Puts one enemy 0.5 from each mine, well within its radius of 2. The pool's list isn't
        // changed by this, so the loop may go on over it.
        if (mine->activeSelf()) victims.push_back(Standing(mine->transform().position() + Vector3{0.5f, 0, 0}));
    }
    scene.Tick(0.1f);  // found by the next check, then the countdown of 0.2 s
    EXPECT_EQ(Active(mines), 2);
    scene.Tick(0.3f);
    EXPECT_EQ(Active(mines), 0);
    // One mine does 100 % of attack 10. The bound is a minimum because the mines may lie close
    // enough for one enemy to be caught by both.
    for (Enemy* enemy : victims) EXPECT_GE(Lost(enemy), 10);
    scene.Tick(1.1f);  // activeDurationAdd after the last mine
    EXPECT_TRUE(button.isOnCooldown);
}

TEST_F(SkillTest, HomingShotsWaitUntilAnEnemyIsNearThenFlyAtIt) {
    StartBattle();
    SkillCardStats card = BombCard(5, 200, 2, 1, 0);
    card.isProjectile = true;
    Equip({card});
    scene.Tick(1.1f);
    Skill(0).button->UseSkill();
    scene.Tick(1);
    // A card marked as a projectile draws from this pool, not from the one with the bombs.
    ObjectPooler* shots = Skill(0).bombManager->projectilePooler;
    ASSERT_EQ(Active(shots), 2);  // hovering: nothing to lock onto
    Enemy* enemy = Standing({0, 0, 12});
    // Time for both shots to notice the enemy and cover the distance of 12.
    scene.Tick(1.5f);
    EXPECT_EQ(Active(shots), 0);
    EXPECT_DOUBLE_EQ(Lost(enemy), 40);  // two shots of 200 % of attack 10
}

TEST_F(SkillTest, AHomingShotLocksOntoTheEnemyNearItWhateverOrderTheTurretsSortedTheListIn) {
    StartBattle();
    // A companion behind the tower sorts the shared list with the far enemy first.
    CompanionCardStats companion;
    companion.Id = 21;
    // With no attack and 100 s between shots the companion does no damage; it is here only for its
    // effect on the order of the list.
    companion.ATK = 0;
    companion.delayBtwAttacks = 100;
    companion.SlotId = "1";
    // Moved before Equip, because a companion takes its slot's position when it is equipped.
    companions->SlotPositions.front()->SetPosition({0, 0, -20});
    SkillCardStats card = BombCard(9, 200, 1, 1, 0);
    card.isProjectile = true;
    Equip({card}, {companion});
    // 3 from the companion but 17 from the tower. The other enemy is 33 from the companion and 13
    // from the tower, so the two places disagree about which is nearer.
    Enemy* far = Standing({0, 0, -17});
    Enemy* near = Standing({0, 0, 13});
    scene.Tick(1.1f);
    Skill(0).button->UseSkill();
    scene.Tick(1.5f);
    EXPECT_DOUBLE_EQ(Lost(near), 20);
    EXPECT_DOUBLE_EQ(Lost(far), 0);
}

TEST_F(SkillTest, AutoSkillWaitsForAnEnemyInReachAndThenFiresByItself) {
    playerData.autoSkill = true;
    StartBattle();
    Equip({BombCard(6, 100, 1, 1, 2)});
    // Twice the cooldown of 1 s, so the skill is ready and only the missing enemy holds it back.
    scene.Tick(2);
    SkillButton& button = *Skill(0).button;
    EXPECT_FALSE(button.isOnCooldown);
    EXPECT_FALSE(button.isActive);
    EXPECT_TRUE(button.IsWaitingForEnemies());
    EXPECT_TRUE(Ui(0).waitingForEnemiesIndication->activeSelf());
    Standing({0, 0, 30});  // beyond the reach of 17
    scene.Tick(1);
    EXPECT_FALSE(button.isActive);
    // At 10 it is inside the reach, and a tenth of a second is enough: the skill looks for enemies
    // by itself while it waits.
    Standing({0, 0, 10});
    scene.Tick(0.1f);
    EXPECT_TRUE(button.isActive);
    EXPECT_FALSE(Ui(0).waitingForEnemiesIndication->activeSelf());
}

TEST_F(SkillTest, SkippingCooldownsSwitchesAutoSkillOffAndReadiesSkillsAtOnce) {
    playerData.autoSkill = true;
    StartBattle();
    // The cooldown of 30 s makes sure that being ready after 0.05 s can only come from the skip.
    Equip({BombCard(6, 100, 1, 30, 2)});
    skills->SkipCooldown();
    EXPECT_TRUE(playerData.skipSkillCooldown);
    EXPECT_FALSE(playerData.autoSkill);
    scene.Tick(0.05f);
    EXPECT_FALSE(Skill(0).button->isOnCooldown);
    // The same call switches the skip off again.
    skills->SkipCooldown();
    EXPECT_FALSE(playerData.skipSkillCooldown);
}

TEST_F(SkillTest, ASkillThatStaysEquippedKeepsItsObjectWhenAnotherIsUnequipped) {
    StartBattle();
    Equip({BombCard(1, 100, 1, 10, 2), BombCard(2, 100, 1, 10, 2)});
    scene.Tick(4);
    SkillButton* second = Skill(1).button;
    // Card 2 is now first in the list, yet it has to stay with the object it already uses, so it
    // is looked up by card id below and not by position.
    Equip({BombCard(2, 100, 1, 10, 2)});
    EXPECT_FALSE(Skill(0).object->activeSelf());
    EXPECT_EQ(skills->SkillOfCard(2)->button, second);
    // The timer counts time passed, 4 of the 10 s. A cooldown started anew by the second Equip
    // would stand near 0.
    EXPECT_NEAR(second->cooldownTimer, 4, 0.05f);  // its cooldown runs on
    EXPECT_EQ(second->referenceHolder, &Ui(0));    // moved up to the first slot's controls
    skills->RestartSkills();                       // a new mode: ready at once
    EXPECT_FALSE(second->isOnCooldown);
}

TEST_F(SkillTest, AVolleyOfFiveUsesFiveOfSevenShuffledAnglesInsideTheArc) {
    StartBattle();
    Equip({BombCard(8, 100, 5, 1, 2)});
    BombManager& manager = *Skill(0).bombManager;
    // Called directly, so neither the cooldown nor the button plays a part; the angles are read
    // before a tick.
    manager.SpawnBombs();
    ASSERT_EQ(manager.angles.size(), 5u);
    // The limits come to -55 and 55, so even an angle at the edge stays inside an arc from -60 to
    // 60.
    for (float a : manager.angles) {
        EXPECT_GE(a, -60 + 15 - 10);
        EXPECT_LE(a, 60 - 15 + 10);
    }
}

TEST_F(SkillTest, CompanionsStandAtTheirSlotAndShootTheirShareAtTheirOwnCadence) {
    StartBattle();
    CompanionCardStats card;
    card.Id = 11;
    card.ATK = 40;
    card.delayBtwAttacks = 0.5f;
    card.SlotId = "2";
    CompanionCardStats lost = card;
    lost.Id = 12;
    lost.SlotId = "no such slot";
    Equip({}, {card, lost});
    CompanionObjects::Companion& first = *companions->CompanionOfCard(11);
    EXPECT_EQ(first.object->transform().position(), Vector3(6, 0, -3));
    // A card whose slot id matches no point still gets its companion, which is left at the origin.
    EXPECT_EQ(companions->CompanionOfCard(12)->object->transform().position(), Vector3());  // stays put
    // Unequips the second companion, so the damage counted below comes from one gun.
    Equip({}, {card});
    EXPECT_EQ(companions->CompanionOfCard(12), nullptr);
    Enemy* enemy = Standing({6, 0, 8});
    scene.Tick(1.9f);
    // A shot at once and every 0.5 s, each 40 % of attack 10 and none critical.
    EXPECT_DOUBLE_EQ(Lost(enemy), 16);
    // By 1.9 s four shots of 4 had landed, making 16. Half a second more brings exactly one, which
    // shows the cadence as well as the damage.
    scene.Tick(0.5f);
    EXPECT_DOUBLE_EQ(Lost(enemy), 20);
}

TEST_F(SkillTest, TheAutoSkillSwitchFlipsTheFlagAndShowsIt) {
    GameObject* on = scene.CreateGameObject("On");
    GameObject* off = scene.CreateGameObject("Off");
    auto* toggle = scene.CreateGameObject("Auto")->AddComponent<ToggleAutoSkill>();
    toggle->activeVisuals = on;
    toggle->inactiveVisuals = off;
    toggle->playerData = &playerData;
    // Begins once the visuals and player data are linked; the flag is still off, so the "on"
    // visual has to be hidden.
    StartBattle();
    EXPECT_FALSE(on->activeSelf());
    // No tick follows: the visuals have to change within the call itself.
    toggle->ToggleAutoSkillValue();
    EXPECT_TRUE(playerData.autoSkill);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
