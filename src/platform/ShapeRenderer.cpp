#include "platform/ShapeRenderer.h"

#include "platform/SceneRegistry.h"
#include "platform/Transform.h"

namespace rw::platform {

void ShapeRenderer::All(const Scene* scene, std::vector<ShapeRenderer*>& out) {
    SceneRegistry<ShapeRenderer>::CopyInDrawOrder(scene, out);
}

Vector3 ShapeRenderer::ToWorld(const Vector2& local) const { return transform().TransformPoint({local.x, 0, local.y}); }

void ShapeRenderer::OnEnable() { SceneRegistry<ShapeRenderer>::Add(scene(), this); }

void ShapeRenderer::OnDisable() { SceneRegistry<ShapeRenderer>::Remove(scene(), this); }

}  // namespace rw::platform
