#pragma once
#include "platform/Component.h"

namespace rw::platform {
class ShapeRenderer;
}

namespace rw {

// A pooled flash: a ring that widens and fades, then hands its object back to the pool. It emits nothing
// while the ParticleSystem above it (its pool's) has emission off. A plain timer
// rather than a routine or tween, so that bursts cost no allocation.
class BurstEffect : public platform::Component {
public:
    platform::ShapeRenderer* ring = nullptr;
    platform::ShapeRenderer* flash = nullptr;  // optional filled centre that fades faster
    float duration = 0.3f;
    float startRadius = 0.2f;
    float endRadius = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);

    float elapsed_ = 0;
    float ringAlpha_ = 1;
    float flashAlpha_ = 1;
};

}  // namespace rw
