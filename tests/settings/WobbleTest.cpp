/*
 * Ticks two wobbling objects, compares the position of one with sines computed from the same
 * clock, then checks that different offsets keep the two apart.
 */
#include "settings/Wobble.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"

using namespace rw;

namespace {

TEST(Wobble, FloatsOnThreePhaseShiftedSinesAndDrawsAWholeOffset) {
    platform::Time::Reset();
    platform::Scene scene;
    auto* a = scene.CreateGameObject("a")->AddComponent<Wobble>();
    auto* b = scene.CreateGameObject("b")->AddComponent<Wobble>();
    a->speed = b->speed = 2;
    a->amount = b->amount = 0.5f;
    scene.RunFrames(1);
    for (const Wobble* w : {a, b}) {
        EXPECT_GE(w->offset, 0.0f);
        EXPECT_LE(w->offset, 3.0f);
        EXPECT_EQ(w->offset, std::floor(w->offset));
    }
    // Replaces the drawn offsets with fixed ones: 0 leaves the bare formula, where y and z run a
    // quarter and a half turn ahead of x, and 2 puts b out of step with a.
    a->offset = 0;
    b->offset = 2;
    scene.Tick(1.0f);
    const double phase = platform::Time::time * 2;
    const platform::Vector3 p = a->transform().localPosition();
    EXPECT_NEAR(p.x, 0.5 * std::sin(phase), 1e-4);
    EXPECT_NEAR(p.y, 0.5 * std::cos(phase), 1e-4);
    EXPECT_NEAR(p.z, -0.5 * std::sin(phase), 1e-4);
    EXPECT_GT((a->transform().localPosition() - b->transform().localPosition()).magnitude(), 0.1f);
}

}  // namespace
