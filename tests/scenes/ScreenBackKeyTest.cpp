#include <gtest/gtest.h>

#include <string>

#include "combat/HealthManager.h"
#include "combat/LevelManager.h"
#include "combat/PlayerTurret.h"
#include "platform/ui/Key.h"
#include "rewards/RatePopup.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {

constexpr float kPopTime = 0.3f;  // a pop-up's show or hide animation, with room

class ScreenBackKeyTest : public ProgressTest {
protected:
    void Back() {
        platform::EventSystem::Instance->KeyDown(platform::Key::Back);
        Run(kPopTime);
    }
    bool ExitOffered() const {
        const platform::GameObject* layer = Object("ExitConfirmation");
        return layer && layer->Find("Popup")->activeInHierarchy();
    }
    template <typename T>
    T* Only() const {
        const auto found = Active().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
};

// The back key as a player presses it through the battle screens: whatever is on top closes first, a menu
// under a pop-up stays until the pop-up has gone, and with nothing open the game asks before it quits.
TEST_F(ScreenBackKeyTest, ClosesTheTopmostScreenFirstThenOffersToLeave) {
    StartProgram();
    EnterBattle();
    Run(1);

    // A prompt that opens over the menu closes first.
    Tap("UpgradesTab");
    Run(kPopTime);
    Only<RatePopup>()->ShowRatePopup();
    Run(kPopTime);
    ASSERT_TRUE(Shown("RateGamePopup"));
    ASSERT_TRUE(Shown("UpgradesPage"));
    Back();
    EXPECT_FALSE(Shown("RateGamePopup"));
    EXPECT_TRUE(Shown("UpgradesPage"));
    Back();
    EXPECT_FALSE(Shown("UpgradesPage"));
    EXPECT_FALSE(ExitOffered());
    Back();
    EXPECT_TRUE(ExitOffered());
    Back();
    EXPECT_FALSE(ExitOffered());
    EXPECT_FALSE(services->app().QuitRequested());

    // The world reward preview.
    Tap("WorldRewardButton");
    Run(kPopTime);
    ASSERT_TRUE(Shown("PreviewRewardPopup"));
    Back();
    EXPECT_FALSE(Shown("PreviewRewardPopup"));
    EXPECT_FALSE(ExitOffered());

    // The death panel, and the stage menu over it.
    PlayerTurret::Instance->healthManager->DealDamage(1e30);
    ASSERT_TRUE(RunUntil([this] { return Shown("You Died"); }, 3));
    Tap("Stages");
    Run(kPopTime);
    ASSERT_TRUE(Shown("StageMenu"));
    Back();
    EXPECT_FALSE(Shown("StageMenu"));
    EXPECT_FALSE(PlayerTurret::TowerIsDead()) << "closing the stage menu revives the tower";
    Run(1);
    EXPECT_FALSE(Shown("You Died"));
    PlayerTurret::Instance->healthManager->DealDamage(1e30);
    ASSERT_TRUE(RunUntil([this] { return Shown("You Died"); }, 3));
    Back();
    EXPECT_FALSE(PlayerTurret::TowerIsDead()) << "the back key on the death panel revives";
    EXPECT_FALSE(ExitOffered());

    // A finished world's reward: the back key claims it rather than losing it.
    const double gems = Player().premiumCurrency;
    Player().CurrentWorld = 2;
    Player().ReachedWorld = 2;
    ASSERT_TRUE(Only<LevelManager>()->NextWorldWithRewards(false));
    Run(kPopTime);
    ASSERT_TRUE(Shown("ClaimRewardPopup"));
    Back();
    EXPECT_FALSE(Shown("ClaimRewardPopup"));
    EXPECT_GT(Player().premiumCurrency, gems);
    EXPECT_FALSE(ExitOffered());
}

// On the boot screen the terms cannot be closed without a choice: the back key offers to leave instead.
TEST_F(ScreenBackKeyTest, OnTheBootScreenTheBackKeyOffersToLeave) {
    StartProgram();
    scenes.LoadScene(std::string(BootScene::kName));
    Run(0.5f);
    ASSERT_TRUE(Shown("Terms Popup"));
    Back();
    EXPECT_TRUE(ExitOffered());
    EXPECT_TRUE(Shown("Terms Popup"));
    Tap("QuitButton");
    EXPECT_TRUE(services->app().QuitRequested());
}

}  // namespace
}  // namespace rw::testing
