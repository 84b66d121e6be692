#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "combat/ObjectPooler.h"
#include "platform/Color.h"
#include "platform/Curve.h"

namespace rw {

// How one kind of projectile flies and hits.
struct ProjectileSettings {
    float moveSpeed = 10;
    bool useRaycast = true;
    bool useSpherecast = false;
    float sphereCastRadius = 1;
    float raycastLengthModifier = 1;
    float colliderRadius = 0.3f;
    bool spawnHitEffect = false;
    bool shakeCamera = false;
    bool targetPlayer = false;
    bool waitForEnemy = false;
    uint32_t collisionMask = 0;  // built from the layers the file names
};

// The tower's scene values (assets/data/tower.json): layers, turret, levels, projectiles and effects.
struct TowerSettings {
    int32_t enemyLayer = 8;
    int32_t playerLayer = 9;
    int32_t worldEdgeLayer = 10;
    int32_t projectileLayer = 11;
    float lookAtSpeed = 4;
    std::vector<float> stoppingDistances;  // tower radius per level 0 .. 5
    ProjectileSettings towerProjectile;
    ProjectileSettings enemyProjectile;
    float worldEdgeRadius = 45;
    float indicationDuration = 1;
    platform::Color damageEmissionColor = platform::Color::red();
    float shakeStrong = 0.6f;
    float shakeLight = 0.15f;
    float shakeDuration = 0.25f;
    float attackRangeOpacity = 0.3f;
    platform::Curve cameraSizeCurve;
    float numberLifetime = 0.8f;
    float numberRiseSpeed = 2;
    float numberSize = 1;
    platform::Color numberColor = platform::Color::white();
    platform::Color criticalNumberColor = platform::Color::yellow();

    // On a fault logs an error naming the file and the key and returns nothing.
    static std::optional<TowerSettings> Load(const std::filesystem::path& file);

    // An inactive projectile on the projectile layer with a trigger collider.
    Prefab ProjectilePrefab(const char* name, const ProjectileSettings& projectile) const;
};

}  // namespace rw
