#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "HostFixture.h"
#include "platform/Camera.h"
#include "platform/QualitySettings.h"
#include "platform/ShapeRenderer.h"
#include "settings/GraphicsSettingsManager.h"
#include "settings/KCameraResolutionScaler.h"

namespace rw {
namespace {

using platform::Color;
using platform::ShapeRenderer;
using Quality = GraphicsSettingsManager::GraphicsQuality;

// The graphics levels change what reaches the screen: the lowest draws the arena at a little over half the
// resolution and leaves the shadows out.
class GraphicsLevelRenderTest : public platform::sdl::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        platform::QualitySettings::Reset();
        camera = scene->CreateGameObject("Main Camera")->AddComponent<platform::Camera>();
        camera->gameObject()->tag = "MainCamera";
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::FromHex(0x102030);
        scaler = camera->gameObject()->AddComponent<KCameraResolutionScaler>();
        manager = scene->CreateGameObject("Graphics")->AddComponent<GraphicsSettingsManager>();
        manager->cameraResolutionScaler = scaler;
        // Thin rings show every step of the resolution.
        for (int i = 1; i <= 8; ++i) {
            auto* ring = scene->CreateGameObject("Ring")->AddComponent<ShapeRenderer>();
            ring->kind = ShapeRenderer::Kind::Ring;
            ring->radius = 0.45f * static_cast<float>(i);
            ring->thickness = 0.04f;
            ring->color = Color::white();
        }
        shadow = scene->CreateGameObject("Shadow")->AddComponent<ShapeRenderer>();
        shadow->transform().SetLocalPosition({2, 0, 3.5f});
        shadow->radius = 0.8f;
        shadow->color = Color::black();
        shadow->isShadow = true;
    }
    void TearDown() override {
        platform::QualitySettings::Reset();
        HostFixture::TearDown();
    }

    std::vector<uint8_t> DrawnAt(Quality quality) {
        manager->SetGraphicsQuality(quality);
        pixels_.clear();
        Capture();
        return pixels_;
    }

    platform::Camera* camera = nullptr;
    KCameraResolutionScaler* scaler = nullptr;
    GraphicsSettingsManager* manager = nullptr;
    ShapeRenderer* shadow = nullptr;
};

TEST_F(GraphicsLevelRenderTest, TheLowestLevelDrawsAtReducedResolutionWithoutShadows) {
    const platform::Vector2 shadowAt{540 + 2 * 192, 960 - 3.5f * 192};
    const std::vector<uint8_t> veryHigh = DrawnAt(Quality::VeryHigh);
    EXPECT_THAT(At(shadowAt), platform::sdl::testing::IsRgb(0, 0, 0));
    const std::vector<uint8_t> again = DrawnAt(Quality::VeryHigh);
    EXPECT_EQ(again, veryHigh);  // the same level draws the same picture

    const std::vector<uint8_t> low = DrawnAt(Quality::Low);
    EXPECT_FLOAT_EQ(camera->renderScale, 0.55f);
    EXPECT_THAT(At(shadowAt), platform::sdl::testing::IsRgb(0x10, 0x20, 0x30));
    ASSERT_EQ(low.size(), veryHigh.size());
    size_t changed = 0;
    for (size_t i = 0; i < low.size(); i += 4) {
        const int difference = std::abs(low[i] - veryHigh[i]) + std::abs(low[i + 1] - veryHigh[i + 1]) +
                               std::abs(low[i + 2] - veryHigh[i + 2]);
        if (difference > 24) ++changed;
    }
    // The ring edges soften and move by parts of a pixel all round, well beyond the shadow's own disc.
    const size_t shadowPixels = static_cast<size_t>(3.14f * 0.8f * 0.8f * 96 * 96);
    EXPECT_GT(changed, shadowPixels + 2000) << changed;

    // Back up a level: the full picture returns once the scaler is off.
    EXPECT_EQ(DrawnAt(Quality::VeryHigh), veryHigh);
}

}  // namespace
}  // namespace rw
