/*
 * Lists a scene's enabled shapes by sortingOrder, then by when they were enabled. Removal from the
 * registry moves its last item into the gap, which loses the enable order, so All restores it from
 * enabledAt_.
 */
#include "platform/ShapeRenderer.h"

#include <algorithm>

#include "platform/SceneRegistry.h"
#include "platform/Transform.h"

namespace rw::platform {

void ShapeRenderer::All(const Scene* scene, std::vector<ShapeRenderer*>& out) {
    const std::vector<ShapeRenderer*>& live = SceneRegistry<ShapeRenderer>::Items(scene);
    out.assign(live.begin(), live.end());
    // Every key differs, so the unstable sort gives one order, and sorts without a scratch buffer.
    std::sort(out.begin(), out.end(), [](const ShapeRenderer* a, const ShapeRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enabledAt_ < b->enabledAt_;
    });
}

// Local y goes to the z axis: (2, 5) is transformed as (2, 0, 5).
Vector3 ShapeRenderer::ToWorld(const Vector2& local) const { return transform().TransformPoint({local.x, 0, local.y}); }

void ShapeRenderer::OnEnable() {
    // A fresh number at each enabling puts a re-enabled shape after its equals.
    enabledAt_ = ++lastEnabled_;
    SceneRegistry<ShapeRenderer>::AddUnordered(scene(), this);
}

void ShapeRenderer::OnDisable() { SceneRegistry<ShapeRenderer>::RemoveUnordered(scene(), this); }

}  // namespace rw::platform
