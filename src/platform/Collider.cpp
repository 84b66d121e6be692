#include "platform/Collider.h"

#include "platform/PhysicsWorld.h"
#include "platform/SceneRegistry.h"
#include "platform/Transform.h"

namespace rw::platform {

void Collider::SetCenter(const Vector3& center) {
    if (SameBits(center, center_)) return;
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    keptVersion_ = 0;
    transform().NoteWatchedChange();
}

// While listed, the collider watches its transform, so that the broad phase hears when it moves.
void Collider::OnEnable() {
    SceneRegistry<Collider>::Add(scene(), this);
    transform().Watch();
}

void Collider::OnDisable() {
    transform().Unwatch();
    SceneRegistry<Collider>::Remove(scene(), this);
    if (PhysicsWorld::Instance) PhysicsWorld::Instance->ColliderRemoved(this);
}

}  // namespace rw::platform
