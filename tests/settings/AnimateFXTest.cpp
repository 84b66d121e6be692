/*
 * Runs AnimateFX players in a scene and compares opacity, scale, position, rotation and text
 * spacing with values worked out from straight-line curves. Players are built on inactive objects,
 * configured, then activated, since activation is what sets them up and starts their clock. The
 * later fixture writes preset files to a temporary directory and checks both what loads and how
 * faults are reported.
 */
#include "settings/AnimateFX.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace rw;
using platform::Curve;
using platform::GameObject;

namespace {

// The step the expected values assume for each frame of RunFrames: three frames on a curve from 0
// to 1 over one second give 3/60 = 0.05.
constexpr float kFrame = 1.0f / 60.0f;

class AnimateFXTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so it is reset to keep one test's time out of the
    // next.
    void SetUp() override { platform::Time::Reset(); }

    // An inactive element with an image, so the test configures the player before it sets itself up.
    AnimateFX* Element(const char* name, GameObject* parent = nullptr) {
        GameObject* object = scene.CreateGameObject(name, parent);
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::Image>();
        return object->AddComponent<AnimateFX>();
    }

    static float Alpha(const AnimateFX* fx) { return fx->gameObject()->GetComponent<platform::Image>()->color.a; }

    platform::Scene scene;
};

TEST_F(AnimateFXTest, APlayerNotPlayingOnStartWaitsHiddenForPlay) {
    AnimateFX* fx = Element("fx");
    fx->playOnStart = false;
    fx->animateAlpha = true;
    fx->alpha = Curve::Linear(0, 0, 1, 1);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    // Activation did the setup, and the player then hid itself again because it was not told to
    // play on start.
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_TRUE(fx->setupDone);

    fx->Play();
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fx->timeSinceStart, 0.0f);
    scene.RunFrames(6);
    // Six frames are 0.1 s, so the curve reads 0.1. The half second spent waiting is not counted,
    // as Play starts the clock at zero.
    EXPECT_NEAR(Alpha(fx), 0.1f, 1e-4f);
}

TEST_F(AnimateFXTest, CurvesRunOnScaledTimeWhileHidingRunsOnSeconds) {
    AnimateFX* fx = Element("fx");
    // The curve is read at twice the elapsed time: at 0.5 s it stands at 1 and gives 0.5, at 1 s
    // it stands at 2 and gives 1. If deactivateTime were scaled too, the element would be hidden
    // soon after 0.5 s.
    fx->timeScale = 2;
    fx->deactivateAtEnd = true;
    fx->deactivateTime = 1;
    fx->animateAlpha = true;
    fx->alpha = Curve::Linear(0, 0, 2, 1);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    EXPECT_NEAR(Alpha(fx), 0.5f, 1e-4f);
    scene.Tick(0.5f);
    EXPECT_TRUE(fx->gameObject()->activeSelf());  // exactly at 1 s: not yet past it
    EXPECT_NEAR(Alpha(fx), 1.0f, 1e-4f);
    scene.RunFrames(1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(AnimateFXTest, OpacityIsTheOriginalOpacityTimesTheCurveWithTheColourKept) {
    AnimateFX* fx = Element("fx");
    auto* image = fx->gameObject()->GetComponent<platform::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.5f};
    fx->animateAlpha = true;
    fx->alpha = Curve::Linear(0, 1, 1, 0);
    fx->gameObject()->SetActive(true);
    // The starting opacity is remembered during setup, so it has to be set before activation.
    EXPECT_FLOAT_EQ(fx->orgAlpha, 0.5f);
    scene.Tick(0.5f);
    // The curve falls from 1 to 0 and reads 0.5 here, so the opacity is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(image->color.a, 0.25f, 1e-4f);
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_EQ(image->color.b, 0.6f);
}

TEST_F(AnimateFXTest, PlayOnAShownPlayerChangesNothingWhilePlayRestartStartsOver) {
    AnimateFX* fx = Element("fx");
    fx->animateScale = true;
    fx->scale = Curve::Linear(0, 1, 1, 2);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    // The object is already active, so neither the clock nor the scale moves: the curve still
    // reads 1.5 at 0.5 s.
    fx->Play();
    EXPECT_NEAR(fx->timeSinceStart, 0.5f, 1e-4f);
    EXPECT_NEAR(fx->transform().localScale().x, 1.5f, 1e-4f);

    // Resets the clock and also applies the curves at time zero, so the scale is back at 1 without
    // a frame in between.
    fx->PlayRestart();
    EXPECT_FLOAT_EQ(fx->timeSinceStart, 0.0f);
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, 1.0f);  // the initial state at once
}

