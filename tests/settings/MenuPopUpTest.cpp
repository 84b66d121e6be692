/*
 * Steps pop-up, slide and back-key components through time and checks them before, during and
 * after their animations. The pop-up tests share one panel whose image is also its shade and whose
 * canvas group fades it. Start values are read straight after the call and end values after a tick
 * longer than the animation. The remaining tests build their own scenes.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonToUIButton.h"
#include "settings/PopUpAnimationManager.h"
#include "settings/SlideAnimation.h"

namespace rw {
namespace {

constexpr float kLongerThanAPopUp = 0.2f;

class MenuPopUpTest : public ::testing::Test {
protected:
    // Counts completion callbacks, which tells a hide that finished from one that was cut short.
    int completed = 0;
    platform::Scene scene;
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    platform::Image* shade = platform::UIFactory::CreatePanel(canvas->gameObject(), "Popup");
    // The shade sits on the pop-up object itself, so scale, group alpha and shade colour all
    // belong to one object.
    platform::GameObject* popup = shade->gameObject();
    platform::CanvasGroup* group = popup->AddComponent<platform::CanvasGroup>();

    void SetUp() override {
        platform::Time::Reset();
        // Starts switched off, so an active pop-up in a test is the work of ShowPanel.
        popup->SetActive(false);
    }
};

TEST_F(MenuPopUpTest, AShownPopUpGrowsToItsCustomScaleAndFadesIn) {
    PopUpAnimationManager::ShowPanel(*popup, true, 0.8f, 0.9f);
    EXPECT_TRUE(popup->activeSelf());
    // These start values must be set within the call itself; otherwise the pop-up could be drawn
    // at full size for a frame before it grows.
    EXPECT_EQ(popup->transform().localScale().x, 0);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(shade->color.a, 0);  // a dark shade starts from transparent
    scene.Tick(kLongerThanAPopUp);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().y, 0.9f);
    // Only x and y follow the custom scale of 0.9; depth keeps its scale of 1.
    EXPECT_EQ(popup->transform().localScale().z, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(shade->color.a, 0.8f);
}

TEST_F(MenuPopUpTest, ALightShadeStartsFromTheCurrentOpacity) {
    shade->color.a = 0.3f;
    PopUpAnimationManager::BackgroundShade(*shade, 0.4f, 0.15f);
    // Unlike the 0.8 shade above, a target of 0.4 keeps the present 0.3 and fades on from there,
    // so a light shade doesn't blink to transparent.
    EXPECT_FLOAT_EQ(shade->color.a, 0.3f);
    scene.Tick(kLongerThanAPopUp);
    EXPECT_FLOAT_EQ(shade->color.a, 0.4f);
}

TEST_F(MenuPopUpTest, AHiddenPopUpIsSwitchedOffWhenItHasShrunk) {
    PopUpAnimationManager::ShowPanel(*popup, false, 0);
    scene.Tick(kLongerThanAPopUp);
    PopUpAnimationManager::HidePanel(*popup, false, true, [this] { ++completed; });
    // A tick inside the animation: the pop-up must stay active while it shrinks, and the callback
    // must wait for the end.
    scene.Tick(0.05f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(completed, 0);
    scene.Tick(kLongerThanAPopUp);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(popup->transform().localScale().x, 0);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(MenuPopUpTest, ShowingAPopUpWhileItHidesKeepsItShown) {
    PopUpAnimationManager::ShowPanel(*popup, false, 0);
    scene.Tick(kLongerThanAPopUp);
    PopUpAnimationManager::HidePanel(*popup, false, true, [this] { ++completed; });
    scene.Tick(0.05f);
    // Showing must cancel the running hide. If the hide lived on, it would later switch the pop-up
    // off and call its callback.
    PopUpAnimationManager::ShowPanel(*popup, false, 0);
    // Twice the usual wait gives a leftover hide ample time to finish and be noticed.
    scene.Tick(kLongerThanAPopUp * 2);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
}

TEST(MenuSlideAnimation, SlidesInFromItsOffsetEachTimeItIsShownAndBackOnReverse) {
    platform::Time::Reset();
    platform::Scene scene;
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    platform::RectTransform* rect = platform::UIFactory::CreateRect(canvas->gameObject(), "Page");
    rect->Place({0.5f, 1}, {0, -100}, {1080, 800});
    // Switched off before the component is added, so the offset is in place by the time the page
    // is first shown.
    rect->gameObject()->SetActive(false);
    auto* slide = rect->gameObject()->AddComponent<SlideAnimation>();
    slide->InitialDelta = {0, 300};

    // The second round shows that the offset doesn't pile up: the page starts from 200 again and
    // ends at -100 again.
    for (int shown = 0; shown < 2; ++shown) {
        rect->gameObject()->SetActive(true);
        // The resting y of -100 plus the offset of 300 gives 200, reached at once on activation,
        // before any tick.
        EXPECT_EQ(rect->anchoredPosition.y, 200);
        scene.Tick(0.6f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -100);
        rect->gameObject()->SetActive(false);
    }
    rect->gameObject()->SetActive(true);
    scene.Tick(0.6f);
    // Reversing leaves the page at its offset position, y = 200, and not at rest.
    slide->PlayReverse();
    scene.Tick(0.6f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 200);
}

TEST(MenuBackButtonToUIButton, PressesItsButtonOnTheBackKey) {
    platform::Time::Reset();
    int presses = 0;
    platform::Scene scene;
    auto* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    platform::Button* button = platform::UIFactory::CreateButton(canvas->gameObject(), "Close", "Close");
    button->onClick.Add([&presses] { ++presses; });
    button->gameObject()->AddComponent<BackButtonToUIButton>();
    scene.RunFrames(1);
    EXPECT_EQ(presses, 0);
    events->KeyDown(platform::Key::Back);
    // Two frames for one key press: a component that kept reacting after the first frame would
    // press the button twice.
    scene.RunFrames(2);
    EXPECT_EQ(presses, 1);
}

TEST(MenuBackButtonToUIButton, WithoutAButtonLogsAnErrorAndDoesNothing) {
    // Starts capturing before the scene exists, because the error is logged as soon as the
    // component is added.
    platform::LogCapture log;
    platform::Scene scene;
    auto* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    scene.CreateGameObject("Lonely")->AddComponent<BackButtonToUIButton>();
    EXPECT_TRUE(log.Contains("BackButtonToUIButton on \"Lonely\" has no button"));
    events->KeyDown(platform::Key::Back);
    scene.RunFrames(1);
    // Still one error after the back key: a component without a button ignores the key and doesn't
    // log again.
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 1u);
}

}  // namespace
}  // namespace rw
