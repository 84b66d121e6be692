#pragma once
#include "platform/Component.h"

namespace rw::platform {

// An emitter's settings. Effects that spawn under an object with one emit only while its emission is on.
class ParticleSystem : public Component {
public:
    ParticleSystem() { DeclareNoFrameCalls(typeid(ParticleSystem)); }

    bool emissionEnabled = true;

    // The emitter on this object or the nearest one above it; null when none.
    static const ParticleSystem* Governing(const GameObject& object);
};

}  // namespace rw::platform
