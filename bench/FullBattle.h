// The battle scene at full load, shared by the frame benchmarks (headless and windowed).
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardEquipHelper.h"
#include "cards/DatabaseController.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/HealthManager.h"
#include "combat/MainProjectile.h"
#include "combat/MainProjectileManager.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "combat/SpawnedEnemy.h"
#include "combat/Spawner.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "scenes/BattleAssets.h"
#include "scenes/BattleScene.h"
#include "scenes/BattleWorld.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::bench {
using platform::GameObject;
using platform::Vector3;

constexpr int kEnemies = 40;
constexpr int kCompanions = 4;
constexpr int kProjectiles = 100;
constexpr float kEnemyDistance = 14.5f;  // inside the tower's reach, out of the melee kinds' reach
constexpr double kUnbreakable = 1e13;

// A battle that begins a new game and leaves the player's files alone.
struct Files {
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;

    BattleSceneOptions Options() {
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        return options;
    }
};

// The battle scene with 40 enemies and a boss standing in reach, the tower and four companions firing every
// frame, and slow stray shots that keep at least 100 projectiles in the air. With `equipCards`, every skill
// slot holds a skill (bombs, mines and homing shots) used whenever it is ready with no cooldown, and the four
// companions are the equipped companion cards instead of bare turrets.
class FullBattle {
public:
    explicit FullBattle(bool equipCards = false) {
        platform::Log::SetQuiet(true);
        platform::Random::Global().Seed(3);
        BuildBattleScene(scene_, files_.Options());
        scene_.RunFrames(1);  // every Start; the spawner begins its first wave
        Spawner::Instance->StopModes();
        MakeTowerTireless();
        if (equipCards) {
            EquipEverySlot();
        } else {
            for (int i = 0; i < kCompanions; ++i) AddCompanion(i);
        }
        PlaceEnemies();
        MakeStrays();
    }

    void Frame() {
        KeepStraysFlying();
        scene_.Step(platform::Time::fixedStep);
    }

    const platform::Scene& scene() const { return scene_; }

    int Flying() const {
        int flying = 0;
        for (const ObjectPooler* pool : {shots_, strayPool_}) {
            for (const GameObject* shot : pool->Instances()) flying += shot->activeSelf() ? 1 : 0;
        }
        return flying;
    }

private:
    void MakeTowerTireless() {
        PlayerTurret::Instance->healthManager->godMode = true;
        auto* stats = UpgradesAllDataSingleton::Instance;
        stats->attackSpeed->startValue = 100;  // a shot every frame
        stats->criticalChance->startValue = 30;
        stats->UpdateAllStats();
    }

    void EquipEverySlot() {
        shots_ = PlayerTurret::Instance->GetComponent<MainProjectileManager>()->projectilePool;
        const int32_t skills[] = {2, 3, 7, 8, 10};  // bombs, mines, homing shots, bombs, homing shots
        const int32_t companions[] = {3, 7, 12, 17};
        for (int i = 0; i < 5; ++i) Equip(CardCategoryEnum::Skill, skills[i], i);
        for (int i = 0; i < kCompanions; ++i) Equip(CardCategoryEnum::Companion, companions[i], i);
        PlayerData& player = scene_.FindObjectOfType<BattleAssets>()->playerData;
        player.autoSkill = true;
        player.skipSkillCooldown = true;
    }

    static void Equip(CardCategoryEnum category, int32_t id, int slot) {
        DatabaseController::FindCard(category, id)->Data->IsUnlocked = true;
        CardEquipHelper::EquipCard(category, id, std::to_string(slot + 1));
    }

    void AddCompanion(int index) {
        shots_ = PlayerTurret::Instance->GetComponent<MainProjectileManager>()->projectilePool;
        GameObject* object = scene_.CreateGameObject("Companion");
        object->SetActive(false);
        const float angle = static_cast<float>(index) * 1.57f + 0.78f;
        object->transform().SetPosition({3.5f * std::sin(angle), 0, 3.5f * std::cos(angle)});
        auto* companion = object->AddComponent<PlayerTurret>();
        companion->isCompanion = true;
        companion->companionCard = {50, 0.001f};
        auto* gun = object->AddComponent<MainProjectileManager>();
        gun->projectilePool = shots_;
        gun->playerData = PlayerTurret::Instance->GetComponent<MainProjectileManager>()->playerData;
        object->SetActive(true);
    }

    // As the spawner places them, then held in place.
    void PlaceEnemy(ObjectPooler* pool, const Vector3& at, bool boss) {
        GameObject* object = pool->GetInstanceFromPool();
        auto* enemy = object->GetComponent<Enemy>();
        enemy->SetIsBoss(boss);
        object->transform().SetPosition(at);
        enemy->ResetEnemy();
        EnemiesManager::Instance->AddEnemy(object);
        enemy->SetBaseAttributes(kUnbreakable, 1);
        object->SetActive(true);
        enemy->StopMovement();
    }

    void PlaceEnemies() {
        const Spawner& spawner = *Spawner::Instance;
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = static_cast<float>(i) * 6.2832f / kEnemies;
            ObjectPooler* pool =
                spawner.enemySpawnData.enemyTypes[static_cast<size_t>(i) % spawner.enemySpawnData.enemyTypes.size()];
            PlaceEnemy(pool, {kEnemyDistance * std::sin(angle), 0, kEnemyDistance * std::cos(angle)}, false);
        }
        PlaceEnemy(spawner.bossPooler, {0, 0, kEnemyDistance}, true);
    }

    void MakeStrays() {
        const TowerSettings& tower = scene_.FindObjectOfType<BattleAssets>()->tower;
        strayPool_ = scene_.CreateGameObject("Strays")->AddComponent<ObjectPooler>(
            BattleWorld::DressProjectile(tower.ProjectilePrefab("Stray", tower.towerProjectile), {}, {}, nullptr));
        for (int i = 0; i < kProjectiles; ++i) {
            GameObject* shot = strayPool_->GetInstanceFromPool();
            shot->GetComponent<MainProjectile>()->moveSpeed = 1;
            shot->SetActive(true);  // so that the next request makes a new one
            strays_.push_back(shot);
        }
        for (GameObject* shot : strays_) shot->SetActive(false);
    }

    // Tops the turrets' own shots up to 100 with strays above the enemies' heads, which fly their whole life.
    void KeepStraysFlying() {
        int missing = kProjectiles - Flying();
        for (size_t i = 0; i < strays_.size() && missing > 0; ++i) {
            if (strays_[i]->activeSelf()) continue;
            --missing;
            strays_[i]->transform().SetPosition({0, 6, 0});
            strays_[i]->transform().SetRotation(platform::Quaternion::Yaw(3.6f * static_cast<float>(i)));
            strays_[i]->SetActive(true);
        }
    }

    Files files_;
    platform::Scene scene_;
    ObjectPooler* shots_ = nullptr;  // the tower's, which the companions share
    ObjectPooler* strayPool_ = nullptr;
    std::vector<GameObject*> strays_;
};

}  // namespace rw::bench
