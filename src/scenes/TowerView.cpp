/*
 * Derives the tower's look each frame from state that other components hold. Awake records the
 * stones' starting colours and the barrel's resting z; LateUpdate works from those records and not
 * from the last frame's result, so tints and kicks do not add up over time.
 */
#include "scenes/TowerView.h"

#include <algorithm>

#include "combat/Animator.h"
#include "combat/HealthManager.h"
#include "combat/TowerDamageIndication.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace rw {
namespace {
using platform::Color;

constexpr Color kHurt = Color::FromHex(0xff3b30);
constexpr Color kRuined = Color::FromHex(0x3a3d46);
constexpr float kRecoilSeconds = 0.12f;
constexpr float kRecoilDistance = 0.35f;
}  // namespace

void TowerView::Awake() {
    for (const platform::ShapeRenderer* stone : stones) colors_.push_back(stone->color);
    if (barrel) barrelRest_ = barrel->localPosition().z;
}

void TowerView::LateUpdate() {
    Tint();
    Recoil(platform::Time::deltaTime);
}

void TowerView::Tint() {
    // The flash fades from the damage colour back to black; its red channel says how strong it still is.
    const float hurt = damageIndication ? std::clamp(damageIndication->emission.r, 0.0f, 1.0f) : 0.0f;
    const bool ruined = health && health->isDead;
    for (size_t i = 0; i < stones.size() && i < colors_.size(); ++i) {
        const Color base = ruined ? Color::Lerp(colors_[i], kRuined, 0.75f) : colors_[i];
        // Full hurt goes 70% of the way to red, so the stone's own or ruined colour still shows;
        // alpha comes from the recorded colour.
        stones[i]->color = Color::Lerp(base, kHurt, hurt * 0.7f).WithAlpha(colors_[i].a);
    }
}

void TowerView::Recoil(float dt) {
    if (animator) {
        const int32_t shots = animator->TriggerCount("AttackTrigger");
        // Any change of the count restarts the kick, so two shots within one frame give one
        // recoil.
        if (shots != shots_) recoil_ = kRecoilSeconds;
        shots_ = shots;
    }
    recoil_ = std::max(0.0f, recoil_ - dt);
    // With 0.06 s of the 0.12 s left, kick is 0.5: the barrel sits 0.175 behind its rest and the
    // flash is half opaque.
    const float kick = recoil_ / kRecoilSeconds;
    if (barrel) {
        platform::Vector3 at = barrel->localPosition();
        at.z = barrelRest_ - kRecoilDistance * kick;
        barrel->SetLocalPosition(at);
    }
    if (muzzleFlash) muzzleFlash->color.a = kick;
}

}  // namespace rw
