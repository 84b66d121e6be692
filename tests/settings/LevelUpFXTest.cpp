/*
 * Ticks a scene by hand to sample the opacity of two images during a one-second fade started by
 * Animate, including a restart halfway through.
 */
#include "settings/LevelUpFX.h"

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

using namespace rw;

namespace {

TEST(LevelUpFX, ImagesLightUpAtOnceAndFadeOutWithAnOutQuadEase) {
    platform::Time::Reset();
    platform::Scene scene;
    auto* object = scene.CreateGameObject("flash");
    auto* fx = object->AddComponent<LevelUpFX>();
    for (int i = 0; i < 2; ++i) {
        auto* image = scene.CreateGameObject("image", object)->AddComponent<platform::Image>();
        image->color.a = 0;
        fx->images.push_back(image);
    }
    fx->Animate();
    for (auto* image : fx->images) EXPECT_EQ(image->color.a, 1.0f);
    scene.Tick(0.5f);
    // OutQuad(0.5) is 1 - 0.5 * 0.5 = 0.75, which leaves an opacity of 0.25.
    for (auto* image : fx->images) EXPECT_NEAR(image->color.a, 0.25f, 0.02f);  // 1 - OutQuad(0.5)

    fx->Animate();  // pressed again: from full opacity, the old fade no longer pulls it down
    EXPECT_EQ(fx->images[0]->color.a, 1.0f);
    scene.Tick(0.5f);
    EXPECT_NEAR(fx->images[0]->color.a, 0.25f, 0.02f);
    // The restarted fade is now 1.1 seconds old, past its end, so the opacity must rest at exactly
    // 0.
    scene.Tick(0.6f);
    EXPECT_EQ(fx->images[0]->color.a, 0.0f);
}

}  // namespace
