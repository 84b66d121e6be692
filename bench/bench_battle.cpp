#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/DamageNumberSpawner.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/EnemyCatalogue.h"
#include "combat/HealthManager.h"
#include "combat/MainProjectile.h"
#include "combat/MainProjectileManager.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "combat/PoolManager.h"
#include "combat/TowerSettings.h"
#include "combat/TowerSwitch.h"
#include "core/PlayerData.h"
#include "platform/BoxCollider.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

using namespace rw;
using platform::GameObject;
using platform::Vector3;

namespace {

const std::string kData = std::string(RW_SOURCE_DIR) + "/assets/data/";

// A full battle: the shipped enemy kinds and tower values, 40 enemies and a boss that never die, the
// tower and four companions firing, and 100 stray shots kept in the air.
class Battle {
public:
    Battle() {
        platform::Time::Reset();
        catalogue_ = *EnemyCatalogue::Load(kData + "enemies.json");
        settings_ = *TowerSettings::Load(kData + "tower.json");
        definitions_ = *UpgradesData::LoadAll(kData + "upgrades.json");
        scene_.CreateGameObject("Physics")->AddComponent<platform::PhysicsWorld>();
        auto* statsObject = scene_.CreateGameObject("Stats");
        statsObject->SetActive(false);
        auto* stats = statsObject->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions_);
        stats->playerData = &playerData_;
        statsObject->SetActive(true);
        auto* towerSwitch = scene_.CreateGameObject("TowerSwitch")->AddComponent<TowerSwitch>();
        towerSwitch->stoppingDistance = settings_.stoppingDistances[0];
        scene_.CreateGameObject("Enemies")->AddComponent<EnemiesManager>();
        auto* deathFx = scene_.CreateGameObject("DeathFX")->AddComponent<ObjectPooler>(
            Prefab{"DeathFX", [](platform::Scene& s) { return s.CreateGameObject("DeathFX"); }});
        scene_.CreateGameObject("PoolManager")->AddComponent<PoolManager>()->DeathFX = deathFx;
        auto* numberObject = scene_.CreateGameObject("Numbers");
        auto* numbers = numberObject->AddComponent<DamageNumberSpawner>();
        numbers->pool = numberObject->AddComponent<ObjectPooler>(
            DamageNumberSpawner::NumberPrefab("Number", settings_.numberColor, settings_.numberSize));
        shots_ = scene_.CreateGameObject("Shots")->AddComponent<ObjectPooler>(
            settings_.ProjectilePrefab("Shot", settings_.towerProjectile));
        arrows_ = scene_.CreateGameObject("Arrows")->AddComponent<ObjectPooler>(
            settings_.ProjectilePrefab("Arrow", settings_.enemyProjectile));
        BuildTurret({0, 0, 0}, false, numbers);
        for (int i = 0; i < 4; ++i) BuildTurret({i < 2 ? -3.0f : 3.0f, 0, i % 2 ? -3.0f : 3.0f}, true, numbers);
        EnemyWiring wiring{&playerData_, numbers, numbers, arrows_, nullptr, settings_.enemyLayer};
        for (const EnemyKind& kind : catalogue_.enemies) {
            pools_.push_back(
                scene_.CreateGameObject("Pool")->AddComponent<ObjectPooler>(EnemyCatalogue::MakePrefab(kind, wiring)));
        }
        bossPool_ = scene_.CreateGameObject("BossPool")
                        ->AddComponent<ObjectPooler>(EnemyCatalogue::MakePrefab(catalogue_.boss, wiring));
        scene_.RunFrames(1);
        tower_->currentHealth = 1e300;  // never falls
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) * 0.157f;
            Spawn(*pools_[static_cast<size_t>(i) % pools_.size()], {22 * std::sin(a), 0, 22 * std::cos(a)}, false);
        }
        Spawn(*bossPool_, {0, 0, -24}, true);
        auto* strays = scene_.CreateGameObject("Strays")->AddComponent<ObjectPooler>(
            settings_.ProjectilePrefab("Stray", settings_.towerProjectile));
        for (int i = 0; i < 100; ++i) {
            GameObject* shot = strays->GetInstanceFromPool();
            shot->GetComponent<MainProjectile>()->moveSpeed = 1;
            shot->SetActive(true);
            strays_.push_back(shot);
        }
        for (int i = 0; i < 600; ++i) Frame();  // warm: pools and lists at their size
    }

    void Frame() {
        for (size_t i = 0; i < strays_.size(); ++i) {
            GameObject* shot = strays_[i];
            if (shot->activeSelf()) continue;
            shot->transform().SetPosition({0, 6, 0});
            shot->transform().SetRotation(platform::Quaternion::Yaw(static_cast<float>(i) * 3.6f));
            shot->SetActive(true);
        }
        scene_.RunFrames(1);
    }

private:
    void BuildTurret(const Vector3& at, bool companion, DamageNumberSpawner* numbers) {
        GameObject* object = scene_.CreateGameObject(companion ? "Companion" : "Tower");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto* turret = object->AddComponent<PlayerTurret>();
        turret->isCompanion = companion;
        turret->companionCard = {50, 0.4f};
        auto* gun = object->AddComponent<MainProjectileManager>();
        gun->projectilePool = shots_;
        gun->playerData = &playerData_;
        if (!companion) {
            object->tag = "Player";
            object->layer = settings_.playerLayer;
            auto* body = object->AddComponent<platform::BoxCollider>();
            body->size = {4, 10, 4};
            body->center = {0, 5, 0};
            tower_ = object->AddComponent<HealthManager>();
            tower_->playerData = &playerData_;
            tower_->damageNumber = numbers;
            turret->healthManager = tower_;
        }
        object->SetActive(true);
    }

    void Spawn(ObjectPooler& pool, const Vector3& at, bool boss) {
        GameObject* object = pool.GetInstanceFromPool();
        auto* enemy = object->GetComponent<Enemy>();
        enemy->SetIsBoss(boss);
        object->transform().SetPosition(at);
        enemy->ResetEnemy();
        EnemiesManager::Instance->AddEnemy(object);
        enemy->SetBaseAttributes(1e300, 1);
        object->SetActive(true);
    }

    PlayerData playerData_;
    std::vector<UpgradesData> definitions_;
    EnemyCatalogue catalogue_;
    TowerSettings settings_;
    platform::Scene scene_;
    HealthManager* tower_ = nullptr;
    ObjectPooler* shots_ = nullptr;
    ObjectPooler* arrows_ = nullptr;
    ObjectPooler* bossPool_ = nullptr;
    std::vector<ObjectPooler*> pools_;
    std::vector<GameObject*> strays_;
};

// One frame of 1/60 s at full load.
void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.Frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrame);

// Every combat stat and the attack-strength estimate from scratch, as after a purchase or card change.
void BM_UpdateAllStats(benchmark::State& state) {
    PlayerData playerData;
    std::vector<UpgradesData> definitions = *UpgradesData::LoadAll(kData + "upgrades.json");
    platform::Scene scene;
    auto* stats = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
    stats->SetDefinitions(definitions);
    stats->playerData = &playerData;
    for (auto _ : state) {
        stats->UpdateAllStats();
        benchmark::DoNotOptimize(playerData.globalATKstrenght);
    }
}
BENCHMARK(BM_UpdateAllStats);

}  // namespace

BENCHMARK_MAIN();
