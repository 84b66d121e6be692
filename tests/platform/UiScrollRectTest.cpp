/*
 * Drives a vertical scroll view with simulated pointer input and checks where its content ends up.
 * The fixture builds the view and its rows and runs a frame so that the layout is in place before
 * a test starts. Tests then drag, release and let time pass, reading the content's world top: it
 * is 100 at the start of the scroll and gets smaller as the content moves up. Clicks on the rows
 * are read back from the fixture's journal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"

namespace rw::platform::testing {
namespace {

// A 500 x 1000 view over 10 rows of 184 px with 16 px spacing: 1984 px of content.
class UiScrollRect : public UiFixture {
protected:
    void SetUp() override {
        PlaceAt(scroll, {0, 100, 500, 1000});
        for (int i = 0; i < 10; ++i) {
            Button* row = ButtonAt(scroll->content->gameObject(), "row" + std::to_string(i), {});
            UIFactory::RectOf(row)->sizeDelta = {0, 184};
        }
        // Without this frame the content would not yet have been sized to its rows, and the scroll
        // range depends on that size.
        scene.RunFrames(1);
    }

    float ContentTop() const { return scroll->content->GetWorldRect().y; }

    // Drags in steps, one frame per step, as a finger would.
    void Drag(Vector2 from, Vector2 to, int steps) {
        events->PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            // The casts keep the division in floats; in integers each step but the last would give
            // 0. The last step has i equal to steps and so lands on the end point, where the
            // pointer is then released.
            events->PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            scene.RunFrames(1);
        }
        events->PointerUp(to);
    }

    // Created while the fixture is constructed, after the UiFixture base that root() needs and
    // before SetUp places it.
    ScrollRect* scroll = UIFactory::CreateScrollView(root(), "scroll");
};

TEST_F(UiScrollRect, ContentFitsItsRows) {
    EXPECT_FLOAT_EQ(scroll->content->GetWorldRect().height, 1984);
    EXPECT_FLOAT_EQ(ContentTop(), 100);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(UiScrollRect, DragScrollsTheContentAndCancelsTheClick) {
    // Rows start 184 + 16 = 200 px apart, so row 3 covers y 700 to 884 and takes this press.
    events->PointerDown({250, 800});
    // This move only starts the drag. The next one carries the content, by 700 - 500 = 200 px.
    events->PointerMove({250, 700});
    events->PointerMove({250, 500});
    EXPECT_TRUE(scroll->IsDragging());
    events->PointerUp({250, 500});
    // Moved with the finger, less the threshold crossed before the drag began.
    EXPECT_FLOAT_EQ(ContentTop(), 100 - 200);
    EXPECT_EQ(TakeJournal(), (Journal{"row3.down", "row3.up"}));
}

TEST_F(UiScrollRect, SmallMovementIsStillATap) {
    events->PointerDown({250, 800});
    events->PointerMove({250, 790});
    events->PointerUp({250, 790});
    EXPECT_FLOAT_EQ(ContentTop(), 100);
    EXPECT_EQ(TakeJournal(), (Journal{"row3.down", "row3.up", "row3.click"}));
}

TEST_F(UiScrollRect, PullingPastTheStartStretchesThenSpringsBack) {
    Drag({250, 300}, {250, 700}, 4);
    const float overscroll = ContentTop() - 100;
    EXPECT_GT(overscroll, 0);
    EXPECT_LT(overscroll, 380);  // follows less than the finger
    // One long tick gives the spring time to settle; the tolerance allows for a remainder below
    // half a pixel.
    scene.Tick(2.f);
    EXPECT_NEAR(ContentTop(), 100, 0.5f);
}

TEST_F(UiScrollRect, FlingKeepsMovingAfterReleaseAndStopsInsideTheBounds) {
    Drag({250, 900}, {250, 600}, 3);
    const float released = ContentTop();
    scene.RunFrames(3);
    EXPECT_LT(ContentTop(), released);
    scene.Tick(10.f);
    EXPECT_EQ(scroll->velocity(), (Vector2{}));
    EXPECT_GE(ContentTop() + 1984, 1100 - 0.5f);  // the content's end is not above the view's end
}

TEST_F(UiScrollRect, WithoutInertiaContentStopsOnRelease) {
    scroll->inertia = false;
    // The drag covers at most 300 of the 984 px range, so the content is inside its bounds on
    // release and no spring-back can move it either.
    Drag({250, 900}, {250, 600}, 3);
    const float released = ContentTop();
    scene.RunFrames(5);
    EXPECT_FLOAT_EQ(ContentTop(), released);
}

TEST_F(UiScrollRect, ClampedContentNeverLeavesTheView) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({250, 300}, {250, 900}, 3);
    // Read straight after the release, with no frames in between, so a spring-back could not hide
    // content that had left the view.
    EXPECT_FLOAT_EQ(ContentTop(), 100);
}

TEST_F(UiScrollRect, NormalizedPositionRunsFromStartToEnd) {
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add([&](Vector2 n) { changes.push_back(n); });
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->content->GetWorldRect().yMax(), 1100);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The range is the content less the view, 1984 - 1000 = 984 px, and half of it is 492.
    EXPECT_FLOAT_EQ(ContentTop(), 100 - 492);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // Fatal on purpose: with no recorded change, reading changes[0] would go out of bounds.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[0].y, 1);
}

TEST_F(UiScrollRect, MovesOnlyAlongItsAxes) {
    Drag({250, 900}, {450, 900}, 3);
    EXPECT_FLOAT_EQ(scroll->content->GetWorldRect().x, 0);
    EXPECT_FLOAT_EQ(ContentTop(), 100);
}

TEST_F(UiScrollRect, ScaledToNothingItLeavesTheContentAlone) {
    // Starting half-way makes a reset to the start visible as a change too.
    scroll->SetVerticalNormalizedPosition(0.5f);
    const Vector2 before = scroll->content->anchoredPosition;
    // A zero scale leaves no usable size to divide by, which is how a NaN could get into the
    // position and stay there.
    scroll->transform().SetLocalScale({0, 0, 1});  // a pop-up at the start of its scale-in
    scene.RunFrames(2);
    EXPECT_EQ(scroll->content->anchoredPosition, before);
    EXPECT_FALSE(std::isnan(scroll->content->anchoredPosition.y));
}

}  // namespace
}  // namespace rw::platform::testing
