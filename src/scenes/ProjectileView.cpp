#include "scenes/ProjectileView.h"

#include <algorithm>

#include "combat/MainProjectile.h"
#include "platform/GameObject.h"
#include "platform/ShapeRenderer.h"

namespace rw {

void ProjectileView::Awake() { projectile_ = GetComponent<MainProjectile>(); }

// The shooter has placed the projectile and set its damage before activating it.
void ProjectileView::OnEnable() {
    start_ = transform().position();
    const Palette& palette = projectile_ && projectile_->isCritical ? critical : normal;
    if (core) core->color = palette.core;
    if (glow) glow->color = palette.glow;
    if (trail) {
        trail->color = palette.trail;
        trail->points.assign(2, {0, 0});
    }
}

void ProjectileView::LateUpdate() {
    if (!trail || trail->points.size() < 2) return;
    // The trail grows out of the muzzle instead of reaching back behind it.
    const float travelled = platform::Vector3::Distance(transform().position(), start_);
    trail->points[1] = {0, -std::min(trailLength, travelled)};
}

}  // namespace rw
