/*
 * Collects the draw list of a whole scene and checks which images and labels get into it, in what
 * order, and with what rectangle, clip, colour and scale. Each test builds a small tree on the
 * fixture's canvas, calls Collect and compares the names or fields of the returned DrawItems. Most
 * tests run no frame first, so what they read is what the collection itself works out from the
 * tree.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace rw::platform::testing {
namespace {

class UiDrawList : public UiFixture {
protected:
    // Starts from an empty vector on each call, so items of an earlier collection can't mix into
    // the result.
    std::vector<DrawItem> Collect() {
        std::vector<DrawItem> items;
        Canvas::CollectSceneDrawList(scene, items);
        return items;
    }

    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> names;
        for (const DrawItem& item : items) {
            // An item carries either an image or a text, and the null image marks the text case.
            // The cast gives both arms of the conditional one common type.
            const Component* c = item.image ? static_cast<const Component*>(item.image) : item.text;
            names.push_back(c->gameObject()->name);
        }
        return names;
    }
};

TEST_F(UiDrawList, ParentsDrawBeforeChildrenAndSiblingsInOrder) {
    // The walk is depth first: a, then its children a1 and a2 in creation order, then its sibling
    // b. Images and labels share this one order, so a label isn't held back until after the
    // panels.
    Image* a = PanelAt(root(), "a", {0, 0, 100, 100});
    PanelAt(a->gameObject(), "a1", {0, 0, 10, 10});
    UIFactory::CreateLabel(a->gameObject(), "a2", "hello");
    PanelAt(root(), "b", {0, 0, 100, 100});
    const auto items = Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"a", "a1", "a2", "b"}));
    EXPECT_EQ(items[2].text->text, "hello");
    EXPECT_EQ(items[1].rect, (Rect{0, 0, 10, 10}));
}

TEST_F(UiDrawList, SkipsWhatCannotBeSeen) {
    PanelAt(root(), "inactive", {0, 0, 100, 100})->gameObject()->SetActive(false);
    PanelAt(root(), "disabled", {0, 0, 100, 100})->SetEnabled(false);
    PanelAt(root(), "clear", {0, 0, 100, 100})->color = Color::clear();
    // The fill is as clear as that of the panel before it, but the white outline of width 4 is
    // still visible, so this is the one element that must stay in the list.
    Image* outlined = PanelAt(root(), "outlined", {0, 0, 100, 100});
    outlined->color = Color::clear();
    outlined->outlineColor = Color::white();
    outlined->outlineWidth = 4;
    UIFactory::CreateLabel(root(), "empty", "");
    // The canvas is 1080 wide, so a panel starting at x = 2000 is wholly outside it.
    PanelAt(root(), "offscreen", {2000, 0, 100, 100});
    PanelAt(root(), "faded", {0, 0, 100, 100})->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(Names(Collect()), (std::vector<std::string>{"outlined"}));
}

TEST_F(UiDrawList, CanvasGroupAlphasMultiplyIntoTheColour) {
    Image* outer = PanelAt(root(), "outer", {0, 0, 100, 100});
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inner = PanelAt(outer->gameObject(), "inner", {0, 0, 100, 100});
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->color = Color(1, 0.5f, 0, 0.8f);
    const auto items = Collect();
    ASSERT_EQ(items.size(), 2u);
    // Both groups apply to the inner panel: 0.5 * 0.5 = 0.25. Its own alpha of 0.8 then becomes
    // 0.8 * 0.25 = 0.2, while green stays at 0.5 because the group alpha scales alpha alone.
    EXPECT_FLOAT_EQ(items[1].multiply.a, 0.25f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[1].color.g, 0.5f);
}

TEST_F(UiDrawList, DisabledButtonIsDrawnWithItsTint) {
    Button* button = ButtonAt(root(), "buy", {0, 0, 300, 120});
    button->interactable = false;
    // Gives the button a frame to take up the disabled tint before the list is read.
    scene.RunFrames(1);
    const auto items = Collect();
    EXPECT_EQ(items[0].multiply, button->colors.disabledColor);
}

TEST_F(UiDrawList, ScrollContentIsClippedToTheViewport) {
    ScrollRect* scroll = UIFactory::CreateScrollView(root(), "scroll");
    PlaceAt(scroll, {0, 100, 500, 450});
    for (int i = 0; i < 5; ++i) {
        Image* row = PanelAt(scroll->content->gameObject(), "row" + std::to_string(i), {});
        // Rows of 184 with 16 between them start at y = 100, 300, 500, 700 and 900. The viewport
        // ends at 100 + 450 = 550, so row2 is cut and row3 is the first one left out.
        UIFactory::RectOf(row)->sizeDelta = {0, 184};
    }
    PanelAt(root(), "after", {0, 0, 50, 50});
    const auto items = Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"row0", "row1", "row2", "after"}));  // rows 3, 4 lie below
    EXPECT_EQ(items[2].clip, (Rect{0, 100, 500, 450}));
    EXPECT_EQ(items[2].rect, (Rect{0, 500, 500, 184}));  // partly visible: the renderer clips it
    // The clip ends with the scroll view: a later sibling gets the full canvas again.
    EXPECT_EQ(items[3].clip, canvas->GetRect());
}

TEST_F(UiDrawList, CanvasesDrawBySortingOrderAndNestedCanvasesOnTheirOwn) {
    Canvas* popups = UIFactory::CreateCanvas(scene, "popups", 5);
    PanelAt(popups->gameObject(), "popup", {0, 0, 10, 10});
    Image* hud = PanelAt(root(), "hud", {0, 0, 10, 10});
    GameObject* nested = scene.CreateGameObject("nested", hud->gameObject());
    // The nested canvas leaves its parent's place in the order. Its overlay comes after popup with
    // order 5, although hud, above it in the tree, is drawn first.
    nested->AddComponent<Canvas>()->sortingOrder = 9;
    PanelAt(nested, "overlay", {0, 0, 10, 10});
    PanelAt(root(), "hud2", {0, 0, 10, 10});
    const auto items = Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"hud", "hud2", "popup", "overlay"}));
    EXPECT_EQ(items[3].sortingOrder, 9);
}

TEST_F(UiDrawList, LayoutIsAppliedBeforeCollecting) {
    RectTransform* list = UIFactory::CreateRect(root(), "list");
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    PanelAt(list->gameObject(), "first", {0, 0, 100, 100});
    PanelAt(list->gameObject(), "second", {0, 0, 100, 100});
    // No frame has run, so the second panel can be at y = 100 just because collecting brings the
    // layout up to date.
    EXPECT_EQ(Collect()[1].rect, (Rect{0, 100, 100, 100}));
}

TEST_F(UiDrawList, ScaledPopupReportsItsScale) {
    Image* popup = PanelAt(root(), "popup", {0, 0, 200, 200});
    popup->transform().SetLocalScale({0.9f, 0.9f, 1});
    const auto items = Collect();
    EXPECT_FLOAT_EQ(items[0].scale.x, 0.9f);
    // The rectangle already includes the scale, 200 * 0.9 = 180; the scale is reported beside it
    // and must not be applied to the rectangle twice.
    EXPECT_FLOAT_EQ(items[0].rect.width, 180);
}

}  // namespace
}  // namespace rw::platform::testing
