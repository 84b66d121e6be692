#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/QualitySettings.h"

namespace rw::platform {
class ParticleSystem;
}

namespace rw {

class KCameraResolutionScaler;

// The four graphics levels. Each one sets the shadows, the effects' particle emission, the resolution
// scaler and its render scale, and the frame rate aimed at.
class GraphicsSettingsManager : public platform::Component {
public:
    enum class GraphicsQuality : int32_t { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
    static constexpr int32_t kLevelCount = 4;

    struct QualityLevel {
        platform::QualitySettings::ShadowQuality shadows;
        bool particleEmission;
        bool resolutionScaler;
        std::optional<float> renderScale;  // none: the scaler keeps its own
        int32_t targetFrameRate;
    };
    static const QualityLevel& Level(GraphicsQuality quality);
    // None for a number that is no level.
    static std::optional<GraphicsQuality> FromIndex(int32_t index);

    GraphicsQuality currentGraphicsQuality = GraphicsQuality::Medium;
    std::vector<platform::ParticleSystem*> particleSystems;
    KCameraResolutionScaler* cameraResolutionScaler = nullptr;

    void SetGraphicsQuality(GraphicsQuality graphicsQuality);
    void ToggleParticleSystems(bool isEnabled);

protected:
    void Start() override;
};

}  // namespace rw