TEST_F(AnimateFXTest, RestartStartsOverAtTheNextFrameWithoutTouchingTheState) {
    AnimateFX* fx = Element("fx");
    fx->animateScale = true;
    fx->scale = Curve::Linear(0, 1, 1, 2);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    // Resets the clock alone. The scale stays at 1.5 until the next frame evaluates the curve at
    // 1/60 s and gives 1 + 1/60.
    fx->Restart();
    EXPECT_NEAR(fx->transform().localScale().x, 1.5f, 1e-4f);
    scene.RunFrames(1);
    EXPECT_NEAR(fx->transform().localScale().x, 1.0f + kFrame, 1e-4f);
}

TEST_F(AnimateFXTest, PlayRestartOfAScaleOnlyPlayerLeavesTheOpacity) {
    AnimateFX* fx = Element("fx");
    // Opacity is not animated in this test, so a restart that wrote it regardless would show up as
    // a change from 0.3.
    fx->gameObject()->GetComponent<platform::Image>()->color.a = 0.3f;
    fx->animateScale = true;
    fx->scale = Curve::Linear(0, 0, 1, 1);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    fx->PlayRestart();
    EXPECT_FLOAT_EQ(Alpha(fx), 0.3f);
    EXPECT_FLOAT_EQ(fx->transform().localScale().y, 0.0f);
}

TEST_F(AnimateFXTest, HidingAndShowingRestartsTheEffect) {
    AnimateFX* fx = Element("fx");
    fx->animateAlpha = true;
    fx->alpha = Curve::Linear(0, 0, 1, 1);
    fx->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    fx->gameObject()->SetActive(false);
    // Showing the object again starts the clock from zero. Had it carried on, three more frames
    // would give 0.55 instead of 0.05.
    fx->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(fx->timeSinceStart, 0.0f);
    scene.RunFrames(3);
    EXPECT_NEAR(Alpha(fx), 3 * kFrame, 1e-4f);
}

TEST_F(AnimateFXTest, TheYCurveIsAddedToTheRememberedPositionWhenAsked) {
    for (const bool useOrg : {true, false}) {
        AnimateFX* fx = Element("fx");
        auto* rect = fx->gameObject()->GetComponent<platform::RectTransform>();
        rect->anchoredPosition = {7, 100};
        fx->animateYPos = true;
        fx->useOrgYPos = useOrg;
        fx->yPos = Curve::Linear(0, 0, 1, -50);
        fx->gameObject()->SetActive(true);
        scene.Tick(0.5f);
        // At 0.5 s the curve reads -25. Added to the remembered 100 this gives 75; without the
        // remembered position the curve value is used as it is. The x coordinate is left alone in
        // both cases.
        EXPECT_NEAR(rect->anchoredPosition.y, useOrg ? 75.0f : -25.0f, 1e-3f);
        EXPECT_EQ(rect->anchoredPosition.x, 7.0f);
    }
}

