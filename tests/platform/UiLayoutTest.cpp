/*
 * Checks the rectangles that vertical, horizontal and grid groups give their children, and the
 * size a ContentSizeFitter gives its own element. Each test builds a container with children, sets
 * up the group, runs a pass and compares world rectangles with sums worked out by hand. Sizes flow
 * up from children to parents, positions flow down. A pass runs on demand through Layout or at the
 * end of a frame, so changed settings show after the next pass.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace rw::platform::testing {
namespace {

class UiLayout : public UiFixture {
protected:
    // Placed by its top-left corner, so the numbers in a test are the container's position and
    // size on the canvas.
    RectTransform* Container(Rect r) {
        RectTransform* rect = UIFactory::CreateRect(root(), "container");
        rect->Place({0, 0}, {r.x, r.y}, {r.width, r.height});
        return rect;
    }

    // Anchored to the middle of its parent with no offset. A child that a group leaves alone stays
    // centred there, which is easy to tell from a place given by the group.
    RectTransform* Child(RectTransform* parent, Vector2 size) {
        RectTransform* rect = UIFactory::CreateRect(parent->gameObject(), "child");
        rect->Place({0.5f, 0.5f}, {}, size);
        return rect;
    }

    static LayoutElement* Element(RectTransform* rect) { return rect->gameObject()->AddComponent<LayoutElement>(); }

    // Runs the pass directly, so that no frame is needed.
    void Layout() { canvas->UpdateLayout(); }
};

TEST_F(UiLayout, VerticalStacksRowsWithPaddingAndSpacingAndFitsItsHeight) {
    RectTransform* list = Container({100, 200, 600, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top and bottom. The width for rows is 600 - 10 - 20 = 570, starting at x = 110.
    // The first row is at y = 200 + 30 = 230, the second at 230 + 100 + 5 = 335, and the fitted
    // height is 30 + 100 + 5 + 50 + 40 = 225. Heights stay the children's own because just the
    // width is controlled.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childControlWidth = true;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* a = Child(list, {50, 100});
    RectTransform* b = Child(list, {50, 50});
    Layout();
    EXPECT_EQ(a->GetWorldRect(), (Rect{110, 230, 570, 100}));
    EXPECT_EQ(b->GetWorldRect(), (Rect{110, 335, 570, 50}));
    EXPECT_EQ(list->GetWorldRect(), (Rect{100, 200, 600, 225}));
}

TEST_F(UiLayout, InactiveAndIgnoredChildrenTakeNoPlace) {
    RectTransform* list = Container({0, 0, 500, 1000});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* hidden = Child(list, {100, 100});
    hidden->gameObject()->SetActive(false);
    RectTransform* floating = Child(list, {100, 100});
    Element(floating)->ignoreLayout = true;
    RectTransform* row = Child(list, {100, 100});
    Layout();
    // The first two children add neither height nor spacing, so the third starts at the top. The
    // ignored one is still centred: (500 - 100) / 2 = 200 and (1000 - 100) / 2 = 450.
    EXPECT_EQ(row->GetWorldRect(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(floating->GetWorldRect(), (Rect{200, 450, 100, 100}));  // left where it was placed
}

TEST_F(UiLayout, ChildAlignmentPlacesUncontrolledChildren) {
    RectTransform* list = Container({0, 0, 500, 500});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* row = Child(list, {100, 100});
    struct Case {
        TextAnchor alignment;
        Vector2 topLeft;
    };
    // A free space of 500 - 100 = 400 per axis gives 0, 200 or 400 for start, middle and end. The
    // same row is used throughout, so each pass must also undo the place given by the one before.
    for (const Case& c : {Case{TextAnchor::UpperLeft, {0, 0}}, Case{TextAnchor::UpperCenter, {200, 0}},
                          Case{TextAnchor::MiddleCenter, {200, 200}}, Case{TextAnchor::LowerRight, {400, 400}}}) {
        group->childAlignment = c.alignment;
        Layout();
        EXPECT_EQ(row->GetWorldRect().min(), c.topLeft) << static_cast<int>(c.alignment);
    }
}

TEST_F(UiLayout, HorizontalShareOfTheWidthFollowsFlexibleWeights) {
    RectTransform* bar = Container({0, 1700, 1000, 200});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    // Gives children without a weight of their own a share of 1. The weights are then 1, 1 and 2,
    // and 1000 / 4 = 250 is one share. The children's own width of 10 doesn't count, otherwise the
    // first would get 10 + 970 / 4 = 252.5.
    group->childForceExpandWidth = true;
    RectTransform* a = Child(bar, {10, 10});
    RectTransform* b = Child(bar, {10, 10});
    RectTransform* c = Child(bar, {10, 10});
    Element(c)->flexibleWidth = 2;
    Layout();
    EXPECT_EQ(a->GetWorldRect(), (Rect{0, 1700, 250, 200}));
    EXPECT_EQ(b->GetWorldRect(), (Rect{250, 1700, 250, 200}));
    EXPECT_EQ(c->GetWorldRect(), (Rect{500, 1700, 500, 200}));
}

TEST_F(UiLayout, ControlledChildrenGetPreferredSizesAndShrinkTowardsMinWhenShort) {
    RectTransform* list = Container({0, 0, 300, 225});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    RectTransform* a = Child(list, {300, 10});
    RectTransform* b = Child(list, {300, 10});
    Element(a)->preferredHeight = 200;
    Element(a)->minHeight = 100;
    Element(b)->preferredHeight = 100;
    Element(b)->minHeight = 50;
    Layout();  // wants 300, needs 150, has 225: halfway from preferred to min
    // The 75 above the total minimum are half of the 150 between minimum and preferred, so each
    // child gets half of its own range: 100 + 50 = 150 and 50 + 25 = 75. The second follows
    // directly at y = 150.
    EXPECT_FLOAT_EQ(a->GetWorldRect().height, 150);
    EXPECT_FLOAT_EQ(b->GetWorldRect().height, 75);
    EXPECT_FLOAT_EQ(b->GetWorldRect().y, 150);
}

TEST_F(UiLayout, NestedGroupsReportTheirPreferredSizeToTheirParent) {
    RectTransform* list = Container({0, 0, 800, 10});
    auto* outer = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    outer->childControlWidth = outer->childControlHeight = true;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* row = Child(list, {0, 0});
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Adds 10 above and below the cell of 180, so the row asks for 200. That height has to be
    // known before the outer group can size the row, and the fitter then takes the list from 10 to
    // 200.
    inner->padding = {0, 0, 10, 10};
    RectTransform* cell = Child(row, {100, 180});
    Layout();
    EXPECT_EQ(row->GetWorldRect(), (Rect{0, 0, 800, 200}));
    EXPECT_EQ(cell->GetWorldRect(), (Rect{0, 10, 100, 180}));
    EXPECT_FLOAT_EQ(list->GetWorldRect().height, 200);
}

TEST_F(UiLayout, GridFillsRowsWithAsManyColumnsAsFit) {
    RectTransform* grid = Container({40, 100, 1000, 10});
    auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Three columns need 3 * 300 + 2 * 20 = 940 and fit in 1000; a fourth would need 1260. Steps
    // are 320 across and 230 down, so cell 2 is at x = 40 + 640 = 680 and cell 4, second in the
    // second row, at (360, 330). Two rows make 2 * 200 + 30 = 430. The children's own size of 1 by
    // 1 is replaced.
    group->cellSize = {300, 200};
    group->spacing = {20, 30};
    grid->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(grid, {1, 1}));
    Layout();
    EXPECT_EQ(cells[0]->GetWorldRect(), (Rect{40, 100, 300, 200}));
    EXPECT_EQ(cells[2]->GetWorldRect(), (Rect{680, 100, 300, 200}));
    EXPECT_EQ(cells[4]->GetWorldRect(), (Rect{360, 330, 300, 200}));
    EXPECT_FLOAT_EQ(grid->GetWorldRect().height, 430);
}

TEST_F(UiLayout, GridWithFixedColumnCountCentresTheBlock) {
    RectTransform* grid = Container({0, 0, 1000, 1000});
    auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
    group->cellSize = {200, 200};
    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 2;
    // Centres the block of columns, not each row: two columns take 400, so the block starts at
    // (1000 - 400) / 2 = 300. The third cell, alone in its row, keeps to the first column at 300.
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* first = Child(grid, {1, 1});
    RectTransform* second = Child(grid, {1, 1});
    RectTransform* third = Child(grid, {1, 1});
    Layout();
    EXPECT_EQ(first->GetWorldRect().min(), (Vector2{300, 0}));
    EXPECT_EQ(second->GetWorldRect().min(), (Vector2{500, 0}));
    EXPECT_EQ(third->GetWorldRect().min(), (Vector2{300, 200}));
}

TEST_F(UiLayout, FitterFollowsALayoutElementAndLeavesAPlainRectAlone) {
    RectTransform* sized = Container({0, 0, 300, 300});
    sized->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Element(sized)->preferredWidth = 450;
    // Has neither a group nor a LayoutElement to give a preferred size, so its fitter has nothing
    // to follow and must not shrink it to zero.
    RectTransform* plain = Container({0, 0, 300, 300});
    plain->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_EQ(sized->GetWorldRect().size(), (Vector2{450, 300}));
    EXPECT_EQ(plain->GetWorldRect().size(), (Vector2{300, 300}));
}

// A pass keeps which groups it runs from one frame to the next: a list moved into another tree, one
// switched off, and one destroyed during the frame are all seen at the next pass.
TEST_F(UiLayout, PassesFollowGroupsThatMoveLeaveOrGo) {
    RectTransform* list = Container({0, 0, 500, 1000});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    Child(list, {100, 100});
    RectTransform* second = Child(list, {100, 100});
    Layout();
    EXPECT_FLOAT_EQ(second->GetWorldRect().y, 100);
    // Out of the canvas: no longer laid out by it.
    GameObject* elsewhere = scene.CreateGameObject("elsewhere");
    list->gameObject()->SetParent(elsewhere);
    // A marker that a pass would overwrite: if it is still there afterwards, no group has placed
    // this child.
    second->anchoredPosition = {0, -700};
    Layout();
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, -700);
    // Back in: laid out again.
    list->gameObject()->SetParent(root());
    Layout();
    // The marker is gone, so moving the list back was enough for the pass to pick up its group
    // again.
    EXPECT_FLOAT_EQ(second->GetWorldRect().y, 100);
    // Destroyed during the frame (freed only at its end), and switched off: left alone at once.
    auto* group = list->gameObject()->GetComponent<VerticalLayoutGroup>();
    scene.Destroy(group);
    second->anchoredPosition = {0, -700};
    Layout();
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, -700);
    // A fresh list, as the first one has lost its group. The pass before the switch-off makes sure
    // that this group was already being laid out.
    RectTransform* other = Container({0, 0, 500, 1000});
    auto* otherGroup = other->gameObject()->AddComponent<VerticalLayoutGroup>();
    Child(other, {100, 100});
    RectTransform* otherSecond = Child(other, {100, 100});
    Layout();
    otherGroup->SetEnabled(false);
    otherSecond->anchoredPosition = {0, -700};
    Layout();
    EXPECT_FLOAT_EQ(otherSecond->anchoredPosition.y, -700);
}

TEST_F(UiLayout, LayoutRunsAtTheEndOfEveryFrame) {
    RectTransform* list = Container({0, 0, 500, 1000});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    Child(list, {100, 100});
    RectTransform* second = Child(list, {100, 100});
    // Stands in for Layout: one frame alone must bring the second child below the first, at y =
    // 100.
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(second->GetWorldRect().y, 100);
}

}  // namespace
}  // namespace rw::platform::testing
