#pragma once
#include "platform/Singleton.h"

namespace rw::platform {
class Camera;
}

namespace rw {

// The screen shake of hits: a short decaying wobble of the camera's view, strong for bosses and
// tower-shaking shots, light otherwise.
class CameraShake : public platform::Singleton<CameraShake> {
public:
    platform::Camera* target = nullptr;  // the camera on this object when not set
    float strongMagnitude = 0.6f;        // world units
    float lightMagnitude = 0.15f;
    float duration = 0.25f;  // seconds

    void Shake(bool strong);
    float remaining() const { return remaining_; }

protected:
    void SingletonAwake() override;
    void Update() override;

private:
    float magnitude_ = 0;
    float remaining_ = 0;
};

}  // namespace rw
