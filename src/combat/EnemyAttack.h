#pragma once
#include "platform/Component.h"
#include "settings/AudioManager.h"

namespace rw::platform {
class Transform;
}

namespace rw {

class Enemy;
class EnemyHealth;
class ObjectPooler;

// An enemy's melee or ranged attacks on the tower at a fixed cadence once it is within reach.
class EnemyAttack : public platform::Component {
public:
    double damageAmount = 10;  // written by the spawner
    double initialDamage = 10;
    float attackRadius = 2;                        // reach beyond the tower's edge
    float attackDelay = 1;                         // seconds between attacks
    float attackAnimationDelay = 0.5f;             // from the attack animation to the hit or shot
    float timeSinceLastAttack = 0;                 // game time of the last attack
    platform::GameObject* attackEffect = nullptr;  // shown while attacking
    bool attackPlayer = true;
    AudioManager::SFXSound attackSound = AudioManager::SFXSound::enemyAttackA;
    bool projectile = false;  // ranged
    ObjectPooler* projectilePool = nullptr;
    ObjectPooler* projectileHitPool = nullptr;
    platform::Transform* projectileSpawnPoint = nullptr;
    bool hasSpawnedProjectile = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void DealDamage();
    void FireProjectile();

    Enemy* enemy_ = nullptr;
    EnemyHealth* health_ = nullptr;
};

}  // namespace rw
