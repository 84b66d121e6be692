#pragma once
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Singleton.h"

namespace rw::platform {

class Collider;

// Steps the trigger contacts of its scene once per frame, in LateUpdate after everything has moved.
// A pair of colliders on different objects, at least one of them a trigger, is in contact while they
// overlap: in the step it starts the listeners of both objects hear OnTriggerEnter, in every later
// step OnTriggerStay, and OnTriggerExit once they part. Disabling or deactivating either collider ends
// the contact at once; destroying one ends it in the next step or when the object goes, whichever
// comes first. Each trigger is tested against the colliders the broad phase finds near it.
class PhysicsWorld : public Singleton<PhysicsWorld> {
public:
    // Called by a collider that stops taking part.
    void ColliderRemoved(Collider* collider);
    size_t ContactCount() const { return contacts_.size(); }

protected:
    void LateUpdate() override;

private:
    struct Contact {
        Collider* a;
        Collider* b;
        bool entered = false;   // OnTriggerEnter has been sent
        bool touching = false;  // overlapping in this step
        bool ended = false;     // gone; removed once no dispatch is running
    };
    enum class Phase { Enter, Stay, Exit };

    void FindOverlaps();
    void Touch(Collider* a, Collider* b);
    void Dispatch();
    void Notify(size_t contact, Phase phase);
    void End(size_t contact);
    void Compact();

    std::vector<Contact> contacts_;
    std::vector<Sphere> bounds_;    // per live collider, rebuilt each step
    std::vector<uint32_t> nearby_;  // the grid's candidates near one trigger
    int dispatching_ = 0;
};

}  // namespace rw::platform
