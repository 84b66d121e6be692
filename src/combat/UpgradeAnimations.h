#pragma once
#include "platform/Curve.h"
#include "platform/Singleton.h"

namespace rw::platform {
class Camera;
class ShapeRenderer;
}  // namespace rw::platform

namespace rw {

// Shows the tower's range: the ring on the ground and a camera that zooms out as the range grows.
class UpgradeAnimations : public platform::Singleton<UpgradeAnimations> {
public:
    platform::GameObject* attackRange = nullptr;       // the ring
    platform::ShapeRenderer* attackRangeFX = nullptr;  // its look; the opacity is its colour's alpha
    float attackRangeOpacity = 0.3f;
    platform::Camera* worldCamera = nullptr;
    platform::Camera* UICamera = nullptr;
    platform::Curve cameraSizeCurve;  // range -> camera size
    float zoomLevel = 0;              // subtracted from the size

    // Takes the range stat again and shows it; `flash` also fades the ring in.
    void UpdateAttackRange(bool flash);

protected:
    void Start() override;

private:
    platform::Routine ShowWhenReady();
    void ZoomTo(platform::Camera& camera, float size, platform::Camera* follower);
};

}  // namespace rw
