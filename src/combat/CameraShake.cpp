#include "combat/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Time.h"

namespace rw {

void CameraShake::SingletonAwake() {
    if (!target) target = GetComponent<platform::Camera>();
}

void CameraShake::Shake(bool strong) {
    // A light shake never cuts a strong one short.
    const float magnitude = strong ? strongMagnitude : lightMagnitude;
    if (remaining_ > 0 && magnitude < magnitude_) return;
    magnitude_ = magnitude;
    remaining_ = duration;
}

void CameraShake::Update() {
    if (!target || remaining_ <= 0) return;
    remaining_ = std::max(0.0f, remaining_ - platform::Time::unscaledDeltaTime);
    const float fade = duration > 0 ? remaining_ / duration : 0.0f;
    // A fixed pattern instead of random draws keeps seeded battles independent of the screen effects.
    const float phase = remaining_ * 90.0f;
    target->shake = platform::Vector3(std::sin(phase), 0, std::cos(phase * 1.3f)) * (magnitude_ * fade);
}

}  // namespace rw
