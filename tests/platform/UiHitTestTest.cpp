/*
 * Checks which element a press reaches when several lie under the pointer, and which button then
 * reacts. The topmost raycast target is found first, and the press goes from it to the button on
 * it or above it in the tree; if that button can't act, the press is absorbed and doesn't fall
 * through to what lies below. Tests stack buttons, panels, canvases and groups at the same place,
 * tap there and read the journal. A press that meets no UI is raised as a world press instead.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace rw::platform::testing {
namespace {

using UiHitTest = UiFixture;

TEST_F(UiHitTest, LaterSiblingIsOnTopWhereTheyOverlap) {
    ButtonAt(root(), "a", {0, 0, 200, 200});
    ButtonAt(root(), "b", {100, 100, 200, 200});
    // The squares overlap from 100 to 200 on both axes, so 150 is on both, 50 on a alone and 250
    // on b alone. The two outer taps show that b wins by being on top, and not everywhere.
    events->Tap({150, 150});
    events->Tap({50, 50});
    events->Tap({250, 250});
    EXPECT_EQ(TakeJournal(),
              (Journal{"b.down", "b.up", "b.click", "a.down", "a.up", "a.click", "b.down", "b.up", "b.click"}));
}

TEST_F(UiHitTest, ChildButtonTakesThePressFromItsParentButton) {
    Button* parent = ButtonAt(root(), "parent", {0, 0, 400, 400});
    ButtonAt(parent->gameObject(), "child", {100, 100, 100, 100});
    // The child covers 100 to 200 inside its parent. The first tap lands there and stays with the
    // child, so the parent doesn't also click; the second lands on the parent alone.
    events->Tap({150, 150});
    events->Tap({300, 300});
    EXPECT_EQ(TakeJournal(),
              (Journal{"child.down", "child.up", "child.click", "parent.down", "parent.up", "parent.click"}));
}

TEST_F(UiHitTest, PressOnAChildGraphicGoesToTheButtonAbove) {
    Button* button = ButtonAt(root(), "button", {0, 0, 400, 400});
    PanelAt(button->gameObject(), "icon", {100, 100, 100, 100});
    // The raycast reports the graphic that was hit, while the tap below is handled by the button
    // above it. Code that compares the raycast result with a button must allow for this.
    EXPECT_EQ(events->RaycastTop({150, 150})->gameObject()->name, "icon");
    events->Tap({150, 150});
    EXPECT_EQ(TakeJournal(), (Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(UiHitTest, LabelsAreNotRaycastTargets) {
    Button* button = ButtonAt(root(), "button", {0, 0, 400, 400});
    // The label covers part of the button, so as a target it would be the hit in place of the
    // button's own image.
    EXPECT_FALSE(button->gameObject()->GetComponentInChildren<Text>()->raycastTarget);
    EXPECT_EQ(events->RaycastTop({200, 200}), button->GetComponent<Image>());
}

TEST_F(UiHitTest, NonInteractableButtonOnTopAbsorbsThePress) {
    ButtonAt(root(), "below", {0, 0, 200, 200});
    Button* top = ButtonAt(root(), "top", {0, 0, 200, 200});
    // The flag stops the button from reacting but leaves its image a raycast target, which keeps
    // the press from the button below.
    top->interactable = false;
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiHitTest, InactiveOrDisabledElementOnTopDoesNotBlock) {
    ButtonAt(root(), "below", {0, 0, 200, 200});
    Button* top = ButtonAt(root(), "top", {0, 0, 200, 200});
    top->gameObject()->SetActive(false);
    events->Tap({100, 100});
    // Made active again first, so that the second tap tests the disabled image alone.
    top->gameObject()->SetActive(true);
    top->GetComponent<Image>()->SetEnabled(false);
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(),
              (Journal{"below.down", "below.up", "below.click", "below.down", "below.up", "below.click"}));
}

TEST_F(UiHitTest, PlainPanelOnTopAbsorbsThePressAndCountsAsUi) {
    ButtonAt(root(), "below", {0, 0, 200, 200});
    PanelAt(root(), "popup", {0, 0, 500, 500});
    // Counts presses that got past the UI. The journal alone couldn't tell an absorbed press from
    // one that went on to the world.
    int worldPresses = 0;
    events->onWorldPointerDown.Add([&](Vector2) { ++worldPresses; });
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(worldPresses, 0);
    EXPECT_TRUE(events->IsPointerOverUI({100, 100}));
}

TEST_F(UiHitTest, NonInteractableCanvasGroupAbsorbsPressesOnItsButtons) {
    ButtonAt(root(), "below", {0, 0, 200, 200});
    Image* popup = PanelAt(root(), "popup", {0, 0, 500, 500});
    ButtonAt(popup->gameObject(), "inner", {0, 0, 200, 200});
    // Set on the popup, the group reaches the button inside it. The popup and inner still block,
    // so below stays silent too.
    popup->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiHitTest, CanvasGroupThatDoesNotBlockRaycastsLetsPressesThrough) {
    ButtonAt(root(), "below", {0, 0, 200, 200});
    Image* fading = PanelAt(root(), "fading", {0, 0, 500, 500});
    ButtonAt(fading->gameObject(), "inner", {0, 0, 200, 200});
    // In contrast to interactable, this takes the whole group out of the raycast, the panel as
    // well as its inner button, and the press reaches what lies behind.
    fading->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"below.down", "below.up", "below.click"}));
}

TEST_F(UiHitTest, HigherSortingOrderIsOnTopWhateverTheCreationOrder) {
    // Front is created before back and the fixture's canvas before both, so creation order would
    // give a different winner from the sorting orders 10 and -5.
    Canvas* front = UIFactory::CreateCanvas(scene, "front", 10);
    Canvas* back = UIFactory::CreateCanvas(scene, "back", -5);
    ButtonAt(back->gameObject(), "back", {0, 0, 200, 200});
    ButtonAt(root(), "middle", {0, 0, 200, 200});
    ButtonAt(front->gameObject(), "front", {0, 0, 200, 200});
    events->Tap({100, 100});
    // With front gone the middle button is next, which places the fixture's canvas above the one
    // with order -5.
    front->gameObject()->SetActive(false);
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(),
              (Journal{"front.down", "front.up", "front.click", "middle.down", "middle.up", "middle.click"}));
}

TEST_F(UiHitTest, EqualSortingOrderPutsTheLaterCanvasOnTop) {
    Canvas* later = UIFactory::CreateCanvas(scene, "later", 0);
    ButtonAt(later->gameObject(), "later", {0, 0, 200, 200});
    // This button is created last but on the earlier canvas: the order of the canvases decides,
    // not that of the widgets.
    ButtonAt(root(), "first", {0, 0, 200, 200});
    events->Tap({100, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"later.down", "later.up", "later.click"}));
}

TEST_F(UiHitTest, PressOnNoUiIsAWorldPress) {
    PanelAt(root(), "panel", {0, 0, 200, 200});
    std::vector<Vector2> presses;
    events->onWorldPointerDown.Add([&](Vector2 p) { presses.push_back(p); });
    events->PointerDown({500, 700});
    // Without a position the question is about the pointer's latest press, so the answer changes
    // with the second press below.
    EXPECT_FALSE(events->IsPointerOverUI());
    events->PointerUp({500, 700});
    events->PointerDown({10, 10});
    EXPECT_TRUE(events->IsPointerOverUI());
    // The press at (10, 10) hits the panel, so the world hears of the first one alone.
    EXPECT_EQ(presses, (std::vector<Vector2>{{500, 700}}));
}

TEST_F(UiHitTest, ContentScrolledOutOfTheViewportCannotBePressed) {
    ScrollRect* scroll = UIFactory::CreateScrollView(root(), "scroll");
    PlaceAt(scroll, {0, 0, 500, 400});
    GameObject* content = scroll->content->gameObject();
    for (int i = 0; i < 4; ++i) {
        Button* row = ButtonAt(content, "row" + std::to_string(i), {});
        UIFactory::RectOf(row)->sizeDelta = {0, 184};  // 184 + 16 spacing: rows every 200 px
    }
    int worldPresses = 0;
    events->onWorldPointerDown.Add([&](Vector2) { ++worldPresses; });
    // Row tops are at 0, 200, 400 and 600, so y = 250 falls in row1, which spans 200 to 384. The
    // viewport ends at 400: y = 450 is inside row2's own rectangle but outside the clip, and
    // counts as a press on the world.
    events->Tap({250, 250});
    events->Tap({250, 450});  // row2, but below the viewport
    EXPECT_EQ(TakeJournal(), (Journal{"row1.down", "row1.up", "row1.click"}));
    EXPECT_EQ(worldPresses, 1);
}

}  // namespace
}  // namespace rw::platform::testing
