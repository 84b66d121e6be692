/*
 * Recolours a shape from its stored base colour whenever the component is enabled. Add stores that
 * colour first, and starting from it each time keeps tints of successive worlds from multiplying
 * together.
 */
#include "combat/WorldTint.h"

#include "combat/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ShapeRenderer.h"

namespace rw {

WorldTint* WorldTint::Add(platform::ShapeRenderer& shape) {
    auto* tint = shape.gameObject()->AddComponent<WorldTint>();
    tint->shape = &shape;
    tint->baseColor = shape.color;
    // Already showing: it missed its enable while unwired.
    if (tint->isActiveAndEnabled()) tint->OnEnable();
    return tint;
}

platform::Color WorldTint::InCurrentWorld(const platform::Color& base) {
    const WorldEnvironment* environment =
        LevelManager::Instance ? LevelManager::Instance->CurrentEnvironment() : nullptr;
    if (!environment) return base;
    const platform::Color& tint = environment->enemyTint;
    // Channels multiply, alpha included: a base red of 0.8 under a tint of 0.5 gives 0.4.
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

void WorldTint::OnEnable() {
    if (shape) shape->color = InCurrentWorld(baseColor);
}

}  // namespace rw
