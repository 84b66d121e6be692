/*
 * Turns the range stat into the turret's reach and into what the screen shows. UpdateAttackRange
 * recomputes the stat, hands it to the turret at once, then starts tweens for camera size, ring
 * scale and ring opacity. Those tweens share this object as their target, so the next call can
 * stop them together. The start-up coroutine makes the first call, with the flash, after a short
 * wait.
 */
#include "combat/UpgradeAnimations.h"

#include "combat/PlayerTurret.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/Tween.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
constexpr float kZoomSeconds = 0.4f;
constexpr float kRingSeconds = 0.7f;
constexpr float kFlashSeconds = 0.3f;
}  // namespace

void UpgradeAnimations::Start() { StartCoroutine(ShowWhenReady()); }

platform::Routine UpgradeAnimations::ShowWhenReady() {
    // The tower and the stats settle in their own first frames.
    co_await platform::WaitFrames(2);
    if (attackRangeFX) attackRangeFX->color.a = attackRangeOpacity;
    UpdateAttackRange(true);
}

void UpgradeAnimations::UpdateAttackRange(bool flash) {
    auto* stats = UpgradesAllDataSingleton::Instance;
    if (!stats || !stats->attackRange) return;
    stats->UpdateValue(*stats->attackRange);
    // narrowing: the turret keeps its range in 32 bits
    const float range = static_cast<float>(stats->attackRange->value);
    if (PlayerTurret::Instance) PlayerTurret::Instance->attackRange = range;
    // Tweens from an earlier call would keep writing the same sizes, scale and alpha, so they stop
    // before new ones start.
    platform::Tween::KillTarget(this);
    // A curve value of 12 with a zoomLevel of 2 gives a camera size of 10.
    const float size = cameraSizeCurve.Evaluate(range) - zoomLevel;
    if (platform::Camera* main = platform::Camera::Main(scene())) ZoomTo(*main, size, UICamera);
    if (worldCamera) ZoomTo(*worldCamera, size, nullptr);
    if (attackRange) {
        platform::Tween::Scale(attackRange->transform(), {range, range, range}, kRingSeconds)
            .SetEase(platform::Ease::OutExpo)
            .SetTarget(this);
    }
    if (flash && attackRangeFX) {
        platform::ShapeRenderer* ring = attackRangeFX;
        // Restarting from the resting opacity gives every flash the same fade, even after one was
        // cut short.
        ring->color.a = attackRangeOpacity;
        platform::Tween::Fade(
            *ring, [ring] { return ring->color.a; }, [ring](float a) { ring->color.a = a; }, 1.0f, kFlashSeconds)
            .SetEase(platform::Ease::Linear)
            .SetTarget(this);
    }
}

void UpgradeAnimations::ZoomTo(platform::Camera& camera, float size, platform::Camera* follower) {
    platform::Camera* target = &camera;
    platform::Tween::Fade(
        camera, [target] { return target->orthographicSize; }, [target](float s) { target->orthographicSize = s; },
        size, kZoomSeconds)
        .SetEase(platform::Ease::InOutQuad)
        .SetTarget(this)
        .OnComplete([follower, size] {
            // The follower is not tweened: it takes the final size in one step when the zoom
            // completes.
            if (follower) follower->orthographicSize = size;
        });
}

}  // namespace rw
