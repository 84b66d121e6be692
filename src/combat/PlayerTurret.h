#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "stats/CardBonusSource.h"

namespace rw::platform {
class Transform;
}

namespace rw {

class Animator;
class Enemy;
class HealthManager;

// Targeting of the tower and of each companion: the nearest live enemy, turned towards, and whether it
// is within reach. The tower (not a companion) is the static Instance and regenerates while it targets.
class PlayerTurret : public platform::Component {
public:
    static inline PlayerTurret* Instance = nullptr;

    float attackRange = 30;  // the range stat; the reach is half of it
    platform::GameObject* CurrentEnemyTarget = nullptr;
    Enemy* CurrentEnemy = nullptr;
    platform::Transform* CurrentEnemyAimPosition = nullptr;
    platform::GameObject* CurrentEnemyTargetWithinRange = nullptr;
    Animator* animator = nullptr;
    float lookAtSpeed = 4;
    platform::GameObject* character = nullptr;
    bool isCompanion = false;
    CompanionCardStats companionCard;  // the companion's card, refreshed by whoever places it
    HealthManager* healthManager = nullptr;

    // The tower's revive from the death screen: full health, and the spawner restarts the chapter.
    void Revive();

    // Whether the tower exists and is destroyed.
    static bool TowerIsDead();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SortEnemiesByDistance(std::vector<platform::GameObject*>& enemies);
    void TurnTowards(const platform::Vector3& target);
    void Regenerate();

    std::vector<std::pair<float, platform::GameObject*>> byDistance_;  // kept to sort without allocating
};

}  // namespace rw
