/*
 * Climbs from the object's own transform through its parents and returns the first emitter, even
 * one with emission off.
 */
#include "platform/ParticleSystem.h"

#include "platform/GameObject.h"

namespace rw::platform {

const ParticleSystem* ParticleSystem::Governing(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (const auto* emitter = t->gameObject()->GetComponent<ParticleSystem>()) return emitter;
    }
    return nullptr;
}

}  // namespace rw::platform