TEST_F(AnimateFXTest, TurnsSteadilyOrByItsCurve) {
    AnimateFX* steady = Element("steady");
    steady->animateRotation = true;
    // Degrees per second: 90 * 0.5 s = 45. The curved player instead reads its angle from the
    // curve, 30 * 0.5 = 15.
    steady->rotationSpeed = 90;
    AnimateFX* curved = Element("curved");
    curved->animateRotationWithCurve = true;
    curved->rotation = Curve::Linear(0, 0, 1, 30);
    steady->gameObject()->SetActive(true);
    curved->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    // Recovers the angle by turning the x axis and measuring where it points. atan2 yields radians
    // between -pi and pi, so this is good for angles within half a turn, which both expected
    // values are.
    const auto zDegrees = [](const AnimateFX* fx) {
        const platform::Vector3 right = fx->transform().localRotation() * platform::Vector3::right();
        return std::atan2(right.y, right.x) / platform::Quaternion::kDegToRad;
    };
    EXPECT_NEAR(zDegrees(steady), 45.0f, 0.01f);
    EXPECT_NEAR(zDegrees(curved), 15.0f, 0.01f);
}

TEST_F(AnimateFXTest, TextCanvasGroupAndSpriteTargets) {
    GameObject* label = scene.CreateGameObject("label");
    label->SetActive(false);
    auto* text = label->AddComponent<platform::Text>();
    text->color.a = 0.8f;
    auto* textFx = label->AddComponent<AnimateFX>();
    // The three flags in this test choose which component receives the opacity: the text, the
    // canvas group or the shape. The players in the other scene tests leave them unset and drive
    // an image.
    textFx->isText = true;
    textFx->animateAlpha = true;
    textFx->alpha = Curve::Linear(0, 0, 1, 1);
    textFx->animateCharSpacing = true;
    textFx->charSpacing = Curve::Linear(0, -10, 1, 10);

    GameObject* panel = scene.CreateGameObject("panel");
    panel->SetActive(false);
    auto* group = panel->AddComponent<platform::CanvasGroup>();
    auto* groupFx = panel->AddComponent<AnimateFX>();
    groupFx->isCanvasGroup = true;
    groupFx->animateAlpha = true;
    groupFx->alpha = Curve::Linear(0, 1, 1, 0);

    GameObject* ring = scene.CreateGameObject("ring");
    ring->SetActive(false);
    auto* shape = ring->AddComponent<platform::ShapeRenderer>();
    shape->color.a = 0.5f;
    auto* spriteFx = ring->AddComponent<AnimateFX>();
    spriteFx->isSprite = true;
    spriteFx->animateAlpha = true;
    spriteFx->alpha = Curve::Linear(0, 0, 1, 1);

    label->SetActive(true);
    panel->SetActive(true);
    ring->SetActive(true);
    scene.Tick(0.25f);
    // A quarter of the way along, the rising curves read 0.25: the shape gets 0.5 * 0.25 and the
    // text 0.8 * 0.25. The spacing is -10 + 20 * 0.25 = -5, and the falling group curve reads
    // 0.75.
    EXPECT_NEAR(shape->color.a, 0.125f, 1e-4f);
    EXPECT_NEAR(text->color.a, 0.2f, 1e-4f);
    EXPECT_NEAR(text->characterSpacing, -5.0f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);
}

TEST_F(AnimateFXTest, PlayRestartReachesChildrenThatAskForIt) {
    AnimateFX* root = Element("root");
    root->sendRestartToChildren = true;
    AnimateFX* child = Element("child", root->gameObject());
    child->sendRestartToChildren = true;
    // Activated beneath an inactive root, so the whole chain comes alive together when the root is
    // shown.
    child->gameObject()->SetActive(true);
    AnimateFX* grandchild = Element("grandchild", child->gameObject());
    grandchild->gameObject()->SetActive(true);
    root->gameObject()->SetActive(true);
    scene.Tick(0.5f);
    // Passed down one level at a time: the root reaches the child, and the child's own flag
    // carries it on to the grandchild.
    root->PlayRestart();
    EXPECT_FLOAT_EQ(child->timeSinceStart, 0.0f);
    EXPECT_FLOAT_EQ(grandchild->timeSinceStart, 0.0f);

    child->sendRestartToChildren = false;
    scene.Tick(0.5f);
    root->PlayRestart();
    EXPECT_FLOAT_EQ(child->timeSinceStart, 0.0f);
    // With its flag off the child still restarts but passes nothing on, so the grandchild keeps
    // the 0.5 s it has run since the first restart.
    EXPECT_NEAR(grandchild->timeSinceStart, 0.5f, 1e-4f);
}

