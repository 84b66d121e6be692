/*
 * Paces the firing of the turret on the same object and launches pooled projectiles. When the
 * cadence elapses, Update checks the target that PlayerTurret chose, lets Fire place, aim and fill
 * a projectile, and schedules the next attempt whether or not a shot went out. The companion card
 * and the upgrade stats set damage and delay.
 */
#include "combat/MainProjectileManager.h"

#include <cmath>

#include "combat/Animator.h"
#include "combat/Enemy.h"
#include "combat/MainProjectile.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "settings/AudioManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
using platform::Vector3;

void MainProjectileManager::Awake() { turret_ = GetComponent<PlayerTurret>(); }

void MainProjectileManager::Update() {
    const double t = platform::Time::time;
    if (t <= nextAttackTime_ || !turret_) return;
    if (TargetInReach()) {
        const Enemy* enemy = turret_->CurrentEnemy;
        // TargetInReach has just confirmed that CurrentEnemyTarget is set, so the fallback can use
        // it without a check.
        Fire(enemy && enemy->aimPosition ? enemy->aimPosition->position()
                                         : turret_->CurrentEnemyTarget->transform().position());
    }
    // Counted from now rather than from the missed due time, so a slow frame delays later shots
    // instead of causing a burst.
    nextAttackTime_ = t + Delay();
}

// The distance is taken from this object but compared with the tower's attackRange, for companions
// too: a range of 30 allows distances below 15.
bool MainProjectileManager::TargetInReach() const {
    const PlayerTurret* tower = PlayerTurret::Instance;
    if (!turret_->CurrentEnemyTarget || !tower || PlayerTurret::TowerIsDead()) return false;
    const Vector3 target = turret_->CurrentEnemyTarget->transform().position();
    const Vector3 own = transform().position();
    // Own height counts as 0, the target's in full.
    const float dx = target.x - own.x;
    const float dz = target.z - own.z;
    return std::sqrt(dx * dx + target.y * target.y + dz * dz) < tower->attackRange * 0.5f;
}

double MainProjectileManager::Delay() const {
    if (turret_->isCompanion) return turret_->companionCard.delayBtwAttacks;
    const auto* stats = UpgradesAllDataSingleton::Instance;
    const float base = playerData ? playerData->delayBtwAttacks : 1.0f;
    // attackSpeed is a fractional bonus: a base of 1 with a value of 0.25 gives 1 / 1.25 = 0.8
    // seconds.
    return base / ((stats && stats->attackSpeed ? stats->attackSpeed->value : 0.0) + 1);
}

double MainProjectileManager::ShotDamage(bool& isCritical) const {
    isCritical = false;
    const auto* stats = UpgradesAllDataSingleton::Instance;
    if (!stats || !stats->attack) return 0;
    const double attack = stats->attack->value;
    // The card's ATK is a percentage: attack 200 with ATK 30 gives 60. Returning here means
    // companions never roll a critical hit.
    if (turret_->isCompanion) return attack * turret_->companionCard.ATK / 100;
    const float u = platform::Random::Global().Value();
    // narrowing: the chance is compared in 32-bit arithmetic
    const float chance = static_cast<float>(stats->criticalChance->value) / 100.0f;
    // A criticalChance of 25 becomes 0.25, so a draw of 0.1 is critical; with attack 100 and a
    // factor of 1.5 it deals 150.
    if (u > chance) return attack;
    isCritical = true;
    return attack * stats->criticalFactor->value;
}

void MainProjectileManager::Fire(const Vector3& aim) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXSound(AudioManager::SFXSound::arrowWoosh);
    if (turret_->animator) turret_->animator->SetTrigger("AttackTrigger");
    if (!projectilePool) return;
    platform::GameObject* shot = projectilePool->GetInstanceFromPool();
    shot->transform().SetPosition(projectileSpawnPosition ? projectileSpawnPosition->position()
                                                          : transform().position());
    shot->transform().LookAt(aim);
    bool isCritical = false;
    Damage = ShotDamage(isCritical);
    if (auto* projectile = shot->GetComponent<MainProjectile>()) {
        projectile->playerTurret = turret_;
        projectile->useRaycast = useRaycast;
        projectile->Damage = Damage;
        projectile->isCritical = isCritical;
    }
    // Activation comes last, so OnEnable and the first Update find this shot's values; it also
    // marks the instance as taken in the pool.
    shot->SetActive(true);
}

}  // namespace rw
