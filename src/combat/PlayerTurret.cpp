/*
 * Picks the nearest enemy each frame and turns towards it. Update sorts the shared enemy list by
 * distance from this turret, takes its front as the target, tests the reach and turns; the tower
 * then also regenerates. The sort works on the manager's own list, so its order afterwards is that
 * of the last turret to run. The tower registers as Instance in Awake, and the static death check
 * reads its health through that pointer.
 */
#include "combat/PlayerTurret.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Animator.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/HealthManager.h"
#include "combat/Spawner.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
using platform::Vector3;

bool PlayerTurret::TowerIsDead() { return Instance && Instance->healthManager && Instance->healthManager->isDead; }

void PlayerTurret::Awake() {
    if (!isCompanion) Instance = this;
}

void PlayerTurret::OnDestroy() {
    // Only the registered tower clears the pointer; destroying a companion leaves it in place.
    if (Instance == this) Instance = nullptr;
}

void PlayerTurret::Start() {
    if (character) animator = character->GetComponentInChildren<Animator>();
}

void PlayerTurret::Update() {
    std::vector<platform::GameObject*>* enemies =
        EnemiesManager::Instance ? &EnemiesManager::Instance->GetEnemies() : nullptr;
    if (!enemies || enemies->empty()) {
        // Cleared together, so that readers of these fields do not keep a target from an earlier
        // frame.
        CurrentEnemyTarget = nullptr;
        CurrentEnemy = nullptr;
        CurrentEnemyAimPosition = nullptr;
        CurrentEnemyTargetWithinRange = nullptr;
        return;
    }
    SortEnemiesByDistance(*enemies);
    CurrentEnemyTarget = enemies->front();
    CurrentEnemy = CurrentEnemyTarget->GetComponent<Enemy>();
    CurrentEnemyAimPosition = CurrentEnemy ? CurrentEnemy->aimPosition : nullptr;

    const Vector3 target = CurrentEnemyTarget->transform().position();
    const Vector3 own = transform().position();
    const float dx = target.x - own.x;
    const float dz = target.z - own.z;
    // A range of 30 gives a reach of 15, compared as 225 in squares; a target at exactly that
    // distance is outside.
    const float reach = attackRange * 0.5f;
    // The target's height counts in full: the turret stands at ground level.
    CurrentEnemyTargetWithinRange =
        dx * dx + target.y * target.y + dz * dz < reach * reach ? CurrentEnemyTarget : nullptr;
    TurnTowards(target);
    if (!isCompanion && !TowerIsDead()) Regenerate();
}

void PlayerTurret::SortEnemiesByDistance(std::vector<platform::GameObject*>& enemies) {
    const Vector3 own = transform().position();
    byDistance_.clear();
    for (platform::GameObject* enemy : enemies) {
        byDistance_.emplace_back((enemy->transform().position() - own).sqrMagnitude(), enemy);
    }
    std::sort(byDistance_.begin(), byDistance_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Writing the order back is what puts the nearest enemy at the front for Update; both vectors
    // have the same length here.
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i] = byDistance_[i].second;
}

void PlayerTurret::TurnTowards(const Vector3& target) {
    const Vector3 own = transform().position();
    const float dx = target.x - own.x;
    const float dz = target.z - own.z;
    // Only a horizontal distance of zero passes this test, and then there is no heading to turn
    // to.
    if (std::sqrt(dx * dx + dz * dz) < std::numeric_limits<float>::denorm_min()) return;
    // Turning about the vertical axis alone, a slerp is a step along the shorter way round.
    const float current = transform().rotation().YawDegrees();
    const float wanted = std::atan2(dx, dz) / platform::Quaternion::kDegToRad;
    // The remainder lies between -180 and 180: from 350 to 10 degrees the raw -340 becomes 20, so
    // the turn takes the short way.
    const float delta = std::remainder(wanted - current, 360.0f);
    // At a speed of 4 and a frame of 0.05 s, t is 0.2 and a gap of 20 degrees closes by 4. The
    // clamp prevents overshooting on long frames.
    const float t = std::clamp(lookAtSpeed * platform::Time::deltaTime, 0.0f, 1.0f);
    transform().SetRotation(platform::Quaternion::Yaw(current + delta * t));
}

void PlayerTurret::Regenerate() {
    const auto* stats = UpgradesAllDataSingleton::Instance;
    if (!healthManager || !stats || !stats->healthRegen) return;
    // The stat is an amount per second, so 5 over a frame of 0.02 s restores 0.1.
    healthManager->Regenerate(stats->healthRegen->value * platform::Time::deltaTime);
}

void PlayerTurret::Revive() {
    if (!healthManager) return;
    healthManager->isDead = false;
    healthManager->SetFullHealth();
    if (Spawner::Instance) Spawner::Instance->Revive();
}

}  // namespace rw
