/*
 * Runs one pooled bomb from activation to blast. OnEnable picks one of three starts: arming a
 * contact trigger, watching for nearby enemies, or burning the fuse at once. Update counts the
 * timers down, and contact or proximity leads through Triggered to either a mine's fuse or an
 * immediate Explode. The blast deals its damage and switches the object off, and the next
 * activation resets all the state.
 */
#include "combat/Bomb.h"

#include "combat/BombManager.h"
#include "combat/CameraShake.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/ObjectPooler.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "settings/AudioManager.h"

namespace rw {

namespace {
void PlayClip(platform::Audio::ClipId clip) {
    if (clip != platform::Audio::kNoClip && AudioManager::Instance) AudioManager::Instance->PlayCustomSkillSound(clip);
}
}  // namespace

void Bomb::Awake() {
    collider_ = GetComponent<platform::Collider>();
    // Room for 32 colliders up front, so usual queries needn't grow the buffer.
    found_.reserve(32);
}

void Bomb::OnEnable() {
    if (playOnEnable) PlayClip(explosionSound);
    // The collider stays off until arming ends, so contacts can't set off the bomb early.
    if (collider_) collider_->SetEnabled(false);
    contactCount_ = 0;
    arming_ = watching_ = fuseRunning_ = false;
    // useTrigger wins if both flags are set. The first two modes show the effect at the blast, the
    // plain fuse shows it right now.
    if (useTrigger) {
        arming_ = true;
        armLeft_ = triggerDelay;
    } else if (useSphereCollider) {
        watching_ = true;
        checkLeft_ = kProximityInterval;
    } else {
        ShowEffect();
        StartFuse(delay);
    }
}

void Bomb::OnDisable() {
    arming_ = watching_ = fuseRunning_ = false;
    contactCount_ = 0;
}

void Bomb::Update() {
    const float dt = platform::Time::deltaTime;
    if (arming_ && (armLeft_ -= dt) <= 0) {
        arming_ = false;
        if (collider_) collider_->SetEnabled(true);
    }
    if (watching_ && (checkLeft_ -= dt) <= 0) {
        // Adding the interval rather than resetting it keeps the overshoot, so checks hold their
        // average pace.
        checkLeft_ += kProximityInterval;
        // Watches a smaller sphere than the blast: with radius 5 an enemy sets it off within 3.75
        // and is then inside the damage range.
        if (platform::Physics::OverlapSphere(transform().position(), radius * 0.75f, collisionMask, found_) > 0) {
            watching_ = false;
            Triggered();
        }
    }
    // Comes after the proximity check, so a mine triggered there already loses this frame's time
    // from its fuse, and one with zero delay blows up in the same frame.
    if (fuseRunning_ && (fuseLeft_ -= dt) <= 0) {
        fuseRunning_ = false;
        Explode();
    }
}

void Bomb::OnTriggerEnter(platform::Collider* other) {
    if (!useTrigger || !other) return;
    // Only the first contact after activation counts, whatever it was.
    if (++contactCount_ != 1) return;
    if (!other->enabled()) {
        platform::Log::Info("collider is inactive, skip collision handling");
        return;
    }
    if (other->CompareTag("Enemy")) Triggered();
}

void Bomb::Triggered() {
    if (isMine) {
        StartFuse(delay);
    } else {
        Explode();
    }
}

void Bomb::StartFuse(float seconds) {
    fuseTotal_ = seconds;
    fuseLeft_ = seconds;
    fuseRunning_ = true;
    // No fuse: the first frame blows it up.
}

void Bomb::Explode() {
    // An object already switched off has had its blast or gone back to the pool, so a second call
    // deals no damage.
    if (!gameObject()->activeSelf()) return;
    platform::Physics::OverlapSphere(transform().position(), radius, collisionMask, found_);
    int32_t hit = 0;
    for (platform::Collider* collider : found_) {
        if (hit >= kMaxTargets) break;
        Enemy* enemy = collider->gameObject()->GetComponent<Enemy>();
        EnemyHealth* health = enemy ? enemy->enemyHealth : nullptr;
        // Dead enemies are skipped before the count, so they don't use up one of the four hits.
        if (!health || health->CurrentHealth <= 0) continue;
        health->DealDamage(damage, false);  // skills never hit critically
        ++hit;
    }
    if (collider_) collider_->SetEnabled(false);
    if (useTrigger || useSphereCollider) ShowEffect();
    if (!playOnEnable) PlayClip(explosionSound);
    if (CameraShake::Instance) CameraShake::Instance->Shake(true);
    fuseRunning_ = arming_ = watching_ = false;
    // Both values are read before the object is switched off. The manager is told last, when this
    // bomb's own work is done, because the call may end the whole volley.
    BombManager* manager = bombManager;
    const bool mine = isMine;
    gameObject()->SetActive(false);
    if (mine && manager) manager->MineExploded();
}

void Bomb::ShowEffect() {
    if (!particlePooler) return;
    platform::GameObject* effect = particlePooler->GetInstanceFromPool();
    effect->transform().SetPosition(transform().position());
    effect->transform().SetRotation(transform().rotation());
    // The effect is drawn at unit size: its scale is the blast's radius.
    effect->transform().SetLocalScale({radius, radius, radius});
    effect->SetActive(true);
}

}  // namespace rw
