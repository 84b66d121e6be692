/*
 * Moves an enemy each frame, either straight at its target or around an oval, turns its model and
 * feeds the measured speed to the animator. Awake finds the sibling components and subscribes to
 * the kill event; the handler then stops pending work and takes the enemy off the live list.
 * ResetEnemy readies a pooled instance for its next life.
 */
#include "combat/Enemy.h"

#include <cmath>
#include <numbers>

#include "combat/Animator.h"
#include "combat/EnemiesManager.h"
#include "combat/EnemyAttack.h"
#include "combat/EnemyHealth.h"
#include "combat/PlayerTurret.h"
#include "combat/TowerSwitch.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace rw {
using platform::Vector3;

void Enemy::ResetEnemy() {
    circleAngle = 0;
    // The body is looked up because body_ stays null until Awake has run.
    if (auto* body = GetComponent<platform::Rigidbody>()) body->ResetVelocity();
    transform().SetRotation(platform::Quaternion::identity());
    if (animator) animator->SetBool("IsDead", false);
    isDead = false;
    // MoveSpeed begins at 0 and is zeroed again on death, so without this line the enemy would not
    // move.
    MoveSpeed = moveSpeed;
}

void Enemy::SetBaseAttributes(double baseHealth, double damageAmount) {
    // Called before the first activation, so the siblings are looked up rather than remembered.
    if (auto* health = GetComponent<EnemyHealth>()) health->baseHealth = baseHealth;
    if (auto* attack = GetComponent<EnemyAttack>()) attack->damageAmount = damageAmount;
}

void Enemy::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<Animator>();
    enemyHealth = GetComponent<EnemyHealth>();
    enemyAttack = GetComponent<EnemyAttack>();
    body_ = GetComponent<platform::Rigidbody>();
    if (!towerSwitch) towerSwitch = TowerSwitch::Instance;
    DeathCoinReward = deathCoinReward;
    // The kill event is shared by all enemies, so each handler has to pick out its own.
    EnemyHealth::OnEnemyKilled.Add(this, [this](Enemy* enemy) {
        if (enemy == this) OnKilled();
    });
    if (animator) {
        animator->speed = AnimationSpeed;
        if (UseWalkAnimation) animator->SetBool("Walk", true);
    }
    previousPosition = transform().position();
}

float Enemy::TowerRadius() const { return towerSwitch ? towerSwitch->stoppingDistance : 0.0f; }

void Enemy::Update() {
    const float dt = platform::Time::deltaTime;
    const Vector3 position = transform().position();
    // While the tower is destroyed, enemies stand still.
    if (!PlayerTurret::TowerIsDead()) {
        const Vector3 heading = moveAround ? Orbit(TowerRadius()) : Walk(TowerRadius());
        // The position was taken before the move, so for an orbiting enemy this difference is its
        // direction of travel.
        Face(heading - position);
    }
    if (body_) body_->velocity = Vector3::zero();
    const Vector3 now = transform().position();
    // A paused frame has no speed to show.
    if (animator && dt > 0) animator->SetFloat("Blend", Vector3::Distance(now, previousPosition) / dt * 0.5f, 0.2f, dt);
    previousPosition = now;
}

Vector3 Enemy::Walk(float towerRadius) {
    const Vector3 position = transform().position();
    // With a stoppingDistance of 3.6 and a tower radius of 2, walking ends within 5.6 of the
    // target; the last step may end up to one frame's travel inside that.
    if (Vector3::Distance(position, TargetPosition) > stoppingDistance + towerRadius) {
        transform().SetPosition(Vector3::MoveTowards(position, TargetPosition, MoveSpeed * platform::Time::deltaTime));
    }
    // The target is returned even when the enemy stands, so it keeps facing the tower.
    return TargetPosition;
}

Vector3 Enemy::Orbit(float towerRadius) {
    const float s = std::sin(circleAngle);
    const float c = std::cos(circleAngle);
    // This is the distance covered per radian at the present angle; dividing by it keeps the
    // ground speed even around the oval. With radii 10 and 20 it is 20 at angle 0 and 10 a quarter
    // turn later, where the angle advances twice as fast.
    const float arc = std::sqrt(ovalRadiusX * ovalRadiusX * s * s + ovalRadiusZ * ovalRadiusZ * c * c);
    circleAngle += MoveSpeed * platform::Time::deltaTime * circleSpeedFactor / (std::numbers::pi_v<float> * arc);
    const Vector3 point(centerPosition.x + towerRadius + ovalRadiusX * std::cos(circleAngle), 0,
                        centerPosition.z - towerRadius + ovalRadiusZ * std::sin(circleAngle));
    transform().SetPosition(point);
    return point;
}

void Enemy::Face(const Vector3& heading) {
    // A zero heading, as on a paused orbit, has no direction to look along, so the last rotation
    // stays.
    if (heading.sqrMagnitude() < 1e-10f) return;
    // With an animator only the model turns, and the root's other children keep their places.
    platform::Transform& body = animator ? animator->transform() : transform();
    body.SetRotation(platform::Quaternion::LookRotation(heading));
}

void Enemy::OnKilled() {
    StopAllCoroutines();
    if (enemyAttack) enemyAttack->CancelInvoke();
    isDead = true;
    if (isBoss && animator) {
        animator->SetBool("IsDead", true);
        platform::Log::Info(std::string("IsDead animator =") + (animator->GetBool("IsDead") ? "True" : "False"));
    }
    if (EnemiesManager::Instance) EnemiesManager::Instance->RemoveEnemy(gameObject());
}

void Enemy::EndPointReached() {
    platform::Log::Info("Enemy reached end point");
    // Listeners run first, while the enemy is still active and its health is not yet reset.
    OnEndReached.Raise(this);
    if (enemyHealth) enemyHealth->ResetHealth();
    gameObject()->SetActive(false);
}

}  // namespace rw
