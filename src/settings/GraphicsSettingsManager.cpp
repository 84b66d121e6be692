/*
 * Keeps one table row of settings per graphics level and pushes the chosen row out to the global
 * quality settings, the listed particle systems and the camera's resolution scaler. The level is
 * applied at start and again on every change, and the current one is remembered for the save and
 * the settings screen.
 */
#include "settings/GraphicsSettingsManager.h"

#include <array>

#include "platform/ParticleSystem.h"
#include "settings/KCameraResolutionScaler.h"

namespace rw {
namespace {
using Shadows = platform::QualitySettings::ShadowQuality;

// Indexed by the enum's value, so the rows must stay in the order Low to VeryHigh, with the values
// in the field order of QualityLevel.
constexpr std::array<GraphicsSettingsManager::QualityLevel, GraphicsSettingsManager::kLevelCount> kLevels = {{
    {Shadows::Disable, false, true, 0.55f, 40},
    {Shadows::HardOnly, true, true, 0.7f, 45},
    {Shadows::HardOnly, true, true, 0.8f, 45},
    {Shadows::HardOnly, true, false, std::nullopt, 60},
}};
}  // namespace

const GraphicsSettingsManager::QualityLevel& GraphicsSettingsManager::Level(GraphicsQuality quality) {
    // There is no range check here; a raw number has to pass FromIndex first, which turns away -1
    // or 4.
    return kLevels[static_cast<size_t>(quality)];
}

std::optional<GraphicsSettingsManager::GraphicsQuality> GraphicsSettingsManager::FromIndex(int32_t index) {
    if (index < 0 || index >= kLevelCount) return std::nullopt;
    return static_cast<GraphicsQuality>(index);
}

// After the save has set the level.
void GraphicsSettingsManager::Start() { SetGraphicsQuality(currentGraphicsQuality); }

void GraphicsSettingsManager::SetGraphicsQuality(GraphicsQuality graphicsQuality) {
    currentGraphicsQuality = graphicsQuality;
    const QualityLevel& level = Level(graphicsQuality);
    platform::QualitySettings::shadows = level.shadows;
    ToggleParticleSystems(level.particleEmission);
    if (cameraResolutionScaler) {
        cameraResolutionScaler->SetEnabled(level.resolutionScaler);
        // VeryHigh names no scale, so the scaler, switched off by that row, keeps the last one;
        // going on to Low sets 0.55 again.
        if (level.renderScale) cameraResolutionScaler->renderScale = *level.renderScale;
    }
    platform::QualitySettings::targetFrameRate = level.targetFrameRate;
}

void GraphicsSettingsManager::ToggleParticleSystems(bool isEnabled) {
    for (platform::ParticleSystem* system : particleSystems) {
        if (system) system->emissionEnabled = isEnabled;
    }
}

}  // namespace rw
