#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class Image;
}  // namespace rw::platform

namespace rw {

class GraphicsSettingsManager;

// The graphics button of the settings screen: each press goes one level up, from the highest back to the
// lowest; circle i lights while i is at most the level.
class GraphicsSettingsUI : public platform::Component {
public:
    GraphicsSettingsManager* graphicsSettingsManager = nullptr;
    platform::Button* graphicsQualityButton = nullptr;
    std::vector<platform::Image*> indicatorCircles;
    platform::Color selectedColor{0, 1, 0, 1};
    platform::Color unselectedColor{0.5f, 0.5f, 0.5f, 1};
    int32_t currentQualityIndex = 0;
    std::array<std::string, 4> qualityLabels = {"Low", "Medium", "High", "Very High"};  // not shown

    void ToggleGraphicsQuality();

    // Circle i takes `selected` when i <= index, `unselected` otherwise.
    static void ColourCircles(const std::vector<platform::Image*>& circles, int32_t index, platform::Color selected,
                              platform::Color unselected);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ReadLevel();
};

}  // namespace rw
