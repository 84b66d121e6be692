/*
 * Tests tweens by running a scene in fixed frames of 1/60 s and looking at the object afterwards.
 * A Tween call registers work with the TweenRunner, which moves the target as frames run, and the
 * chained setters adjust the tween before its first frame. The tests cover timing, loops, delays
 * and paused time, then what stops a tween: its end, a kill, or the destruction of its object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

using namespace rw::platform;

namespace {

// A stand-in for a UI element with an alpha.
class Fader : public Component {
public:
    float alpha = 1;
};

// Destroys an object in its LateUpdate, after the runner (made earlier) has moved it this frame.
class LateDestroyer : public Component {
public:
    GameObject* victim = nullptr;

protected:
    void LateUpdate() override {
        if (victim) scene()->Destroy(victim);
        victim = nullptr;
    }
};

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : box(scene.CreateGameObject("box")), fader(box->AddComponent<Fader>()) {}

    // 1/60 s frames: `seconds` must be a whole number of frames.
    void Run(float seconds) { scene.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    float X() const { return box->transform().position().x; }

    int completed = 0;  // before the scene, which frees the callbacks
    // Members are built in this order and the constructor needs it: box comes from scene, and
    // fader from box.
    Scene scene;
    GameObject* box;
    Fader* fader;
};

TEST_F(TweenFixture, MoveReachesItsTargetAndCompletesOnce) {
    Tween::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(completed, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(completed, 1);
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::Instance->Count(), 0u);
}

TEST_F(TweenFixture, WorldAndLocalMovesDifferUnderAMovedParent) {
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    box->SetParent(parent);
    Tween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f);
    Run(0.5f);
    // Local 1 under a parent at 100 gives world 101. The world move to 1 below then needs local 1
    // - 100 = -99.
    EXPECT_FLOAT_EQ(X(), 101);
    Tween::Move(box->transform(), {1, 0, 0}, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, -99);
}

TEST_F(TweenFixture, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    Tween::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    // Moved during the delay, so the tween must start from 4 and not from 0. Half of the run after
    // the delay then gives 4 + (10 - 4) * 0.5 = 7.
    box->transform().SetLocalPosition({4, 0, 0});
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 4);
    Run(0.5f);
    EXPECT_NEAR(X(), 7, 1e-3f);
}

TEST_F(TweenFixture, YoyoGoesThereAndBackAndEndsWhereItBegan) {
    Tween::Move(box->transform(), {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, Tween::LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Run(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    // This makes 1.25 s in total: the first loop has ended at 10, and a quarter of the way back
    // leaves 10 - 2.5 = 7.5.
    Run(0.75f);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);  // on the way back
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, RestartLoopsJumpBackAndEndlessOnesNeverComplete) {
    // SetLoops(-1) repeats without end, so the id is kept for the kill that stops it. The second
    // Kill returns false because the tween is already gone.
    Tween::Id id = Tween::Move(box->transform(), {10, 0, 0}, 1)
                       .SetEase(Ease::Linear)
                       .SetLoops(-1)
                       .OnComplete([&] { ++completed; })
                       .id();
    Run(1.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Run(10);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Tween::Kill(id));
    EXPECT_FALSE(Tween::Kill(id));
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
    // Frames still run at scale 0, but scaled time stands still; the tween set to unscaled time
    // goes on.
    Time::timeScale = 0;
    Tween::Move(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::Value(*fader, 0.f, 1.f, 1, [this](float v) { fader->alpha = v; }).SetEase(Ease::Linear).SetUnscaledTime();
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_NEAR(fader->alpha, 0.5f, 1e-3f);
}

TEST_F(TweenFixture, ScaleAndPunchScale) {
    Tween::Scale(box->transform(), {3, 3, 3}, 0.5f);
    Run(0.5f);
    EXPECT_EQ(box->transform().localScale(), (Vector3{3, 3, 3}));

    // Swings around the scale found at the start, here 3, and has to come back to exactly 3 at the
    // end.
    Tween::PunchScale(box->transform(), {1, 1, 1}, 1, 10, 1).SetEase(Ease::Linear);
    Run(1.f / 60 * 3);  // the first swing peaks at a twentieth of the run
    EXPECT_GT(box->transform().localScale().x, 3.5f);
    Run(1);
    EXPECT_EQ(box->transform().localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenFixture, FadeReadsAndWritesAnyFloatProperty) {
    fader->alpha = 0.8f;
    Tween::Fade(
        *fader, [this] { return fader->alpha; }, [this](float a) { fader->alpha = a; }, 0, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(fader->alpha, 0.4f, 1e-3f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(fader->alpha, 0);
}

TEST_F(TweenFixture, VectorAndColourValues) {
    Vector3 v;
    Color c;
    Tween::Value(*fader, Vector3{0, 0, 0}, Vector3{2, 4, 6}, 1, [&](const Vector3& x) { v = x; }).SetEase(Ease::Linear);
    // Alpha is blended like the colour channels: it falls from 1 to 0 while red rises from 0 to 1,
    // and both are 0.5 halfway.
    Tween::Value(*fader, Color::black(), Color::red().WithAlpha(0), 1, [&](const Color& x) {
        c = x;
    }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(v.y, 2, 1e-3f);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

TEST_F(TweenFixture, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = scene.CreateGameObject("other");
    Tween::Move(box->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    Tween::Scale(box->transform(), {2, 2, 2}, 1);
    Tween::Fade(
        *fader, [this] { return fader->alpha; }, [this](float a) { fader->alpha = a; }, 0, 1);
    Tween::Move(other->transform(), {10, 0, 0}, 1);
    int marker = 0;
    // SetTarget replaces the fader as the target, so killing by box leaves this tween alone and
    // killing by &marker finds it.
    Tween::Value(*fader, 0.f, 1.f, 1, [](float) {}).SetTarget(&marker);
    Run(0.25f);

    // Move and Scale have the transform as their target, so this count is 2 and the fade is left
    // for the next line.
    EXPECT_EQ(Tween::KillTarget(&box->transform()), 2);
    EXPECT_EQ(Tween::KillTarget(box), 1);  // the fade of the object's component
    EXPECT_EQ(Tween::KillTarget(&marker), 1);
    EXPECT_EQ(Tween::KillTarget(box), 0);
    float stoppedAt = X();
    Run(1);
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(other->transform().position().x, 10);
}

TEST_F(TweenFixture, KillingFromACallbackIsSafe) {
    Tween::Id endless = Tween::Move(box->transform(), {10, 0, 0}, 1).SetLoops(-1).id();
    Tween::Value(*fader, 0.f, 1.f, 0.25f, [](float) {}).OnComplete([&] {
        // Runs while the runner is stepping its tweens, so removing another one must not upset
        // that pass. Without this kill the endless tween would keep Count at 1.
        Tween::Kill(endless);
        ++completed;
    });
    Run(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::Instance->Count(), 0u);
}

TEST_F(TweenFixture, TweensOfADestroyedObjectNeverTouchItAgain) {
    Tween::Move(box->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    // Its target is a component of box, so it must end with the object as well; the lambda would
    // otherwise write to a freed fader.
    Tween::Value(*fader, 0.f, 1.f, 1, [this](float v) { fader->alpha = v; }).OnComplete([&] { ++completed; });
    auto* destroyer = scene.CreateGameObject("destroyer")->AddComponent<LateDestroyer>();
    Run(0.25f);
    destroyer->victim = box;  // freed at the end of a frame in which the tweens already ran
    Run(1);                   // the sanitizer build catches any touch of the freed object
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenRunner::Instance->Count(), 0u);
}

TEST_F(TweenFixture, ZeroDurationLandsOnTheNextFrame) {
    // Creating the tween moves nothing by itself; the value is set when the runner next steps,
    // also for a run of no length.
    Tween::Move(box->transform(), {10, 0, 0}, 0).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(X(), 0);
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(completed, 1);
}

}  // namespace
