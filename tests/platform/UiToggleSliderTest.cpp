/*
 * Checks toggles, their groups and sliders through simulated taps and drags as well as direct
 * setter calls. The toggle fixture joins three toggles to one group and journals their changes, so
 * tests can check the order of notifications as well as the final state. The slider fixture
 * collects reported values in a list, which shows both what was reported and when a call reported
 * nothing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace rw::platform::testing {
namespace {

class UiToggleGroup : public UiFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            Toggle* t = UIFactory::CreateToggle(root(), "t" + std::to_string(i), "");
            PlaceAt(t, {0, 200.f * static_cast<float>(i), 400, 100});
            // Subscribed before joining the group, so a change caused by joining would be
            // journalled as well.
            t->onValueChanged.Add(
                [this, i](bool on) { journal.push_back("t" + std::to_string(i) + (on ? ".on" : ".off")); });
            t->SetGroup(group);
            toggles.push_back(t);
        }
    }

    // Toggles are 200 px apart and 100 px high, so adding 50 hits the middle of toggle i.
    void TapToggle(int i) { events->Tap({50, 200.f * static_cast<float>(i) + 50}); }

    ToggleGroup* group = scene.CreateGameObject("group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
};

TEST_F(UiToggleGroup, TurningOneOnTurnsTheOthersOff) {
    TapToggle(0);
    TapToggle(2);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    // The group turns the old toggle off before the new one reports that it is on.
    EXPECT_EQ(TakeJournal(), (Journal{"t0.on", "t0.off", "t2.on"}));
}

TEST_F(UiToggleGroup, TheToggleThatIsOnCannotBeClickedOffUnlessAllowed) {
    TapToggle(1);
    TapToggle(1);
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    TapToggle(1);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Three taps but two entries: the second tap was refused and reported nothing.
    EXPECT_EQ(TakeJournal(), (Journal{"t1.on", "t1.off"}));
}

TEST_F(UiToggleGroup, CheckmarkFollowsTheValue) {
    auto* check = static_cast<Component*>(toggles[0]->graphic);
    EXPECT_FALSE(check->enabled());
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(UiToggleGroup, JoiningWhileOnTurnsTheGroupOff) {
    toggles[0]->SetIsOn(true);
    Toggle* extra = UIFactory::CreateToggle(root(), "extra", "");
    // Turned on before it joins, so the group holds two active toggles for a moment; the newcomer
    // wins and the earlier one goes off.
    extra->SetIsOnWithoutNotify(true);
    extra->SetGroup(group);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(group->toggles().size(), 4u);
}

TEST_F(UiToggleGroup, DestroyingEitherSideLeavesNoDanglingLink) {
    scene.Destroy(toggles[1]->gameObject());
    // The frame lets the destruction take effect before the links are checked. From here on
    // toggles[1] must not be used, as the vector still holds the old pointer.
    scene.RunFrames(1);
    EXPECT_EQ(group->toggles().size(), 2u);
    scene.Destroy(group->gameObject());
    scene.RunFrames(1);
    EXPECT_EQ(toggles[0]->group(), nullptr);
    TapToggle(0);
    TapToggle(2);
    EXPECT_TRUE(toggles[0]->isOn());  // no group any more: independent toggles
    EXPECT_TRUE(toggles[2]->isOn());
}

class UiSlider : public UiFixture {
protected:
    void SetUp() override {
        // The track is 1000 px wide for the range 0 to 10, so 100 px make one unit, counted from x
        // 0.
        PlaceAt(slider, {0, 500, 1000, 100});
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }

    Slider* slider = UIFactory::CreateSlider(root(), "volume", 0, 10);
    std::vector<float> values;
};

TEST_F(UiSlider, WholeNumbersRoundAndClamp) {
    slider->wholeNumbers = true;
    struct Case {
        float set, expected;
    };
    // The order matters: each result differs from the one before it, starting from 0, so all five
    // calls report a change.
    for (const Case& c : {Case{2.4f, 2}, Case{2.6f, 3}, Case{-5, 0}, Case{42, 10}, Case{7, 7}}) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(values, (std::vector<float>{2, 3, 0, 10, 7}));
    slider->SetValue(7.2f);  // rounds to the current value: no change reported
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(UiSlider, PressAndDragSetTheValueAlongTheTrack) {
    slider->wholeNumbers = true;
    // 310 px along the track is 3.1, which rounds to 3.
    events->PointerDown({310, 550});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    events->PointerMove({800, 560});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // Far beyond the end of the track: a drag in progress still drives the slider, and the value
    // is clamped to 10.
    events->PointerMove({2000, 560});
    events->PointerUp({2000, 560});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1);
}

TEST_F(UiSlider, ReversedDirectionCountsFromTheOtherEnd) {
    slider->direction = Slider::Direction::RightToLeft;
    // A quarter from the left is three quarters from the right, so the value is 0.75 * 10 = 7.5.
    // The fill then starts at 0.25, where the handle sits.
    events->Tap({250, 550});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
}

TEST_F(UiSlider, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    // Would set 5 if the slider accepted it.
    events->Tap({500, 550});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace rw::platform::testing
