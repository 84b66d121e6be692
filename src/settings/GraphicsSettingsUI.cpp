/*
 * Mirrors the manager's level in a row of circles and steps it on each button press. The level is
 * read again whenever the screen is enabled, so the next step starts from the level really in use.
 */
#include "settings/GraphicsSettingsUI.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "settings/GraphicsSettingsManager.h"

namespace rw {

void GraphicsSettingsUI::ColourCircles(const std::vector<platform::Image*>& circles, int32_t index,
                                       platform::Color selected, platform::Color unselected) {
    for (size_t i = 0; i < circles.size(); ++i) {
        // With index 1 and four circles, circles 0 and 1 take the selected colour and 2 and 3 the
        // other.
        if (circles[i]) circles[i]->color = static_cast<int32_t>(i) <= index ? selected : unselected;
    }
}

void GraphicsSettingsUI::Start() {
    if (graphicsQualityButton) graphicsQualityButton->onClick.Add(this, [this] { ToggleGraphicsQuality(); });
    ReadLevel();
}

// The level may have come from the save after the screen was built.
void GraphicsSettingsUI::OnEnable() { ReadLevel(); }

void GraphicsSettingsUI::ReadLevel() {
    if (graphicsSettingsManager) {
        currentQualityIndex = static_cast<int32_t>(graphicsSettingsManager->currentGraphicsQuality);
    }
    ColourCircles(indicatorCircles, currentQualityIndex, selectedColor, unselectedColor);
}

void GraphicsSettingsUI::ToggleGraphicsQuality() {
    // From 3 this gives (3 + 1) % 4 = 0, back to Low.
    currentQualityIndex = (currentQualityIndex + 1) % GraphicsSettingsManager::kLevelCount;
    if (graphicsSettingsManager) {
        // The remainder keeps a valid index within 0 to 3, so FromIndex has a value to
        // dereference.
        graphicsSettingsManager->SetGraphicsQuality(*GraphicsSettingsManager::FromIndex(currentQualityIndex));
    }
    ColourCircles(indicatorCircles, currentQualityIndex, selectedColor, unselectedColor);
}

}  // namespace rw
