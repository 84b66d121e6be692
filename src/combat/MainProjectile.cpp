/*
 * Moves a shot frame by frame and settles what it strikes. Update holds a shot that still waits
 * for a target, starts its lifetime on the first moving frame, then advances it either by a cast
 * ahead of itself or by plain translation with its collider on. The cast path ends in OnHit and
 * the collider path in OnTriggerEnter; both use HitEnemy for damage and Impact for sound and
 * effect. A shot ends by deactivating its object, which also frees it for its pool, so OnEnable
 * resets the flags of the previous flight.
 */
#include "combat/MainProjectile.h"

#include "combat/CameraShake.h"
#include "combat/EnemiesManager.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "platform/Collider.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "settings/AudioManager.h"

namespace rw {
using platform::Vector3;

namespace {
void PlayClip(platform::Audio::ClipId clip) {
    if (clip != platform::Audio::kNoClip && AudioManager::Instance) AudioManager::Instance->PlayCustomSFXSound(clip);
}
}  // namespace

void MainProjectile::Awake() { collider_ = GetComponent<platform::Collider>(); }

// vanishAt_ needs no reset here, because clearing moved_ makes the first moving frame overwrite
// it.
void MainProjectile::OnEnable() {
    shootSoundPlayed_ = false;
    moved_ = false;
}

void MainProjectile::Update() {
    // Aiming takes the whole frame: even if a target is found now, the shot first moves on the
    // next Update, and its lifetime does not run while it waits.
    if (waitForEnemy) {
        WaitForTarget();
        return;
    }
    if (!moved_) {
        moved_ = true;
        vanishAt_ = platform::Time::time + kLifetime;
    }
    if (useRaycast || useSpherecast) {
        RayTravel();
    } else {
        PlainTravel();
    }
    // The travel above may already have deactivated the object. A shot that first moves at time 10
    // is switched off on the first frame at 12 or later.
    if (gameObject()->activeSelf() && platform::Time::time >= vanishAt_) gameObject()->SetActive(false);
}

// Locks onto the nearest living enemy within the shooter's reach of the shot. Not simply the front of the shared
// list: every companion re-sorts that list by its own distance, so its front may stand anywhere.
void MainProjectile::WaitForTarget() {
    const PlayerTurret* shooter = playerTurret;
    if (!EnemiesManager::Instance || !shooter || !shooter->CurrentEnemyTarget) return;
    const float reach = shooter->attackRange * 0.5f;
    const Vector3 own = transform().position();
    const Enemy* nearest = nullptr;
    // Squared distances are compared: an attackRange of 30 gives a reach of 15 and a starting best
    // of 225, so an enemy exactly 15 away is not taken.
    float best = reach * reach;
    for (platform::GameObject* object : EnemiesManager::Instance->GetEnemies()) {
        const Enemy* enemy = object->GetComponent<Enemy>();
        if (!enemy || !enemy->enemyHealth || enemy->enemyHealth->CurrentHealth <= 0) continue;
        const float d = (object->transform().position() - own).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    if (!nearest) return;
    transform().LookAt(nearest->aimPosition ? nearest->aimPosition->position() : nearest->transform().position());
    waitForEnemy = false;
}

void MainProjectile::RayTravel() {
    if (collider_) collider_->SetEnabled(false);
    if (!shootSoundPlayed_) {
        PlayClip(shootSound);
        shootSoundPlayed_ = true;
    }
    const Vector3 forward = transform().forward();
    const Vector3 step = forward * (moveSpeed * platform::Time::deltaTime);
    // The cast looks beyond this frame's step: at speed 10, a frame of 0.02 s and a modifier of 1,
    // the shot moves 0.2 but tests 1.2.
    const float length = step.magnitude() + raycastLengthModifier;
    const Vector3 from = transform().position();
    platform::RaycastHit hit;
    const bool found = useSpherecast
                           ? platform::Physics::SphereCast(from, sphereCastRadius, forward, length, collisionMask, &hit)
                           : platform::Physics::Raycast(from, forward, length, collisionMask, &hit);
    if (!found) {
        transform().Translate(step);
        return;
    }
    OnHit(*hit.collider, hit.point, hit.normal);
}

void MainProjectile::PlainTravel() {
    if (collider_) collider_->SetEnabled(true);
    transform().Translate(transform().forward() * (moveSpeed * platform::Time::deltaTime));
}

void MainProjectile::OnTriggerEnter(platform::Collider* other) {
    // In the casting modes hits come from RayTravel alone, so a contact must not count a second
    // time.
    if (useRaycast || useSpherecast || !other) return;
    if (other->CompareTag("Enemy")) {
        // A trigger contact brings no surface normal, so the effect faces back along the flight.
        // An enemy already down still stops the shot, but without sound or effect.
        if (HitEnemy(*other)) Impact(transform().position(), -transform().forward());
        gameObject()->SetActive(false);
    } else if (other->CompareTag("WorldEdge")) {
        gameObject()->SetActive(false);
    }
}

void MainProjectile::OnHit(platform::Collider& other, const Vector3& point, const Vector3& normal) {
    if (other.CompareTag("Enemy")) {
        if (HitEnemy(other)) Impact(point, normal);
        gameObject()->SetActive(false);
    } else if (other.CompareTag("Player") && targetPlayer) {
        // Without a health manager only the damage is skipped; the shot still ends with its
        // impact.
        if (PlayerTurret::Instance && PlayerTurret::Instance->healthManager) {
            PlayerTurret::Instance->healthManager->DealDamage(Damage);
        }
        Impact(point, normal);
        gameObject()->SetActive(false);
    } else if (other.CompareTag("WorldEdge")) {
        gameObject()->SetActive(false);
    }
    if (shakeCamera && CameraShake::Instance) CameraShake::Instance->Shake(true);
}

bool MainProjectile::HitEnemy(platform::Collider& other) {
    Enemy* enemy = other.gameObject()->GetComponent<Enemy>();
    EnemyHealth* health = enemy ? enemy->enemyHealth : nullptr;
    if (!health || health->CurrentHealth <= 0) return false;
    // Raised before the damage is dealt, so the enemy's health does not yet include this hit.
    OnEnemyHit.Raise(enemy, Damage);
    health->DealDamage(Damage, isCritical);
    return true;
}

void MainProjectile::Impact(const Vector3& point, const Vector3& normal) {
    PlayClip(explosionSound);
    if (!spawnHitEffect) return;
    platform::GameObject* effect = nullptr;
    if (hitEffectPooler) {
        effect = hitEffectPooler->GetInstanceFromPool();
    } else if (hitEffect.build) {
        effect = hitEffect.build(*scene());
    }
    if (!effect) return;
    // Placed before activation, so that a pooled effect wakes up already at the impact point.
    effect->transform().SetPosition(point);
    effect->transform().SetRotation(platform::Quaternion::LookRotation(normal));
    effect->SetActive(true);
}

}  // namespace rw
