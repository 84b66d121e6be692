#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "combat/ObjectPooler.h"
#include "platform/Color.h"
#include "settings/AudioManager.h"

namespace rw {

class DamageNumberSpawner;
class PlayerData;

// One look of an enemy kind; the kind shows look T mod n at chapter total T.
struct EnemyLook {
    platform::Color color;
    std::string shape;  // "Circle", "Triangle", "Square", "Diamond", "Pentagon" or "Hexagon"
    float size = 1;     // across, in world units
};

// The scene values of one enemy kind.
struct EnemyKind {
    std::string name;
    int32_t iD = 1;
    float moveSpeed = 3;
    int32_t deathCoinReward = 2;
    float stoppingDistance = 3.6f;
    float attackRadius = 2;
    float attackDelay = 1;
    float attackAnimationDelay = 0.5f;
    bool projectile = false;
    bool moveAround = false;
    float circleSpeedFactor = 3;
    float ovalRadiusX = 10;
    float ovalRadiusZ = 20;
    float AnimationSpeed = 1;
    float colliderRadius = 1;
    float aimHeight = 1;
    bool showHealthBar = false;
    AudioManager::SFXSound attackSound = AudioManager::SFXSound::enemyAttackA;
    std::vector<EnemyLook> skins;
};

// What a built enemy is wired to in the battle scene.
struct EnemyWiring {
    PlayerData* playerData = nullptr;
    DamageNumberSpawner* damageNumber = nullptr;
    DamageNumberSpawner* criticalDamageNumber = nullptr;
    ObjectPooler* projectilePool = nullptr;  // ranged kinds
    ObjectPooler* projectileHitPool = nullptr;
    int32_t layer = 0;
};

// The enemy kinds of normal waves and the boss (assets/data/enemies.json), and the pooled enemy objects
// built from them.
class EnemyCatalogue {
public:
    std::vector<EnemyKind> enemies;  // in file order
    EnemyKind boss;

    // On a fault logs an error naming the file and the key and returns nothing.
    static std::optional<EnemyCatalogue> Load(const std::filesystem::path& file);

    // An inactive enemy: collider tagged "Enemy", body, attack, health, death and look components. Its
    // skins are the children of "Body" in the order of kind.skins; their views draw the looks.
    static Prefab MakePrefab(const EnemyKind& kind, const EnemyWiring& wiring);
};

}  // namespace rw