class EffectPresetsTest : public ::testing::Test {
protected:
    rw::platform::testing::TempDir dir_;  // one per test: ctest runs tests in parallel
    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / "effects.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to a loader. A second call in the same test replaces the file.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(EffectPresetsTest, ShippedPresetsLoad) {
    const auto presets = AnimateFX::LoadPresets(std::string(RW_SOURCE_DIR) + "/assets/data/effects.json");
    // A fatal check, because the lines below dereference the result.
    ASSERT_TRUE(presets);
    for (const char* name : {"VictoryUIIndication", "TimerRanOutUIIndication", "FadeInOut", "DungeonFade",
                             "AbilityFreeze", "AchievementMet", "RequirementPopup", "RewardBadge", "CardLevelUp"}) {
        EXPECT_TRUE(presets->contains(name)) << name;
    }
    const AnimateFXSettings& victory = presets->find("VictoryUIIndication")->second;
    EXPECT_FALSE(victory.playOnStart);
    EXPECT_TRUE(victory.deactivateAtEnd);
    EXPECT_FLOAT_EQ(victory.alpha.Evaluate(1.0f), 1.0f);
}

TEST_F(EffectPresetsTest, APresetAppliesToAPlayer) {
    const auto presets = AnimateFX::LoadPresets(Write(R"({"AnimateFX": {"Pop": {"animateScale": true,
        "scale": [{"time": 0, "value": 2}, {"time": 1, "value": 2}], "timeScale": 3}}})"));
    ASSERT_TRUE(presets);
    platform::Scene scene;
    GameObject* object = scene.CreateGameObject("fx");
    object->SetActive(false);
    auto* fx = object->AddComponent<AnimateFX>();
    // Assigning through the settings base copies the configuration alone and leaves the
    // component's own running state untouched.
    static_cast<AnimateFXSettings&>(*fx) = presets->at("Pop");
    object->SetActive(true);
    EXPECT_FLOAT_EQ(fx->timeScale, 3.0f);
    // No frame has run, so activation itself applied the scale. The curve is 2 at both keys, so
    // the result does not depend on the time.
    EXPECT_FLOAT_EQ(fx->transform().localScale().z, 2.0f);
}

TEST_F(EffectPresetsTest, FaultsNameTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* line;  // after "Invalid data in <file>"
    };
    // The first two cases switch an effect on, which makes its curve required and non-empty. The
    // yPos case leaves animateYPos out and is still refused, so a curve that is present is checked
    // whether or not it is used. The last fails before any preset is reached, so its message names
    // no preset.
    const Case cases[] = {
        {R"({"AnimateFX": {"A": {"animateAlpha": true}}})", " AnimateFX.A: key \"alpha\" is missing"},
        {R"({"AnimateFX": {"A": {"animateScale": true, "scale": []}}})", " AnimateFX.A: key \"scale\" has no keys"},
        {R"({"AnimateFX": {"A": {"timeScale": -1}}})", " AnimateFX.A: key \"timeScale\" must be at least 0"},
        {R"({"AnimateFX": {"A": {"deactivateTime": "soon"}}})",
         " AnimateFX.A: key \"deactivateTime\" must be a number"},
        {R"({"AnimateFX": {"A": {"yPos": {"keys": [], "postWrapMode": "Bounce"}}}})",
         " AnimateFX.A: key \"yPos\" is not a curve"},
        {R"({"Effects": {}})", ": key \"AnimateFX\" must be an object"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        const auto path = Write(c.text);
        EXPECT_FALSE(AnimateFX::LoadPresets(path)) << c.text;
        EXPECT_TRUE(log.Contains("Invalid data in " + path.string() + c.line)) << c.text;
    }
}

}  // namespace
