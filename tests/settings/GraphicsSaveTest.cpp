/*
 * Sends a graphics level through a save section and back, then shows a burst effect under an
 * emitter in a running scene. Before each load the manager stands at a level other than the
 * expected one, so a load that did nothing would fail. Quality settings are static state, so the
 * first test resets them on entry and again at its end.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/ShapeRenderer.h"
#include "scenes/BurstEffect.h"
#include "settings/GraphicsSaveSection.h"
#include "settings/GraphicsSettingsManager.h"

namespace rw {
namespace {

using Quality = GraphicsSettingsManager::GraphicsQuality;

TEST(GraphicsSaveTest, TheLevelRoundTripsAndAMissingOrBrokenKeyPlaysAtHigh) {
    platform::QualitySettings::Reset();
    platform::Scene scene;
    auto* manager = scene.CreateGameObject("Graphics")->AddComponent<GraphicsSettingsManager>();
    GraphicsSaveSection section(*manager);
    platform::SaveKeySet keys;
    manager->SetGraphicsQuality(Quality::Low);
    section.Save(keys);
    EXPECT_EQ(keys.GetInt("GraphicsSetting", -1), 0);

    // Moves away from the saved level, so Low after the load can only have come from the key.
    manager->SetGraphicsQuality(Quality::VeryHigh);
    section.Load(keys);
    EXPECT_EQ(manager->currentGraphicsQuality, Quality::Low);
    EXPECT_EQ(platform::QualitySettings::targetFrameRate, 40);

    // The manager still holds Low from the load above; an empty key set must actively write High
    // rather than leave the level alone.
    section.Load(platform::SaveKeySet{});
    EXPECT_EQ(manager->currentGraphicsQuality, Quality::High);

    platform::LogCapture log;
    keys.SetInt("GraphicsSetting", 7);
    manager->SetGraphicsQuality(Quality::Low);
    section.Load(keys);
    EXPECT_EQ(manager->currentGraphicsQuality, Quality::High);
    EXPECT_TRUE(log.Contains("Save key GraphicsSetting holds 7, which is no graphics level; playing at High"));
    platform::QualitySettings::Reset();
}

// A burst under an emitter whose emission is off shows nothing and goes back to its pool at once.
TEST(GraphicsSaveTest, BurstsUnderAnEmitterWithEmissionOffDrawNothing) {
    platform::Scene scene;
    platform::GameObject* pool = scene.CreateGameObject("Pool - Bursts");
    auto* emitter = pool->AddComponent<platform::ParticleSystem>();
    platform::GameObject* object = scene.CreateGameObject("Burst", pool);
    object->SetActive(false);
    auto* burst = object->AddComponent<BurstEffect>();
    burst->ring = object->AddComponent<platform::ShapeRenderer>();
    burst->ring->color = platform::Color::white();

    // Emission is still on here: this showing proves that the ring can become visible at all, so
    // the zero alpha below means something.
    object->SetActive(true);
    scene.RunFrames(1);
    EXPECT_GT(burst->ring->color.a, 0);
    object->SetActive(false);

    emitter->emissionEnabled = false;
    object->SetActive(true);
    // Checked before any frame runs, because activation itself must leave the ring transparent,
    // without one visible frame.
    EXPECT_EQ(burst->ring->color.a, 0);
    scene.RunFrames(1);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace rw
