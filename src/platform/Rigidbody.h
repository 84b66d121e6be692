#pragma once
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace rw::platform {

// Kinematic motion: moves and turns its object by its velocities every frame, in scaled time. Nothing
// pushes it; contacts come from the colliders alone.
class Rigidbody : public Component {
public:
    Vector3 velocity;         // world units per second
    Vector3 angularVelocity;  // axis times radians per second, in world space

    void ResetVelocity() { velocity = angularVelocity = Vector3::zero(); }

protected:
    void Update() override;
};

}  // namespace rw::platform
