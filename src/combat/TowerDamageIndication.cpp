#include "combat/TowerDamageIndication.h"

#include <algorithm>

#include "platform/Time.h"

namespace rw {

void TowerDamageIndication::Start() { emission = startEmissionColor; }

void TowerDamageIndication::DamageIndication() {
    emission = damageEmissionColor;
    elapsed_ = 0;
    flashing_ = true;
}

// A plain timer rather than a tween: the tower is hit nearly every frame in a full battle, and a
// tween per hit would allocate.
void TowerDamageIndication::Update() {
    if (!flashing_) return;
    elapsed_ += platform::Time::deltaTime;
    const float t = indicationDuration > 0 ? std::min(1.0f, elapsed_ / indicationDuration) : 1.0f;
    emission = platform::Color::Lerp(damageEmissionColor, startEmissionColor, t);
    flashing_ = t < 1.0f;
}

}  // namespace rw
