#include "platform/Collider.h"

#include "platform/PhysicsWorld.h"
#include "platform/SceneRegistry.h"

namespace rw::platform {

void Collider::OnEnable() { SceneRegistry<Collider>::Add(scene(), this); }

void Collider::OnDisable() {
    SceneRegistry<Collider>::Remove(scene(), this);
    if (PhysicsWorld::Instance) PhysicsWorld::Instance->ColliderRemoved(this);
}

}  // namespace rw::platform
