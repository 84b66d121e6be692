#include <gtest/gtest.h>

#include "abilities/AbilityManager.h"
#include "abilities/AbilitySlot.h"
#include "abilities/RankChallengeManagar.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/UIStateManager.h"
#include "dungeons/DungeonFixture.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::testing {
namespace {

using Reason = DungeonManager::DungeonFailReason;
using GameState = UIStateManager::GameState;

// The rank challenge in the whole battle scene, as the game builds it.
class RankChallengeTest : public DungeonSceneTest {
protected:
    void SetUp() override {
        DungeonSceneTest::SetUp();
        Player().apexTutorialCleared = true;  // the introduction has its own test
    }

    RankChallengeManagar& Rank() const { return *RankChallengeManagar::Instance; }
    AbilityManager& Abilities() const { return *AbilityManager::Instance; }
    double Attack() const { return UpgradesAllDataSingleton::Instance->attack->value; }
    double Health() const { return UpgradesAllDataSingleton::Instance->health->value; }
    int32_t OpenSlots(int32_t setup) const {
        int32_t open = 0;
        for (const AbilitySlot* slot : Abilities().SetupSlots(setup)) open += slot->isLocked ? 0 : 1;
        return open;
    }
    // Opens the tab and the ladder, then presses the challenge as a finger would.
    void StartChallenge(int32_t rank) {
        Tap("ResurgenceTab");
        scene.Tick(0.6f);
        Tap("RankTabButton");
        scene.Tick(0.1f);
        Tap("RankChallengeButton" + std::to_string(rank));
        scene.Tick(0.3f);  // the run starts after 0.15 s
    }
};

TEST_F(RankChallengeTest, AClearRaisesTheRankBonusesAndOpensOneMoreSlotPerSetup) {
    const double attack = Attack();
    const double health = Health();
    for (int32_t setup = 1; setup <= 3; ++setup) EXPECT_EQ(OpenSlots(setup), 1);
    StartChallenge(1);
    EXPECT_TRUE(Manager().inChallengeMode);
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::RankChallenge);
    EXPECT_TRUE(Spawner::Instance->isDungeon);
    EXPECT_TRUE(Shown("RankChallengeHeader"));

    Manager().DungeonCleared();
    scene.Tick(0.1f);
    EXPECT_EQ(Player().rankChallengeLevel, 1);
    for (int32_t setup = 1; setup <= 3; ++setup) EXPECT_EQ(OpenSlots(setup), 2);
    EXPECT_NEAR(Attack(), attack * 1.05, attack * 1e-5);  // rank 1 grants 5 %
    EXPECT_NEAR(Health(), health * 1.05, health * 1e-5);
    EXPECT_TRUE(Shown("RankCleared"));
    EXPECT_FALSE(Shown("RankChallengeHeader"));
    // The ladder moves on: rank 1 is the current one, rank 2 the challenge (the menu itself closed for the run).
    EXPECT_FALSE(scene.Find("RankChallengeButton1")->activeSelf());
    EXPECT_TRUE(scene.Find("RankChallengeButton2")->activeSelf());
}

TEST_F(RankChallengeTest, AFailureOrLeavingChangesNothing) {
    const double attack = Attack();
    for (const Reason reason : {Reason::NotEnoughTime, Reason::PlayerDeath}) {
        StartChallenge(1);
        Manager().DungeonFailed(reason);
        scene.Tick(1.2f);  // a tower death reports after 1 s
        EXPECT_EQ(Player().rankChallengeLevel, 0);
        EXPECT_EQ(OpenSlots(1), 1);
        EXPECT_DOUBLE_EQ(Attack(), attack);
        EXPECT_TRUE(Shown("RankFailed"));
        EXPECT_EQ(Shown("Died"), reason == Reason::PlayerDeath);
        Tap("RankFailedOk");
        scene.Tick(0.1f);
    }
    StartChallenge(1);
    scene.Tick(0.1f);
    EXPECT_FALSE(ButtonNamed("RankChallengeButton1")->interactable);  // no second start while it runs
    Manager().EndDungeonMode();
    scene.Tick(0.1f);
    EXPECT_EQ(Player().rankChallengeLevel, 0);
    EXPECT_FALSE(Shown("RankChallengeHeader"));
    // A press for a rank other than the next one starts nothing.
    Rank().ChallengeButtonPress(3);
    EXPECT_FALSE(Manager().inChallengeMode);
}

TEST_F(RankChallengeTest, TheAbilityTotalsReachTheTowerTheCoinsAndTheSetupSwitch) {
    const double attack = Attack();
    AbilitySlot& slot = *Abilities().SetupSlots(1)[0];
    slot.UpdateAbility(Abilities().FindAbility(1), Abilities().GetStarRankColor(3), 3, false);  // Attack +5 %
    GameEvents::UpdateStats();
    EXPECT_NEAR(Attack(), attack * 1.05, attack * 1e-5);
    Tap("ResurgenceTab");
    scene.Tick(0.6f);
    Tap("AbilitySetup2Button");
    scene.Tick(0.1f);
    EXPECT_EQ(Abilities().currentSetup, 2);
    EXPECT_DOUBLE_EQ(Attack(), attack);

    Abilities().SwitchSetup(1);
    AbilitySlot& gold = *Abilities().SetupSlots(1)[0];
    gold.UpdateAbility(Abilities().FindAbility(9), Abilities().GetStarRankColor(6), 6, false);  // gold +15 %
    const double coins = Player().coins;
    Player().AddCoins(100);
    EXPECT_NEAR(Player().coins - coins, 115, 1e-3);
}

// The first visit walks through rolling, the setups and the ladder once.
TEST_F(DungeonSceneTest, TheIntroductionRunsOnceOnTheFirstVisit) {
    Tap("ResurgenceTab");
    scene.Tick(1.6f);
    EXPECT_FALSE(Shown("ResurgenceTabs"));
    Tap("AbilityIntro1Next");
    scene.Tick(2.6f);
    EXPECT_TRUE(Shown("AbilityIntro2"));
    Tap("AbilitySetup3Button");
    scene.Tick(2.6f);
    EXPECT_TRUE(Shown("AbilityIntro3"));
    Tap("RankTabButton");
    scene.Tick(0.5f);
    EXPECT_TRUE(Player().apexTutorialCleared);
    EXPECT_FALSE(Shown("AbilityIntro3"));
    EXPECT_TRUE(Shown("DiceInventory") || Shown("RankLadder"));
}

}  // namespace
}  // namespace rw::testing
