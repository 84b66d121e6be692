/*
 * Checks how anchors, pivot, anchored position and size delta turn into a world rect on a 1080 x
 * 1920 canvas whose y axis runs downwards. A table of cases sets those five fields directly on a
 * rect under the root; separate tests cover nesting, scale, the canvas itself and the setters for
 * offsets and size. Each test sets its fields first and reads GetWorldRect afterwards, so expected
 * values are in canvas pixels and not relative to the parent.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace rw::platform::testing {
namespace {

// Float comparison allows a few units in the last place, since the anchor arithmetic rounds. The
// checks are non-fatal, so a wrong rect reports all its wrong fields in one run.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on the 1080 x 1920 canvas
};

// UiFixture already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class UiRectTransform : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiRectTransform, ComputesWorldRectOnTheCanvas) {
    const RectCase& c = GetParam();
    RectTransform* rect = UIFactory::CreateRect(root(), "r");
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.anchoredPosition;
    rect->sizeDelta = c.sizeDelta;
    ExpectRect(rect->GetWorldRect(), c.expected);
}

// The size is the anchor span plus sizeDelta, and the pivot point sits at the pivot's fraction of
// that span, moved by anchoredPosition. In StretchBoth the width is 1080 - 40 = 1040 and the pivot
// lies at x 540 - 10 = 530, so the left edge is 530 - 0.5 * 1040 = 10. Where both anchors are
// equal the span is zero and sizeDelta is the whole size.
INSTANTIATE_TEST_SUITE_P(
    Anchors, UiRectTransform,
    ::testing::Values(
        RectCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        RectCase{"TopLeftDown", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        RectCase{"BottomRightUp", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        RectCase{"PivotBottomRight", {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {100, 100}, {440, 860, 100, 100}},
        RectCase{"StretchBoth", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}, {10, 20, 1040, 1860}},
        RectCase{"TopBar", {0, 0}, {1, 0}, {.5f, 0}, {0, 80}, {-40, 200}, {20, 80, 1040, 200}},
        RectCase{"BottomBar", {0, 1}, {1, 1}, {.5f, 1}, {0, -60}, {0, 240}, {0, 1620, 1080, 240}},
        RectCase{"QuarterAnchors", {.25f, .25f}, {.75f, .5f}, {0, 0}, {0, 0}, {0, 0}, {270, 480, 540, 480}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

using UiRectTransformHierarchy = UiFixture;

TEST_F(UiRectTransformHierarchy, ChildIsPlacedInsideItsParent) {
    RectTransform* parent = UIFactory::CreateRect(root(), "parent");
    parent->Place({0, 0}, {100, 200}, {400, 600});
    RectTransform* child = UIFactory::CreateRect(parent->gameObject(), "child");
    // Both anchors sit on the middle of the parent's right edge, at (100 + 400, 200 + 300) = (500,
    // 500). The offset then moves the pivot to x 510, and the centred vertical pivot puts the top
    // at 500 - 30 = 470.
    child->anchorMin = child->anchorMax = {1, 0.5f};
    child->pivot = {0, 0.5f};
    child->anchoredPosition = {10, 0};
    child->sizeDelta = {50, 60};
    ExpectRect(child->GetWorldRect(), {510, 470, 50, 60});
}

TEST_F(UiRectTransformHierarchy, ObjectWithoutRectTransformPassesItsParentsRectThrough) {
    RectTransform* parent = UIFactory::CreateRect(root(), "parent");
    parent->Place({0, 0}, {100, 100}, {200, 200});
    GameObject* plain = scene.CreateGameObject("plain", parent->gameObject());
    // The child keeps the fields CreateRect gave it, with which it fills the nearest rect above
    // it, here its grandparent's.
    RectTransform* child = UIFactory::CreateRect(plain, "child");
    ExpectRect(child->GetWorldRect(), {100, 100, 200, 200});
}

TEST_F(UiRectTransformHierarchy, LocalScaleShrinksAboutThePivotAndCarriesToChildren) {
    RectTransform* popup = UIFactory::CreateRect(root(), "popup");
    popup->Place({.5f, .5f}, {}, {400, 400});
    popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* inner = UIFactory::CreateRect(popup->gameObject(), "inner");
    // Unscaled, the inner rect is 400 - 2 * 20 = 360 wide. The popup's scale halves both that and
    // the 20 px margin, giving 180 px starting at x 440 + 10.
    inner->Stretch(20, 20, 20, 20);
    ExpectRect(popup->GetWorldRect(), {440, 860, 200, 200});
    ExpectRect(inner->GetWorldRect(), {450, 870, 180, 180});
    EXPECT_EQ(inner->GetSize(), (Vector2{360, 360}));  // layout sees the unscaled size
}

TEST_F(UiRectTransformHierarchy, CanvasRectIsTheReferenceCanvasWhateverItsFields) {
    auto* rect = canvas->GetComponent<RectTransform>();
    rect->sizeDelta = {5, 5};
    ExpectRect(rect->GetWorldRect(), {0, 0, 1080, 1920});
}

TEST_F(UiRectTransformHierarchy, OffsetsMoveOneCornerOnly) {
    RectTransform* rect = UIFactory::CreateRect(root(), "r");
    rect->Stretch(10, 20, 30, 40);
    EXPECT_EQ(rect->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{-30, -40}));
    // The bottom-right corner stays at (1080 - 30, 1920 - 40) = (1050, 1880), so the width becomes
    // 1050 - 50 = 1000.
    rect->SetOffsetMin({50, 60});
    ExpectRect(rect->GetWorldRect(), {50, 60, 1000, 1820});
    rect->SetOffsetMax({0, 0});
    ExpectRect(rect->GetWorldRect(), {50, 60, 1030, 1860});
}

TEST_F(UiRectTransformHierarchy, SetSizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform* rect = UIFactory::CreateRect(root(), "r");
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0.5f, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {0, 0};
    // The anchors already span 540 px, so sizeDelta.x has to become 700 - 540 = 160. Vertically
    // the anchors coincide and sizeDelta.y is the full 300.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 700);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    ExpectRect(rect->GetWorldRect(), {0, 0, 700, 300});
}

}  // namespace
}  // namespace rw::platform::testing
