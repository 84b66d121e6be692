#pragma once
#include <cstdint>

#include "combat/ObjectPooler.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/ContactListener.h"
#include "platform/Event.h"
#include "platform/Physics.h"

namespace rw::platform {
class Collider;
}

namespace rw {

class Enemy;
class PlayerTurret;

// A pooled projectile of the tower, a companion or a ranged enemy. It flies straight, by ray steps
// or on its own trigger collider, hits what its mask lets it, and vanishes after a short life.
class MainProjectile : public platform::Component, public platform::ContactListener {
public:
    static inline platform::Event<Enemy*, double> OnEnemyHit;
    static constexpr float kLifetime = 2;  // seconds after it first moves

    bool isCritical = false;
    bool useRaycast = false;
    bool useSpherecast = false;
    float sphereCastRadius = 1;
    bool targetPlayer = false;  // may hit the tower (enemy shots)
    bool shakeCamera = false;
    bool waitForEnemy = false;
    uint32_t collisionMask = platform::Physics::kAllLayers;
    float raycastLengthModifier = 1;
    double Damage = 0;
    Prefab hitEffect;  // copied when there is no pool
    bool spawnHitEffect = false;
    ObjectPooler* hitEffectPooler = nullptr;
    platform::Audio::ClipId explosionSound = platform::Audio::kNoClip;
    platform::Audio::ClipId shootSound = platform::Audio::kNoClip;
    float moveSpeed = 10;
    PlayerTurret* playerTurret = nullptr;  // the shooter

    void OnTriggerEnter(platform::Collider* other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void WaitForTarget();
    void RayTravel();
    void PlainTravel();
    void OnHit(platform::Collider& other, const platform::Vector3& point, const platform::Vector3& normal);
    // Damages the enemy unless it is already down; true when it did.
    bool HitEnemy(platform::Collider& other);
    void Impact(const platform::Vector3& point, const platform::Vector3& normal);

    platform::Collider* collider_ = nullptr;
    bool shootSoundPlayed_ = false;
    bool moved_ = false;
    double vanishAt_ = 0;
};

}  // namespace rw
