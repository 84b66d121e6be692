#pragma once
#include <cstdint>

#include "combat/SpawnedEnemy.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector3.h"

namespace rw::platform {
class Rigidbody;
class Transform;
}  // namespace rw::platform

namespace rw {

class Animator;
class EnemyAttack;
class EnemyHealth;
class PlayerData;
class TowerSwitch;

// A pooled enemy's movement, facing and death bookkeeping. It walks from the spawn arc towards the
// tower (or orbits it) and stops at the tower's edge; its siblings attack, take damage and die.
class Enemy : public platform::Component, public SpawnedEnemy {
public:
    static inline platform::Event<Enemy*> OnEndReached;

    float moveSpeed = 3;  // units per second
    float MoveSpeed = 0;  // now; 0 while stopped
    int32_t deathCoinReward = 2;
    int32_t DeathCoinReward = 0;
    int32_t iD = 1;
    bool isDungeon = false;
    PlayerData* playerData = nullptr;
    float AnimationSpeed = 1;
    bool UseWalkAnimation = false;
    float circleSpeedFactor = 3;
    float ovalRadiusX = 10;
    float ovalRadiusZ = 20;
    platform::Vector3 centerPosition;
    bool moveAround = false;
    float circleAngle = 0;          // radians
    float stoppingDistance = 3.6f;  // beyond the tower's edge
    Animator* animator = nullptr;
    platform::Transform* aimPosition = nullptr;  // where projectiles aim; may be absent
    platform::Vector3 TargetPosition;
    EnemyHealth* enemyHealth = nullptr;
    EnemyAttack* enemyAttack = nullptr;
    bool isBoss = false;
    bool isDead = false;
    platform::Vector3 previousPosition;
    TowerSwitch* towerSwitch = nullptr;

    void ResetEnemy() override;
    void StopMovement() { MoveSpeed = 0; }
    void ResumeMovement() { MoveSpeed = moveSpeed; }
    void EndPointReached();

    int32_t EnemyId() const override { return iD; }
    void SetIsBoss(bool boss) override { isBoss = boss; }
    void SetBaseAttributes(double baseHealth, double damageAmount) override;

    // The tower's current radius: 0 without a tower selector.
    float TowerRadius() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnKilled();
    platform::Vector3 Walk(float towerRadius);
    platform::Vector3 Orbit(float towerRadius);
    void Face(const platform::Vector3& heading);

    platform::Rigidbody* body_ = nullptr;
};

}  // namespace rw
