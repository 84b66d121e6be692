/*
 * Plays out a death once the kill event names this enemy: a pooled effect appears on the spot, and
 * after a delay health is reset and the object deactivated. The subscription lasts only while the
 * component is enabled, so enemies resting in the pool do not react.
 */
#include "combat/EnemyAnimations.h"

#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/ObjectPooler.h"
#include "combat/PoolManager.h"
#include "platform/GameObject.h"

namespace rw {

void EnemyAnimations::Awake() {
    enemy_ = GetComponent<Enemy>();
    health_ = GetComponent<EnemyHealth>();
}

void EnemyAnimations::OnEnable() {
    handle_ = EnemyHealth::OnEnemyKilled.Add(this, [this](Enemy* enemy) {
        if (enemy == enemy_) OnKilled();
    });
}

void EnemyAnimations::OnDisable() {
    EnemyHealth::OnEnemyKilled.Remove(handle_);
    // A pending return would otherwise fire on the enemy's next life; timed calls only pause while inactive.
    CancelInvoke();
}

void EnemyAnimations::OnKilled() {
    if (enemy_) enemy_->MoveSpeed = 0;
    if (PoolManager::Instance && PoolManager::Instance->DeathFX) {
        platform::GameObject* effect = PoolManager::Instance->DeathFX->GetInstanceFromPool();
        const platform::Vector3 at = transform().position();
        effect->transform().SetPosition(at);
        // The effect faces the world origin: a death at (0, 0, 10) gives the direction (0, 0,
        // -10).
        effect->transform().SetRotation(platform::Quaternion::LookRotation(-at));
        effect->SetActive(true);
    }
    const bool boss = enemy_ && enemy_->isBoss;
    // A boss stays for 1 second instead of 0.1, which leaves time for the death animation that
    // Enemy starts.
    Invoke([this] { ReturnToPool(); }, boss ? kBossDeathSeconds : kDeathSeconds);
}

void EnemyAnimations::ReturnToPool() {
    if (health_) health_->ResetHealth();
    gameObject()->SetActive(false);
}

}  // namespace rw
