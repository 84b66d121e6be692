/*
 * Drives an enemy's shapes by watching its components rather than being told of events. Awake
 * caches the components, OnEnable picks a look and resets the effects, and each late update
 * compares health and attack count with the last values seen to start a flash or a lunge. Animate
 * then moves and scales the body, and Paint writes the colours. The flash and lunge timers count
 * down in seconds, while the dying timer counts up.
 */
#include "scenes/EnemyView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/Animator.h"
#include "combat/Enemy.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemySkins.h"
#include "combat/WorldTint.h"
#include "platform/GameObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"

namespace rw {
namespace {
using platform::Color;

constexpr float kFlashSeconds = 0.12f;
constexpr float kLungeSeconds = 0.3f;
constexpr float kWalkBobRate = 13;
constexpr float kWalkBob = 0.07f;
constexpr Color kHitColor = Color(1, 1, 1, 1);

Color Darker(const Color& c) { return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a}; }
}  // namespace

void EnemyView::Awake() {
    enemy_ = GetComponent<Enemy>();
    health_ = GetComponent<EnemyHealth>();
    skins_ = GetComponent<EnemySkins>();
    animator_ = enemy_ ? enemy_->animator : nullptr;
    // Read once, before Paint first scales them, so that repeated fades start from the authored
    // alphas instead of compounding.
    for (const platform::ShapeRenderer* detail : details) detailAlphas_.push_back(detail->color.a);
}

size_t EnemyView::ShownLook() const {
    if (!skins_) return 0;
    for (size_t i = 0; i < skins_->skins.size() && i < looks.size(); ++i) {
        // The index serves both lists, so the search stops at the shorter; no active skin gives
        // look 0.
        if (skins_->skins[i]->activeSelf()) return i;
    }
    return 0;
}

// Runs after EnemySkins has picked this chapter's skin; the enemy wears the tint of the world it appears in.
void EnemyView::OnEnable() {
    if (!looks.empty()) {
        const Look& look = looks[ShownLook()];
        color_ = WorldTint::InCurrentWorld(look.color);
        if (body) body->points = look.outline;
        if (rim) rim->points = look.outline;
    }
    lastHealth_ = health_ ? health_->CurrentHealth : 0;
    // Starting from the count already reached keeps triggers from before this activation from
    // setting off a lunge.
    attacks_ = animator_ ? animator_->TriggerCount("AttackTrigger") : 0;
    flash_ = lunge_ = dying_ = 0;
    if (body) body->transform().SetLocalScale(platform::Vector3::one());
    Paint(1);
}

void EnemyView::LateUpdate() {
    const float dt = platform::Time::deltaTime;
    if (health_ && health_->CurrentHealth < lastHealth_) flash_ = kFlashSeconds;
    lastHealth_ = health_ ? health_->CurrentHealth : 0;
    if (animator_) {
        const int32_t attacks = animator_->TriggerCount("AttackTrigger");
        if (attacks != attacks_) lunge_ = kLungeSeconds;
        attacks_ = attacks;
    }
    Animate(dt);
    // Counted down after painting, so the frame that notices a hit shows the flash at full
    // strength.
    flash_ = std::max(0.0f, flash_ - dt);
}

void EnemyView::Animate(float dt) {
    if (!body) return;
    platform::Transform& look = body->transform();
    if (enemy_ && enemy_->isDead) {
        dying_ += dt;
        // With deathSeconds 0.1 and 0.05 gone, left is 0.5: the body is at scale 0.7 and half its
        // alpha. A duration of zero hides it at once.
        const float left = deathSeconds > 0 ? std::max(0.0f, 1 - dying_ / deathSeconds) : 0.0f;
        look.SetLocalScale(platform::Vector3::one() * (0.4f + 0.6f * left));
        Paint(left);
        return;
    }
    float stretch = 1;
    if (animator_ && animator_->GetFloat("Blend") > 0.1f) {
        walkPhase_ += dt * kWalkBobRate;
        stretch += kWalkBob * std::sin(walkPhase_);
    }
    // What one axis gains the other loses: a stretch of 1.07 gives 0.93 across and 1.07 along.
    look.SetLocalScale({2 - stretch, 1, stretch});
    float reach = 0;
    if (lunge_ > 0) {
        lunge_ = std::max(0.0f, lunge_ - dt);
        // Half a sine wave over the lunge: with 0.15 seconds left the body is furthest out, at
        // 0.35 of its size, and at zero it is back home.
        reach = 0.35f * size * std::sin(std::numbers::pi_v<float> * (1 - lunge_ / kLungeSeconds));
    }
    look.SetLocalPosition({0, 0, reach});
    Paint(1);
}

void EnemyView::Paint(float alpha) {
    // A fresh flash blends 85 percent towards white, so a little of the enemy's own colour
    // remains.
    const Color base = Color::Lerp(color_, kHitColor, flash_ / kFlashSeconds * 0.85f);
    if (body) body->color = base.WithAlpha(alpha);
    if (rim) rim->color = Darker(color_).WithAlpha(alpha);
    for (size_t i = 0; i < details.size() && i < detailAlphas_.size(); ++i) {
        details[i]->color.a = detailAlphas_[i] * alpha;
    }
}

}  // namespace rw
