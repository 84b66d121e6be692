/*
 * Follows a world reward from the tables to the player's balances. A test finishes the last
 * chapter of a world with NextChapter(), which opens the claim pop-up if that world is newly
 * beaten; pressing claim pays what the cells show and lets the waves run again. Around that path
 * the tests cover replays, the preview, the rewards switch, odd amounts and a damaged record. The
 * remote tests change the same tables and switch through the configuration manager, and the last
 * one exports the tables to the clipboard.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "core/GameEvents.h"

namespace rw::testing {
namespace {

using platform::Log;
using platform::LogCapture;

class WorldRewardsTest : public WorldTest {
protected:
    // The last chapter of `world`, reached for the first time; winning it reaches world + 1.
    void PlayLastChapterOf(int32_t world) {
        // Current and reached progress are set equal, which is what makes the coming win a first
        // one. A higher reached world would turn it into a replay that pays nothing.
        SetProgress(world, spawner->chaptersPerWorld, world, spawner->chaptersPerWorld);
    }

    std::string CellText(const RewardDataHolder* cell) const { return cell->RewardText->text; }
    // Same order as the arguments of SetRewardTables(), so position i in ShownCells() answers for
    // table i. The pointers come from levelManager and exist only after Begin().
    std::vector<RewardDataHolder*> ClaimCells() const {
        return {levelManager->ClaimRewardItem1, levelManager->ClaimRewardItem2, levelManager->ClaimRewardItem3,
                levelManager->ClaimRewardItem4, levelManager->ClaimRewardItem5, levelManager->ClaimRewardItem6};
    }
    std::vector<bool> ShownCells(const std::vector<RewardDataHolder*>& cells) const {
        std::vector<bool> shown;
        for (const RewardDataHolder* cell : cells) shown.push_back(Shown(cell));
        return shown;
    }
    // Raises the button's event directly, so it reaches the listeners even when the pop-up is
    // closed or closing.
    void PressClaim() { levelManager->ClaimRewardButton->onClick.Raise(); }
};

TEST_F(WorldRewardsTest, FinishingANewWorldOpensTheClaimAndHoldsTheWavesUntilTheRewardIsClaimed) {
    PlayLastChapterOf(1);
    Begin();
    // Must follow Begin(), which loads the authored tables. World 1 takes entry 0 of each table:
    // 50 gems, 0 rubies, 2 of KeyA, nothing for KeyB, 1 of KeyC and 5 dice.
    SetRewardTables({50, 75}, {0}, {2}, {}, {1}, {5});
    // Balances are noted before the win, so the checks measure the change and do not depend on a
    // new player's starting amounts.
    const double gems = player.premiumCurrency, dice = player.dices;
    const int32_t keyA = player.keyA, keyC = player.keyC;

    spawner->NextChapter();
    EXPECT_EQ(player.CurrentWorld, 2);
    ASSERT_TRUE(Shown(levelManager->ClaimRewardPopup));
    EXPECT_FALSE(Shown(levelManager->PreviewRewardPopup));
    // Gems, Rubies, KeyA, KeyB, KeyC, Dice; a zero or missing amount hides its cell.
    EXPECT_EQ(ShownCells(ClaimCells()), (std::vector<bool>{true, false, true, false, true, true}));
    EXPECT_EQ(CellText(levelManager->ClaimRewardItem1), "50");
    EXPECT_EQ(levelManager->ClaimRewardItem1->RewardImage->sprite, "gem");
    EXPECT_EQ(levelManager->ClaimRewardItem6->rewardType, "Dice");
    // This wait would be long enough for a first enemy, so an empty arena shows that the waves are
    // held and not merely late.
    WaitForAWave();
    EXPECT_EQ(LiveEnemies(), 0u) << "no waves run while the claim is open";
    // Opening the claim pays nothing by itself; the balance moves on the button press below.
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems);

    PressClaim();
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems + 50);
    EXPECT_DOUBLE_EQ(player.dices, dice + 5);
    EXPECT_EQ(player.keyA, keyA + 2);
    EXPECT_EQ(player.keyC, keyC + 1);
    WaitForAWave();
    EXPECT_GT(LiveEnemies(), 0u) << "claiming starts the normal waves";
    // The pop-up closes over time, so its hidden state is checked after a further tick and not
    // right after the press.
    scene.Tick(0.3f);
    EXPECT_FALSE(Shown(levelManager->ClaimRewardPopup)) << "the claim button also closes the pop-up";
}

TEST_F(WorldRewardsTest, ReplayingAFinishedWorldPaysNothingAgain) {
    PlayLastChapterOf(1);
    Begin();
    SetRewardTables({50}, {}, {}, {}, {}, {});
    spawner->NextChapter();
    PressClaim();
    // Lets the first pop-up finish closing; otherwise it could be mistaken below for a second
    // claim.
    scene.Tick(0.3f);
    const double gems = player.premiumCurrency;

    // Back to the last chapter of world 1 through the stage menu, and won again.
    player.CurrentWorld = 1;
    player.CurrentChapter = spawner->chaptersPerWorld;
    // The first win already raised the reached world to 2, so moving from world 1 to 2 again is
    // not new progress: no claim opens and the waves are not held.
    spawner->NextChapter();
    EXPECT_EQ(player.CurrentWorld, 2);
    EXPECT_FALSE(Shown(levelManager->ClaimRewardPopup));
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems);
    WaitForAWave();
    EXPECT_GT(LiveEnemies(), 0u);
}

struct ClaimCase {
    int32_t finishedWorld;
    // Compared with the cell's std::string, so the check is on the characters and not on the
    // pointer.
    const char* shown;
};

class WorldRewardsTableTest : public WorldRewardsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(WorldRewardsTableTest, TheClaimOfWorldWTakesEntryWMinusOneAndTheLastEntryBeyondTheTable) {
    PlayLastChapterOf(GetParam().finishedWorld);
    Begin();
    SetRewardTables({50, 75}, {}, {}, {}, {}, {});
    spawner->NextChapter();
    EXPECT_EQ(CellText(levelManager->ClaimRewardItem1), GetParam().shown);
}

// With the table {50, 75}, world 1 takes entry 0 and world 2 takes entry 1. Worlds 3 and 12 would
// need entries 2 and 11, which are past the end, so they stay on the last entry, 75.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldRewardsTableTest,
                         ::testing::Values(ClaimCase{1, "50"}, ClaimCase{2, "75"}, ClaimCase{3, "75"},
                                           ClaimCase{12, "75"}));

TEST_F(WorldRewardsTest, ThePreviewShowsTheRewardOfTheWorldBeingPlayedOnlyWhileItIsTheHighest) {
    // Current and reached progress match, so world 2 is still unbeaten and its reward, entry 2 - 1
    // = 1, is on offer.
    SetProgress(2, 4, 2, 4);
    Begin();
    SetRewardTables({50, 75}, {}, {}, {}, {}, {});

    levelManager->PreviewRewardButton->onClick.Raise();
    ASSERT_TRUE(Shown(levelManager->PreviewRewardPopup));
    EXPECT_FALSE(Shown(levelManager->ClaimRewardPopup));
    EXPECT_TRUE(Shown(levelManager->RewardsParent));
    EXPECT_EQ(CellText(levelManager->PreviewRewardItem1), "75") << "the same reward the claim of world 2 pays";
    EXPECT_EQ(levelManager->WorldText->text, "2");
    EXPECT_EQ(levelManager->ChapterText->text, "4");
    EXPECT_EQ(levelManager->ChaptersPerWorldText->text, "10");

    // The player is now behind the highest world. The pop-up still refreshes its world number, but
    // the rewards part is hidden because that world has already been beaten.
    SetProgress(1, 3, 2, 4);
    levelManager->ShowPreviewRewards();
    EXPECT_FALSE(Shown(levelManager->RewardsParent)) << "world 1 was finished already";
    EXPECT_EQ(levelManager->WorldText->text, "1");
}

TEST_F(WorldRewardsTest, WithRewardsSwitchedOffANewWorldStartsItsWavesAtOnceAndThePreviewHidesTheRewards) {
    PlayLastChapterOf(1);
    Begin();
    // Set after Begin(), because the worlds file loaded there can carry this switch too.
    levelManager->rewardsEnabled = false;
    const double gems = player.premiumCurrency;

    spawner->NextChapter();
    EXPECT_FALSE(Shown(levelManager->ClaimRewardPopup));
    WaitForAWave();
    EXPECT_GT(LiveEnemies(), 0u);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems);

    levelManager->ShowPreviewRewards();
    EXPECT_TRUE(Shown(levelManager->PreviewRewardPopup));
    EXPECT_FALSE(Shown(levelManager->RewardsParent));
}

TEST_F(WorldRewardsTest, KeyRewardsAreWholeKeysAndSaturateInsteadOfWrapping) {
    PlayLastChapterOf(1);
    Begin();
    // 2.7 pays 2 keys, with the fraction dropped. 1e12 is far above the int32_t limit of
    // 2147483647, so KeyB stops at that limit; converting such a double directly would be
    // undefined behaviour. The empty KeyC table leaves its balance alone.
    SetRewardTables({}, {}, {2.7}, {1e12}, {}, {});
    const int32_t keyA = player.keyA, keyC = player.keyC;
    spawner->NextChapter();
    PressClaim();
    EXPECT_EQ(player.keyA, keyA + 2);
    EXPECT_EQ(player.keyB, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(player.keyC, keyC);
}

TEST_F(WorldRewardsTest, ASecondPressWhileThePopupClosesPaysNothingMore) {
    PlayLastChapterOf(1);
    Begin();
    SetRewardTables({50}, {}, {}, {}, {}, {});
    const double gems = player.premiumCurrency;
    spawner->NextChapter();
    PressClaim();
    // No tick runs between the presses, so the pop-up has had no time to close. The first press
    // must use up the claim by itself, or the player would get 100 gems instead of 50.
    PressClaim();
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems + 50);
}

TEST_F(WorldRewardsTest, AClaimCellOfAnUnknownTypeIsReportedAndPaysNothing) {
    PlayLastChapterOf(1);
    Begin();
    SetRewardTables({50}, {}, {}, {}, {}, {});
    spawner->NextChapter();
    // Overwrites the gem cell once the claim is open. The payout goes by the type and amount held
    // in the cell at the press, so the original 50 gems are not paid either.
    levelManager->ClaimRewardItem1->SetReward(9, "Coins");
    // Coins are checked as well as gems: the player does have a coins balance, but "Coins" is not
    // a reward type the claim can pay.
    const double coins = player.coins, gems = player.premiumCurrency;
    LogCapture log;
    PressClaim();
    EXPECT_TRUE(log.Contains("Unsupported reward type: Coins"));
    EXPECT_DOUBLE_EQ(player.coins, coins);
    EXPECT_DOUBLE_EQ(player.premiumCurrency, gems);
}

TEST_F(WorldRewardsTest, AClaimWithoutAFinishedWorldIsRefusedAndTheWavesAreNotHeldBack) {
    // A damaged record: world 1 counted as newly reached.
    SetProgress(1, 2, 0, 0);
    Begin();
    LogCapture log;
    // With world 1 as the new world, the finished one would be world 0 and its entry 0 - 1 = -1,
    // which no table has. The claim is refused with a log line, and the waves must start as if
    // there were no reward.
    spawner->NextChapter();
    EXPECT_TRUE(log.Contains("World index is out of bounds"));
    EXPECT_FALSE(Shown(levelManager->ClaimRewardPopup));
    WaitForAWave();
    EXPECT_GT(LiveEnemies(), 0u);
}

class WorldRewardsRemoteTest : public WorldRewardsTest {};

TEST_F(WorldRewardsRemoteTest, RemoteTablesReplaceTheSceneOnesAndAreAppliedAgainAtEveryReadiness) {
    // Called before Begin() so that the level manager finds the configuration while it is being
    // built. The switch arrives as text, like the tables.
    UseRemoteValues({{"worldRewards", R"({"Gems": [7, 8], "Dice": [3]})"}, {"worldRewardsEnabled", "false"}});
    Begin();
    EXPECT_EQ(levelManager->Gems, (std::vector<double>{7, 8}));
    EXPECT_EQ(levelManager->Dice, (std::vector<double>{3}));
    // The remote value does not mention Rubies, and a table left out becomes empty instead of
    // keeping the authored amounts.
    EXPECT_TRUE(levelManager->Rubies.empty()) << "the six arrays are replaced together";
    EXPECT_FALSE(levelManager->rewardsEnabled);

    service.values = {{"worldRewards", R"({"Gems": [1]})"}, {"worldRewardsEnabled", "true"}};
    // Editing the service's values changes nothing by itself; this event makes the level manager
    // read them again, and it may be raised more than once.
    configManager->OnConfigReady.Raise();
    EXPECT_EQ(levelManager->Gems, (std::vector<double>{1}));
    EXPECT_TRUE(levelManager->rewardsEnabled);
}

TEST_F(WorldRewardsRemoteTest, NothingConfiguredKeepsTheSceneTablesWithoutALine) {
    UseRemoteValues({{"worldRewardsEnabled", "true"}});
    Begin();
    // The baseline is whatever Begin() loaded, so the test does not depend on the authored
    // numbers.
    const std::vector<double> gems = levelManager->Gems;
    // An object naming no table counts as nothing configured and leaves the tables alone, unlike
    // one naming a single table, which empties the other five.
    for (const char* text : {"", "{}"}) {
        SCOPED_TRACE(text);
        service.values["worldRewards"] = text;
        // Created inside the loop, so lines logged for one text are not counted against the next.
        LogCapture log;
        configManager->OnConfigReady.Raise();
        EXPECT_EQ(levelManager->Gems, gems);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(WorldRewardsRemoteTest, AWrongValueIsSkippedWithOneLineNamingTheKeyAndTheOtherKeyStillApplies) {
    UseRemoteValues({});
    Begin();
    const std::vector<double> gems = levelManager->Gems;
    ASSERT_FALSE(gems.empty()) << "the tables of assets/data/worlds.json";
    // Four kinds of fault: text that is not JSON, JSON that is not an object, a table that is not
    // an array, and an array with a non-number in it. The last begins with a valid 1, so a table
    // must be checked to its end before any of it is applied.
    for (const char* text : {"not json", "[1, 2]", R"({"Gems": "many"})", R"({"Gems": [1, "x"]})"}) {
        SCOPED_TRACE(text);
        service.values = {{"worldRewards", text}, {"worldRewardsEnabled", "false"}};
        // Switched back on in each round, so the false expected below has to come from this
        // round's remote value.
        levelManager->rewardsEnabled = true;
        LogCapture log;
        configManager->OnConfigReady.Raise();
        EXPECT_EQ(levelManager->Gems, gems);
        EXPECT_FALSE(levelManager->rewardsEnabled);
        // An assertion and not an expectation, because the next checks index the first line and
        // need it to exist.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_NE(log.Lines()[0].text.find("worldRewards"), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(WorldRewardsTest, TheDeveloperCopyPutsTheSixTablesOnTheClipboard) {
    Begin();
    SetRewardTables({50, 75}, {1}, {2}, {3}, {4}, {5.5});
    LogCapture log;
    levelManager->CopyWorldRewardConfigToClipboard();
    EXPECT_TRUE(log.Contains("WorldRewardConfig copied to clipboard."));
    const nlohmann::json copied = nlohmann::json::parse(app.Clipboard());
    // JSON numbers compare by value here, so 50 matches whether the copy was written as 50 or
    // 50.0. The 5.5 below checks that fractions survive the export.
    EXPECT_EQ(copied["Gems"], nlohmann::json({50, 75}));
    EXPECT_EQ(copied["Dice"], nlohmann::json({5.5}));
    EXPECT_EQ(copied.size(), 6u);
    EXPECT_NE(app.Clipboard().find('\n'), std::string::npos) << "indented";
}

}  // namespace
}  // namespace rw::testing
