#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class Image;
}  // namespace rw::platform

namespace rw {

class PlayerData;
class UpgradeAnimations;

// The zoom button of the settings screen: three steps that bring the battle camera closer by 0,
// zoomedInSize1 or zoomedInSize2 world units than the tower's range asks for; the step is the player's
// zoomLevel.
class ZoomSettings : public platform::Component {
public:
    static constexpr int32_t kStepCount = 3;

    platform::Button* zoomButton = nullptr;
    std::vector<platform::Image*> indicatorCircles;
    platform::Color selectedColor{0, 1, 0, 1};
    platform::Color unselectedColor{0.5f, 0.5f, 0.5f, 1};
    float zoomedInSize1 = 5;
    float zoomedInSize2 = 10;
    int32_t currentIndex = 0;
    PlayerData* playerData = nullptr;
    UpgradeAnimations* cameraZoom = nullptr;  // UpgradeAnimations::Instance when unset

    float ZoomAmount(int32_t step) const;
    void ToggleZoom();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Apply();
};

}  // namespace rw
