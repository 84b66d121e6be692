#pragma once
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace rw::platform {
class Camera;
class RectTransform;
class Transform;
}  // namespace rw::platform

namespace rw {

// Keeps a screen element on a point of the world as the camera zooms and shakes: the tower's health bar
// stays under the tower. The element's rectangle must be anchored at the canvas' top-left corner.
class ScreenAnchor : public platform::Component {
public:
    platform::Transform* target = nullptr;
    platform::Camera* camera = nullptr;
    platform::Vector3 worldOffset;
    platform::Vector2 screenOffset;  // canvas pixels, +y down

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    platform::RectTransform* rect_ = nullptr;
};

}  // namespace rw
