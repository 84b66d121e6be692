/*
 * Drives a button through a scene's EventSystem with pointer presses, moves and releases, and
 * checks the order of down, up and click in the journal the fixture's buttons write to. The tests
 * pair each press with what may interrupt it: sliding off, deactivation, loss of interactability,
 * destruction. TakeJournal empties the journal, so each later check in a test sees just what was
 * raised since the previous one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace rw::platform::testing {
namespace {

class UiButton : public UiFixture {
protected:
    // The two squares leave a gap from x = 200 to 300, so a point can lie on a, on b or on
    // neither.
    Button* a = ButtonAt(root(), "a", {0, 0, 200, 200});
    Button* b = ButtonAt(root(), "b", {300, 0, 200, 200});
};

TEST_F(UiButton, ClicksOnlyWhenPressedAndReleasedOnTheSameButton) {
    events->PointerDown({100, 100});
    // x = 400 lies on b, yet b stays silent: the button that took the press also gets the release.
    events->PointerMove({400, 100});
    events->PointerUp({400, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up"}));
    events->PointerDown({100, 100});
    events->PointerMove({700, 100});
    events->PointerMove({150, 120});
    events->PointerUp({150, 120});
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up", "a.click"}));
}

TEST_F(UiButton, ReleaseWithoutPressDoesNothing) {
    events->PointerUp({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiButton, HoldBracketsThePressOverFrames) {
    events->PointerDown({100, 100});
    scene.Tick(1.f);
    EXPECT_TRUE(a->IsPressed());
    EXPECT_EQ(journal, (Journal{"a.down"}));
    events->PointerUp({100, 100});
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up", "a.click"}));
}

TEST_F(UiButton, NonInteractableButtonRaisesNothing) {
    a->interactable = false;
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiButton, ReleasesTheHoldWhenDeactivatedWhileHeld) {
    events->PointerDown({100, 100});
    a->gameObject()->SetActive(false);
    // Deactivation raises the up itself, so each down is still paired; the real release below then
    // finds no held button.
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up"}));
    events->PointerUp({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiButton, BecomingNonInteractableWhileHeldStillReleasesButDoesNotClick) {
    events->PointerDown({100, 100});
    a->interactable = false;  // the last affordable level was just bought
    events->PointerUp({100, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up"}));
}

TEST_F(UiButton, DestroyedWhileHeldIsForgotten) {
    events->PointerDown({100, 100});
    scene.Destroy(a->gameObject());
    scene.RunFrames(1);
    // Drops whatever the destruction wrote, as the check concerns the release after it.
    TakeJournal();
    events->PointerUp({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiButton, TintFollowsTheState) {
    auto* image = a->GetComponent<Image>();
    events->PointerDown({100, 100});
    EXPECT_EQ(image->tint, a->colors.pressedColor);
    events->PointerMove({700, 700});
    EXPECT_EQ(image->tint, a->colors.normalColor);  // pressed but the finger slid off
    events->PointerUp({700, 700});
    a->interactable = false;
    // interactable is a plain field, so the tint is read after a frame has run.
    scene.RunFrames(1);
    EXPECT_EQ(image->tint, a->colors.disabledColor);
}

TEST_F(UiButton, HandlerThatDisablesItsButtonDuringTheClickIsSafe) {
    a->onClick.Add([this] { a->gameObject()->SetActive(false); });
    events->Tap({100, 100});
    // The second tap meets an inactive button and adds nothing, which leaves one down, up and
    // click.
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"a.down", "a.up", "a.click"}));
}

}  // namespace
}  // namespace rw::platform::testing
