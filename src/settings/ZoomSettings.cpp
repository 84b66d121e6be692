/*
 * Cycles the zoom step and hands it to the camera. Enabling the component loads the step from the
 * player data, a press advances it and stores it there, and both paths end in Apply, which colours
 * the circles and sets the camera's amount.
 */
#include "settings/ZoomSettings.h"

#include <string>

#include "combat/UpgradeAnimations.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "settings/GraphicsSettingsUI.h"

namespace rw {

float ZoomSettings::ZoomAmount(int32_t step) const {
    switch (step) {
        case 1:
            return zoomedInSize1;
        case 2:
            return zoomedInSize2;
        default:
            return 0;
    }
}

void ZoomSettings::Start() {
    if (zoomButton) zoomButton->onClick.Add(this, [this] { ToggleZoom(); });
    OnEnable();
}

// The step may have come from the save after the screen was built.
void ZoomSettings::OnEnable() {
    if (!playerData) return;
    currentIndex = playerData->zoomLevel;
    // An out-of-range level is also reset in the player data, so the next enabling does not warn
    // again.
    if (currentIndex < 0 || currentIndex >= kStepCount) {
        platform::Log::Warning("Zoom level " + std::to_string(currentIndex) + " is no zoom step; using 0");
        currentIndex = 0;
        playerData->zoomLevel = 0;
    }
    Apply();
}

void ZoomSettings::ToggleZoom() {
    // The modulo wraps the last step to the first: 0, 1, 2, 0.
    currentIndex = (currentIndex + 1) % kStepCount;
    if (playerData) playerData->zoomLevel = currentIndex;
    Apply();
}

void ZoomSettings::Apply() {
    // The circles come before the camera check, so they show the step even when no camera is
    // found.
    GraphicsSettingsUI::ColourCircles(indicatorCircles, currentIndex, selectedColor, unselectedColor);
    UpgradeAnimations* zoom = cameraZoom ? cameraZoom : UpgradeAnimations::Instance;
    if (!zoom) return;
    const float amount = ZoomAmount(currentIndex);
    if (zoom->zoomLevel == amount) return;  // re-fitting only when the step changed keeps a running zoom
    zoom->zoomLevel = amount;
    zoom->UpdateAttackRange(false);
}

}  // namespace rw
