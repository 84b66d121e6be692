#pragma once
#include <cstdint>

namespace rw {

// What the Spawner needs of a pooled enemy. Enemy implements it beside Component; the spawner finds
// it with GetComponent<SpawnedEnemy>() on the object it takes from a pool, and the order of calls is
// SetIsBoss, ResetEnemy, SetBaseAttributes, then the object is activated.
// The spawner also listens, while enabled, to Enemy::OnEndReached and EnemyHealth::OnEnemyKilled,
// both `static inline platform::Event<Enemy*>`, and removes enemies from EnemiesManager only by
// clearing the field; an enemy removes itself from it when it dies.
class SpawnedEnemy {
public:
    virtual ~SpawnedEnemy() = default;

    // Enemy.iD: the kind for the attribute lookup (1 or 2 for normal enemies, 1 for the boss).
    virtual int32_t EnemyId() const = 0;
    virtual void SetIsBoss(bool isBoss) = 0;
    virtual void ResetEnemy() = 0;
    // EnemyHealth.baseHealth and EnemyAttack.damageAmount.
    virtual void SetBaseAttributes(double baseHealth, double damageAmount) = 0;
};

}  // namespace rw
