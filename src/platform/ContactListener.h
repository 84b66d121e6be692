#pragma once

namespace rw::platform {

class Collider;

// Mixed into a Component to hear trigger contacts of the colliders on its own object. Each call names
// the other collider. Only active, enabled components hear them; PhysicsWorld sends them.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace rw::platform
