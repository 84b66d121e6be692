/*
 * Runs an enemy's attack clock while the tower stands and is within reach. Update starts the
 * animation, effect and sound of each attack, and books the damage as a delayed call: a direct hit
 * for melee, a pooled shot for ranged enemies.
 */
#include "combat/EnemyAttack.h"

#include "combat/Animator.h"
#include "combat/CameraShake.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/HealthManager.h"
#include "combat/MainProjectile.h"
#include "combat/ObjectPooler.h"
#include "combat/PlayerTurret.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace rw {
namespace {
void Play(AudioManager::SFXSound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXSound(sound);
}

// Enemy shots aim this far above the tower's base.
constexpr float kTowerAimHeight = 4;
}  // namespace

void EnemyAttack::Awake() {
    enemy_ = GetComponent<Enemy>();
    health_ = GetComponent<EnemyHealth>();
}

void EnemyAttack::Update() {
    PlayerTurret* tower = PlayerTurret::Instance;
    if (!attackPlayer || !tower || PlayerTurret::TowerIsDead() || (enemy_ && enemy_->isDead)) return;
    const float reach = attackRadius + (enemy_ ? enemy_->TowerRadius() : 0.0f);
    if (platform::Vector3::Distance(transform().position(), tower->transform().position()) > reach) return;
    // narrowing: the attack clock is kept in 32 bits
    const float t = static_cast<float>(platform::Time::time);
    // A shot is booked at the start of a cycle and the flag limits it to one. With attackDelay 1
    // and attackAnimationDelay 0.5, an attack at time 10 books the next shot on the following
    // frame for about 10.5, and the next attack comes at 11.
    if (t >= timeSinceLastAttack && projectile && !hasSpawnedProjectile) {
        Invoke([this] { FireProjectile(); }, attackAnimationDelay);
        hasSpawnedProjectile = true;
    }
    // The clock starts at 0, so an enemy that first comes into reach later than attackDelay into
    // the game strikes at once.
    if (t < timeSinceLastAttack + attackDelay) return;
    if (enemy_ && enemy_->animator) enemy_->animator->SetTrigger("AttackTrigger");
    if (attackEffect) attackEffect->SetActive(true);
    Play(attackSound);
    if (!projectile) Invoke([this] { DealDamage(); }, attackAnimationDelay);
    timeSinceLastAttack = t;
    hasSpawnedProjectile = false;
}

void EnemyAttack::OnDisable() {
    if (attackEffect) attackEffect->SetActive(false);
    // Timed calls only pause while inactive, so a hit booked in this life would otherwise land in
    // the next.
    CancelInvoke();
}

void EnemyAttack::DealDamage() {
    // The hit was booked attackAnimationDelay earlier, and the enemy may have died since.
    if (!gameObject()->activeInHierarchy() || !health_ || health_->CurrentHealth <= 0) return;
    PlayerTurret* tower = PlayerTurret::Instance;
    if (tower && tower->healthManager) tower->healthManager->DealDamage(damageAmount);
    if (CameraShake::Instance) CameraShake::Instance->Shake(enemy_ && enemy_->isBoss);
}

void EnemyAttack::FireProjectile() {
    Play(AudioManager::SFXSound::arrowWoosh);
    if (!projectilePool || !PlayerTurret::Instance) return;
    platform::GameObject* shot = projectilePool->GetInstanceFromPool();
    auto* p = shot->GetComponent<MainProjectile>();
    if (p) {
        // A reused shot may carry values from its last use, so they are written before each
        // launch.
        p->useRaycast = true;
        p->waitForEnemy = false;
        p->hitEffectPooler = projectileHitPool;
        p->Damage = damageAmount;
    }
    const platform::Vector3 from = projectileSpawnPoint ? projectileSpawnPoint->position() : transform().position();
    shot->transform().SetPosition(from);
    // The position has to be set before this call, which aims from where the shot stands.
    shot->transform().LookAt(PlayerTurret::Instance->transform().position() + platform::Vector3(0, kTowerAimHeight, 0));
    shot->SetActive(true);
}

}  // namespace rw
