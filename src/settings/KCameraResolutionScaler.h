#pragma once
#include "platform/Component.h"

namespace rw::platform {
class Camera;
}

namespace rw {

// Draws the camera's view at a fraction of the screen's resolution and stretches it over the screen: cheaper
// frames on weak phones, at the cost of sharpness. While enabled the camera takes renderScale; disabling or
// destroying the component puts the camera's own scale back.
class KCameraResolutionScaler : public platform::Component {
public:
    enum class FilterMode { Point, Bilinear };

    platform::Camera* camera = nullptr;  // its own object's camera when unset
    float renderScale = 1;
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply();

    float originalScale_ = 1;
    bool originalBilinear_ = true;
    bool applied_ = false;
};

}  // namespace rw
