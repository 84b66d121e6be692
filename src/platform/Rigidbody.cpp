/*
 * Applies both velocities for one frame; the length of angularVelocity is the turning speed and
 * its direction the axis.
 */
#include "platform/Rigidbody.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace rw::platform {

void Rigidbody::Update() {
    transform().Translate(velocity * Time::deltaTime);
    float speed = angularVelocity.magnitude();
    if (speed == 0) return;
    float degrees = speed * Time::deltaTime / Quaternion::kDegToRad;
    transform().SetRotation(Quaternion::AngleAxis(degrees, angularVelocity) * transform().rotation());
}

}  // namespace rw::platform
