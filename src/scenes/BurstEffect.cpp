/*
 * Runs one burst from activation to deactivation: enabling the object rewinds the timer, and each
 * frame redraws the shapes until the duration is up.
 */
#include "scenes/BurstEffect.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"

namespace rw {

void BurstEffect::Awake() {
    // The full alphas are read once here, since the fade overwrites them in the shapes.
    if (ring) ringAlpha_ = ring->color.a;
    if (flash) flashAlpha_ = flash->color.a;
}

void BurstEffect::OnEnable() {
    const platform::ParticleSystem* emitter = platform::ParticleSystem::Governing(*gameObject());
    if (emitter && !emitter->emissionEnabled) {
        // Emission is off at the lowest graphics level: the burst shows nothing and goes back at once.
        elapsed_ = duration;
        if (ring) ring->color.a = 0;
        if (flash) flash->color.a = 0;
        return;
    }
    elapsed_ = 0;
    // Drawn at once, because a reused object still carries the faded look of its last run.
    Apply(0);
}

void BurstEffect::Update() {
    elapsed_ += platform::Time::deltaTime;
    if (elapsed_ >= duration) {
        gameObject()->SetActive(false);
        return;
    }
    Apply(elapsed_ / duration);
}

void BurstEffect::Apply(float t) {
    // Fast at first, then slowing: at t = 0.5 eased is 0.75, while the ring's alpha is at half.
    const float eased = 1 - (1 - t) * (1 - t);
    if (ring) {
        ring->radius = startRadius + (endRadius - startRadius) * eased;
        ring->color.a = ringAlpha_ * (1 - t);
    }
    if (flash) {
        flash->radius = startRadius + (endRadius - startRadius) * eased * 0.6f;
        flash->color.a = flashAlpha_ * (1 - t) * (1 - t);
    }
}

}  // namespace rw
