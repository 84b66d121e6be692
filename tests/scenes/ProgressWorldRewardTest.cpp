#include <gtest/gtest.h>

#include <string>

#include "combat/LevelManager.h"
#include "combat/Spawner.h"
#include "scenes/ProgressFixture.h"

namespace rw::testing {
namespace {

using ProgressWorldRewardTest = ProgressTest;

LevelManager* Worlds(const platform::Scene& scene) { return scene.FindObjectOfType<LevelManager>(true); }

// Leaving while "World complete!" is open must not lose the reward: the next start offers the same claim
// again, in place of the waves, and once claimed it is never offered twice.
TEST_F(ProgressWorldRewardTest, AnUnclaimedWorldRewardIsOfferedAgainAfterAQuit) {
    StartProgram();
    EnterBattle();
    Run(1);
    Player().CurrentWorld = 2;  // as the chapter advance leaves it after the boss of world 1
    Player().ReachedWorld = 2;
    ASSERT_TRUE(Worlds(Active())->NextWorldWithRewards(false));
    Run(0.5f);
    ASSERT_TRUE(Shown("ClaimRewardPopup"));
    const double gems = Player().premiumCurrency;

    Restart();
    EnterBattle();
    Run(1);
    EXPECT_TRUE(Shown("ClaimRewardPopup"));
    EXPECT_EQ(Player().premiumCurrency, gems);
    EXPECT_FALSE(Spawner::Instance->spawnEnemies) << "no waves run under the claim";
    Tap("ClaimButton");
    Run(0.5f);
    EXPECT_FALSE(Shown("ClaimRewardPopup"));
    const double claimed = Player().premiumCurrency;
    EXPECT_GT(claimed, gems);
    EXPECT_TRUE(RunUntil([] { return Spawner::Instance->spawnEnemies; }, 10)) << "the claim starts the waves";

    Restart();
    EnterBattle();
    Run(1);
    EXPECT_FALSE(Shown("ClaimRewardPopup"));
    EXPECT_EQ(Player().premiumCurrency, claimed);
    EXPECT_FALSE(SavedKeys().contains("WorldReward_Unclaimed"));
}

}  // namespace
}  // namespace rw::testing
