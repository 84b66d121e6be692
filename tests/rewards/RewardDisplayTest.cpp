/*
 * Checks the row of badges that announces a bundle of rewards. DisplayRewards turns each non-zero
 * amount into a badge from a pool, one after another at kBadgeInterval, with coins last; a new
 * bundle or a reset clears what is showing. The pool is filled on the first frame, so a test calls
 * Begin before it displays anything. Shown then reads the active badges back from the container.
 */
#include "rewards/RewardDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "rewards/PhoneLayoutCheck.h"
#include "rewards/RewardDisplayView.h"
#include "settings/AnimateFX.h"

namespace rw {
namespace {

class RewardDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::Reset();
        presets = *AnimateFX::LoadPresets(std::string(RW_SOURCE_DIR) + "/assets/data/effects.json");
        canvas = platform::UIFactory::CreateCanvas(scene, "Canvas")->gameObject();
        // The display receives a pointer into the preset map, so the map is a member declared
        // before the scene and outlives it.
        display = BuildRewardDisplay(scene, canvas, &presets.at("RewardBadge"));
    }

    // The size must be set before the first frame, because the pool is created then.
    void Begin(int32_t poolSize = 10) {
        display->poolSize = poolSize;
        scene.RunFrames(1);
    }

    // The badges on screen in drawing order: icon sprite (empty when hidden) and text.
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const platform::Transform* child : display->rewardContainer->transform().children()) {
            const auto* badge = child->gameObject()->GetComponent<RewardDisplayHolder>();
            // Pooled badges stay children of the container while unused, so inactive ones are left
            // out.
            if (!child->gameObject()->activeSelf()) continue;
            shown.emplace_back(badge->icon->enabled() ? badge->icon->sprite : "", badge->amountText->text);
        }
        return shown;
    }

    // Long enough for every badge of a row to have appeared, not for them to have left.
    void ShowAll() { scene.Tick(0.5f); }

    std::map<std::string, AnimateFXSettings, std::less<>> presets;
    platform::Scene scene;
    platform::GameObject* canvas = nullptr;
    RewardDisplay* display = nullptr;
};

using Badges = std::vector<std::pair<std::string, std::string>>;

TEST_F(RewardDisplayTest, ABundleOfOnlyGemsShowsOneBadge) {
    Begin();
    // The amounts are gems, rubies, dice, keys A to D and finally coins.
    display->DisplayRewards(100, 0, 0, 0, 0, 0, 0, 0);
    ShowAll();
    EXPECT_EQ(Shown(), (Badges{{"gem", "+100"}}));
}

TEST_F(RewardDisplayTest, EveryNonZeroKindGetsABadgeInOrderWithCoinsLast) {
    Begin();
    // Large amounts are shortened: 1500 becomes "+1.5K" and 2500000 becomes "+2.5M".
    display->DisplayRewards(5, 1500, 2, 1, 2, 3, 4, 2500000);
    ShowAll();
    EXPECT_EQ(Shown(), (Badges{{"gem", "+5"},
                               {"ruby", "+1.5K"},
                               {"dice", "+2"},
                               {"key", "+1"},
                               {"key", "+2"},
                               {"key", "+3"},
                               {"key", "+4"},
                               {"coin", "+2.5M"}}));
}

TEST_F(RewardDisplayTest, TheBadgesAppearOneAfterTheOther) {
    Begin();
    display->DisplayRewards({{"PremiumCurrency", 10}, {"Ruby", 0}, {"Dice", 3}, {"KeyA", 0}, {"KeyB", 1}}, 0);
    // The first badge is there at once, without a tick.
    EXPECT_EQ(Shown().size(), 1u);
    // The extra millisecond carries the step just past the interval. Zero amounts use up no
    // interval, so KeyB is third after two steps, although it is fifth in the list.
    scene.Step(RewardDisplay::kBadgeInterval + 0.001f);
    EXPECT_EQ(Shown().size(), 2u);
    scene.Step(RewardDisplay::kBadgeInterval + 0.001f);
    EXPECT_EQ(Shown().size(), 3u);
    ShowAll();
    EXPECT_EQ(Shown().size(), 3u) << "the zero amounts get no badge";
}

TEST_F(RewardDisplayTest, ANewBundleReplacesTheOneOnScreen) {
    Begin();
    display->DisplayRewards({{"Ruby", 1}, {"Dice", 2}, {"KeyA", 3}}, 0);
    scene.Step(RewardDisplay::kBadgeInterval + 0.001f);
    // KeyA of the first bundle has not appeared yet. It must be dropped together with the visible
    // badges, or it would join the new row later.
    display->DisplaySingleReward("KeyD", 7, 40);
    ShowAll();
    EXPECT_EQ(Shown(), (Badges{{"key", "+7"}, {"coin", "+40"}}));
}

TEST_F(RewardDisplayTest, AnUnknownKindShowsItsAmountWithoutAnIcon) {
    Begin();
    display->DisplaySingleReward("Trophy", 3, 0);
    ShowAll();
    EXPECT_EQ(Shown(), (Badges{{"", "+3"}}));
}

TEST_F(RewardDisplayTest, ThePoolGrowsOnlyWhenARowNeedsMoreBadgesThanItHolds) {
    // The row needs three badges and the pool holds two, so one is added.
    Begin(2);
    ASSERT_EQ(display->rewardPool.size(), 2u);
    display->DisplayRewards({{"Ruby", 1}, {"Dice", 2}, {"KeyA", 3}}, 0);
    ShowAll();
    EXPECT_EQ(display->rewardPool.size(), 3u);
    EXPECT_EQ(Shown().size(), 3u) << "no badge was taken away from the row to show a later one";
    // A shorter row followed by three badges again shows that the added badge is reused and the
    // pool stays at 3.
    display->DisplayRewards({{"Ruby", 1}, {"Dice", 2}}, 0);
    ShowAll();
    display->DisplayRewards({{"Ruby", 1}, {"Dice", 2}, {"KeyA", 3}}, 0);
    ShowAll();
    EXPECT_EQ(display->rewardPool.size(), 3u);
}

TEST_F(RewardDisplayTest, BadgesLeaveByThemselvesAndResetHidesThemAtOnce) {
    Begin();
    display->DisplaySingleReward("Dice", 3, 0);
    // Three seconds are enough for a badge to appear, stay and leave.
    scene.Tick(3);
    EXPECT_TRUE(Shown().empty());
    display->DisplaySingleReward("Dice", 3, 0);
    // No time passes between the display and the reset, so hiding cannot depend on an animation.
    display->ResetRewardDisplay();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RewardDisplayTest, AFullRowFitsAPhoneAndCatchesNoTap) {
    Begin();
    display->DisplayRewards(5, 1500, 2, 1, 2, 3, 4, 2500000);
    ShowAll();
    ASSERT_EQ(Shown().size(), 8u);
    auto& ui = *canvas->GetComponent<platform::Canvas>();
    // The expected 0 means the row has no buttons; its labels are still checked for size and
    // position.
    EXPECT_EQ(testing::ExpectPhoneLayout(scene, ui, *display->rewardContainer), 0u);
    for (const platform::Transform* badge : display->rewardContainer->transform().children()) {
        const platform::Rect rect =
            platform::UIFactory::RectOf(badge->gameObject()->GetComponent<RewardDisplayHolder>())->GetWorldRect();
        // A ray through the middle of a badge hits nothing, so a tap there reaches whatever lies
        // beneath the row.
        EXPECT_EQ(ui.Raycast(rect.center()), nullptr);
    }
}

}  // namespace
}  // namespace rw
