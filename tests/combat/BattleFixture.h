/*
 * Sets up a small but working battle for tests, with real components wired by hand. SetUp builds
 * the stats, the audio, the pools, the tower and one enemy pool in that order, since later parts
 * take pointers to earlier ones. A test may then adjust values with SetStat, calls StartBattle to
 * run the first frame, adds enemies with Spawn and drives time through the scene. The static
 * Spawner::Instance is set and cleared here as well.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "combat/CameraShake.h"
#include "combat/DamageNumberSpawner.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "combat/EnemyCatalogue.h"
#include "combat/EnemyHealth.h"
#include "combat/HealthManager.h"
#include "combat/MainProjectileManager.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "combat/PoolManager.h"
#include "combat/Spawner.h"
#include "combat/TowerSettings.h"
#include "combat/TowerSwitch.h"
#include "core/PlayerData.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"
#include "platform/Time.h"
#include "settings/AudioManager.h"
#include "settings/AudioSource.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::testing {

// A battle field with the tower at the origin and nothing else running: the stats, the tower with its
// firing and health, a pool of one enemy kind and the shared death effects. The spawner exists only as
// the record of the running mode; its routines never run here.
class BattleTest : public ::testing::Test {
protected:
    using Type = UpgradesData::UpgradeType;

    void SetUp() override {
        // The clock and the global random source outlive a single test, so both are put into a
        // known state first.
        platform::Time::Reset();
        platform::Random::Global().Seed(7);
        settings = *TowerSettings::Load(std::string(RW_SOURCE_DIR) + "/assets/data/tower.json");
        BuildStats();
        towerSwitch = scene.CreateGameObject("TowerSwitch")->AddComponent<TowerSwitch>();
        towerSwitch->stoppingDistance = 2;
        scene.CreateGameObject("Enemies")->AddComponent<EnemiesManager>();
        BuildAudio();
        BuildPools();
        BuildTower();
        // Needs BuildPools to have run, as the wiring takes the number spawners and the enemy
        // projectile pool from the fixture.
        BuildEnemyPool(MeleeKind());
        auto* spawnerObject = scene.CreateGameObject("Spawner");
        spawnerObject->SetActive(false);  // its routines never run here
        spawner = spawnerObject->AddComponent<Spawner>();
        // The object stays inactive, so the fixture sets the instance itself.
        Spawner::Instance = spawner;
        auto* camera = scene.CreateGameObject("Camera");
        camera->AddComponent<platform::Camera>();
        shake = camera->AddComponent<CameraShake>();
    }

    // The spawner belongs to this test's scene, so the static pointer must not outlive it.
    void TearDown() override { Spawner::Instance = nullptr; }

    // Returns a fresh kind, so a test can change a few fields and hand it to BuildEnemyPool. The
    // attack radius of 1 exceeds the stopping distance of 0.5, which lets the enemy reach its
    // target from where it halts.
    static EnemyKind MeleeKind() {
        EnemyKind kind;
        kind.name = "melee";
        kind.moveSpeed = 3;
        kind.stoppingDistance = 0.5f;
        kind.attackRadius = 1;
        kind.attackDelay = 1;
        kind.attackAnimationDelay = 0.5f;
        kind.colliderRadius = 0.8f;
        kind.aimHeight = 0;
        kind.skins = {{}, {}, {}};
        return kind;
    }

    // Indexing by the enum value works because BuildStats adds the definitions in enum order.
    UpgradesData& Def(Type type) { return definitions[static_cast<size_t>(type)]; }
    // Recomputes the stats right after the edit, so no frame has to run in between.
    void SetStat(Type type, float value) {
        Def(type).startValue = value;
        stats->UpdateAllStats();
    }

    // The first frame runs every Start; a mode begins at full health.
    void StartBattle() {
        scene.RunFrames(1);
        tower->SetFullHealth();
    }

    // Takes an enemy from the pool as the spawner does.
    Enemy* Spawn(const platform::Vector3& at, double health, double damage = 1, bool boss = false) {
        platform::GameObject* object = enemyPool->GetInstanceFromPool();
        auto* enemy = object->GetComponent<Enemy>();
        // The boss flag, place, list entry and health are set before activation, so the enemy's
        // first active frame sees them all. ResetEnemy precedes SetBaseAttributes so that it
        // cannot undo the given health and damage.
        enemy->SetIsBoss(boss);
        object->transform().SetPosition(at);
        enemy->ResetEnemy();
        EnemiesManager::Instance->AddEnemy(object);
        enemy->SetBaseAttributes(health, damage);
        object->SetActive(true);
        return enemy;
    }

    // A second call points enemyPool at a pool of the new kind; the earlier pool stays in the
    // scene.
    void BuildEnemyPool(const EnemyKind& kind) {
        EnemyWiring wiring;
        wiring.playerData = &playerData;
        wiring.damageNumber = numbers;
        wiring.criticalDamageNumber = criticalNumbers;
        wiring.projectilePool = enemyProjectiles;
        wiring.layer = settings.enemyLayer;
        enemyPool =
            scene.CreateGameObject("EnemyPool")->AddComponent<ObjectPooler>(EnemyCatalogue::MakePrefab(kind, wiring));
    }

    std::vector<UpgradesData> definitions;
    PlayerData playerData;
    platform::RecordingAudio audio;
    // Declared after the player data and the audio, so it is destroyed before them: its components
    // hold pointers to those members.
    platform::Scene scene;
    TowerSettings settings;
    UpgradesAllDataSingleton* stats = nullptr;
    TowerSwitch* towerSwitch = nullptr;
    Spawner* spawner = nullptr;
    CameraShake* shake = nullptr;
    AudioManager* audioManager = nullptr;
    ObjectPooler* enemyPool = nullptr;
    ObjectPooler* towerProjectiles = nullptr;
    ObjectPooler* enemyProjectiles = nullptr;
    ObjectPooler* deathEffects = nullptr;
    DamageNumberSpawner* numbers = nullptr;
    DamageNumberSpawner* criticalNumbers = nullptr;
    PlayerTurret* turret = nullptr;
    HealthManager* tower = nullptr;
    MainProjectileManager* firing = nullptr;

private:
    // Attack 10, one shot a second, no critical hits, range 30 plus the tower's width, health 100.
    void BuildStats() {
        // One definition per type in enum order, as Def relies on; the types not named below keep
        // their defaults with a base value of 0.
        for (int32_t t = 0; t < UpgradesData::kUpgradeTypeCount; ++t) {
            UpgradesData data;
            data.upgradeType = static_cast<Type>(t);
            data.baseValue = 0;
            definitions.push_back(data);
        }
        Def(Type::Attack).startValue = 10;
        Def(Type::CriticalFactor).startValue = 2;
        Def(Type::AttackRange).startValue = 30;
        Def(Type::Health).startValue = 100;
        auto* object = scene.CreateGameObject("Stats");
        // Inactive while it is wired, so the component does not wake without its definitions and
        // player data. BuildAudio and BuildTower do the same.
        object->SetActive(false);
        stats = object->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions);
        stats->playerData = &playerData;
        object->SetActive(true);
        stats->UpdateAllStats();
    }

    void BuildAudio() {
        auto* object = scene.CreateGameObject("Audio");
        object->SetActive(false);
        audioManager = object->AddComponent<AudioManager>();
        audioManager->playerData = &playerData;
        int32_t channel = 0;
        // The two sources share one recorder and are told apart by their channels, 0 and 1.
        for (AudioSource** source : {&audioManager->SFXAudioSource, &audioManager->SFXRepeatingAudioSource}) {
            *source = scene.CreateGameObject("Source", object)->AddComponent<AudioSource>();
            (*source)->audio = &audio;
            (*source)->channel = channel++;
        }
        // Fills the library with one entry per sound in enum order, each clip requested under the
        // sound's own name.
        for (size_t i = 0; i < AudioManager::kSFXSoundCount; ++i) {
            const auto sound = static_cast<AudioManager::SFXSound>(i);
            audioManager->SFXlibrary.push_back({sound, audio.Clip(AudioManager::SFXSoundName(sound))});
        }
        object->SetActive(true);
    }

    void BuildPools() {
        auto* numberObject = scene.CreateGameObject("Numbers");
        auto* numberPool =
            numberObject->AddComponent<ObjectPooler>(DamageNumberSpawner::NumberPrefab("Number", {1, 1, 1}, 1));
        numbers = numberObject->AddComponent<DamageNumberSpawner>();
        numbers->pool = numberPool;
        auto* critObject = scene.CreateGameObject("CritNumbers");
        auto* critPool =
            critObject->AddComponent<ObjectPooler>(DamageNumberSpawner::NumberPrefab("Crit", {1, 1, 0}, 1.5f));
        criticalNumbers = critObject->AddComponent<DamageNumberSpawner>();
        criticalNumbers->pool = critPool;

        towerProjectiles =
            scene.CreateGameObject("TowerShots")
                ->AddComponent<ObjectPooler>(settings.ProjectilePrefab("Shot", settings.towerProjectile));
        enemyProjectiles =
            scene.CreateGameObject("EnemyShots")
                ->AddComponent<ObjectPooler>(settings.ProjectilePrefab("Arrow", settings.enemyProjectile));
        auto* poolManager = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        deathEffects = scene.CreateGameObject("DeathFX")->AddComponent<ObjectPooler>(
            Prefab{"DeathFX", [](platform::Scene& s) { return s.CreateGameObject("DeathFX"); }});
        poolManager->DeathFX = deathEffects;
    }

    void BuildTower() {
        auto* object = scene.CreateGameObject("Tower");
        object->SetActive(false);
        object->tag = "Player";
        object->layer = settings.playerLayer;
        // Tall enough for the enemies' shots, which aim above the tower's base.
        auto* body = object->AddComponent<platform::BoxCollider>();
        // The box spans y 0 to 10 around its centre at 5, and x and z from -2 to 2. Its width of 4
        // is what the attack range below adds to 30.
        body->SetSize({4, 10, 4});
        body->SetCenter({0, 5, 0});
        turret = object->AddComponent<PlayerTurret>();
        turret->attackRange = 34;  // the range stat: 30 plus the tower's width
        tower = object->AddComponent<HealthManager>();
        tower->playerData = &playerData;
        turret->healthManager = tower;
        firing = object->AddComponent<MainProjectileManager>();
        firing->projectilePool = towerProjectiles;
        firing->playerData = &playerData;
        object->SetActive(true);
    }
};

}  // namespace rw::testing
