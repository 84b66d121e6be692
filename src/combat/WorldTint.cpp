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

void WorldTint::OnEnable() {
    if (!shape || !LevelManager::Instance) return;
    const WorldEnvironment* environment = LevelManager::Instance->CurrentEnvironment();
    if (!environment) return;
    const platform::Color& tint = environment->enemyTint;
    shape->color = {baseColor.r * tint.r, baseColor.g * tint.g, baseColor.b * tint.b, baseColor.a * tint.a};
}

}  // namespace rw
