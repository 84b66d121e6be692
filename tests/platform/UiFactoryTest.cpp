/*
 * Checks the widgets that UIFactory builds and the Theme values they rest on: touch and font
 * sizes, the safe area, labels, fills, icons and rarity colours. The widgets are mostly left as
 * the factory made them, so the tests measure its defaults and not a size set by the test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace rw::platform::testing {
namespace {

using UiFactory = UiFixture;

TEST_F(UiFactory, WidgetsMeetThePhoneMinimums) {
    EXPECT_GE(Theme::bodyFontSize, 36);
    EXPECT_GE(Theme::smallFontSize, 36);
    const std::vector<Component*> widgets{
        UIFactory::CreateButton(root(), "button", "Buy"),
        UIFactory::CreateInputField(root(), "field", "Code"),
        UIFactory::CreateToggle(root(), "toggle", "Music"),
        UIFactory::CreateSlider(root(), "slider", 0, 1),
    };
    // None of these widgets is placed by hand, so a smaller default height in the factory fails
    // here under the widget's name.
    for (const Component* w : widgets) {
        EXPECT_GE(UIFactory::RectOf(w)->GetWorldRect().height, Theme::minTouchTarget) << w->gameObject()->name;
    }
    std::vector<Text*> labels;
    root()->GetComponentsInChildren<Text>(labels);
    for (const Text* t : labels) EXPECT_GE(t->fontSize, Theme::smallFontSize) << t->gameObject()->name;
}

TEST_F(UiFactory, SafeAreaKeepsClearOfNotchAndGestureBar) {
    // The notch takes 80 at the top and the gesture bar 60 at the bottom, which leaves 1920 - 140
    // = 1780 of height.
    EXPECT_EQ(UIFactory::CreateSafeArea(root())->GetWorldRect(), (Rect{0, 80, 1080, 1920 - 80 - 60}));
}

TEST_F(UiFactory, ButtonWithLabelIsPressableAtItsCentre) {
    Button* button = ButtonAt(root(), "buy", {100, 100, 300, 120});
    EXPECT_EQ(button->gameObject()->Find("Label")->GetComponent<Text>()->text, "buy");
    events->Tap(UIFactory::RectOf(button)->GetWorldRect().center());
    EXPECT_EQ(TakeJournal(), (Journal{"buy.down", "buy.up", "buy.click"}));
}

TEST_F(UiFactory, ProgressBarFillIsAFilledImageThatTakesNoPresses) {
    Image* fill = UIFactory::CreateProgressBar(root(), "bar");
    EXPECT_EQ(fill->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    // Beyond the full range on purpose: 1.5 is held to 1.
    fill->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    // The centre of the 1080 by 1920 canvas. Null means that neither the bar nor its fill would
    // catch a press there.
    EXPECT_EQ(events->RaycastTop({540, 960}), nullptr);
}

TEST_F(UiFactory, IconShowsItsSprite) {
    Image* icon = UIFactory::CreateIcon(root(), "coin", "icon_coin");
    EXPECT_EQ(icon->sprite, "icon_coin");
    EXPECT_EQ(UIFactory::RectOf(icon)->GetWorldRect().size(), (Vector2{Theme::iconSize, Theme::iconSize}));
}

TEST_F(UiFactory, RarityColoursAreDistinctAndOutOfRangeFallsBackToCommon) {
    for (int32_t a = 0; a < 7; ++a) {
        // b starts above a, so each of the 21 pairs is compared once.
        for (int32_t b = a + 1; b < 7; ++b) EXPECT_NE(Theme::RarityColor(a), Theme::RarityColor(b)) << a << b;
    }
    // The valid range is 0 to 6; -1 and 7 are the nearest values outside it on either side.
    EXPECT_EQ(Theme::RarityColor(-1), Theme::RarityColor(0));
    EXPECT_EQ(Theme::RarityColor(7), Theme::RarityColor(0));
}

}  // namespace
}  // namespace rw::platform::testing
