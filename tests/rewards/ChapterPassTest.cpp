/*
 * Covers the chapter pass from its tables up to its screen. A claim names a world, a row (free or
 * pass) and a pass number; BP_RewardManager looks up the entry, pays it into PlayerData and marks
 * that row of that world as claimed. One group of tests calls the manager directly on the authored
 * tables, one swaps tables through a scripted config service, one carries claims over a rebuilt
 * battle scene, and the last reaches the same claims by tapping. Wiring has to be in place before
 * the scene's first frame, and delayed effects need ticks before they can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "dungeons/DungeonFixture.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "rewards/BP_PassUI.h"
#include "rewards/BP_RewardManager.h"
#include "rewards/BP_RewardUIManager.h"
#include "rewards/BattlePassSwitcher.h"
#include "rewards/ChapterPassSaveSection.h"
#include "save/SaveAndLoad.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {

const std::filesystem::path kTables = std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "chapter_pass.json";

TEST(ChapterPassPasses, EachWorldBelongsToItsPassOfFifty) {
    struct Case {
        int32_t world, pass;
    };
    // The worlds sit on both sides of the borders between passes. World 51 gives (51 - 1) / 50 + 1
    // = 2, and world 50 is still in pass 1. The ends are held: world 0 counts as pass 1, and world
    // 420, which the same sum would put in pass 9, stays in pass 6.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{50, 1}, Case{51, 2}, Case{100, 2}, Case{101, 3}, Case{250, 5},
                          Case{251, 6}, Case{300, 6}, Case{420, 6}}) {
        EXPECT_EQ(BP_RewardManager::PassOfWorld(c.world), c.pass) << c.world;
    }
}

// The manager on the authored tables, without a scene's wiring.
class ChapterPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = scene.CreateGameObject("Pass")->AddComponent<BP_RewardManager>();
        // A fatal failure here keeps the test body from running, so no test works on a manager
        // without tables.
        ASSERT_TRUE(manager->LoadAsset(kTables));
        manager->playerData = &player;
        badge = scene.CreateGameObject("Badge");
        manager->rewardIndication = badge;
        // The player and the badge are assigned before this first frame, so start-up work of the
        // manager already finds them.
        scene.RunFrames(1);
    }

    // Members are destroyed in reverse order, so the scene and its manager go before the player
    // that the manager points to.
    PlayerData player;
    platform::Scene scene;
    BP_RewardManager* manager = nullptr;
    platform::GameObject* badge = nullptr;
};

// World 60 is entry 10 of pass 2: its pass row pays 60 gems, 12 rubies, 10 dice and a blue key, once.
TEST_F(ChapterPassTest, ARowPaysItsEntryOnceAndTheOtherRowAndWorldsStayOpen) {
    player.ReachedWorld = 60;
    // The balances are noted before the claim, so the checks measure what was added and don't
    // depend on what a new player starts with.
    const double gems = player.premiumCurrency, rubies = player.rubies, dice = player.dices;
    const int32_t keyC = player.keyC;
    ASSERT_TRUE(manager->ClaimChapterRewards(60, true, 2));
    EXPECT_EQ(player.premiumCurrency, gems + 60);
    EXPECT_EQ(player.rubies, rubies + 12);
    EXPECT_EQ(player.dices, dice + 10);
    EXPECT_EQ(player.keyC, keyC + 1);
    // The mark belongs to one world and one row: the free row of world 60 and the pass row of
    // world 59 are still open.
    EXPECT_TRUE(manager->IsChapterClaimed(60, true));
    EXPECT_FALSE(manager->IsChapterClaimed(60, false));
    EXPECT_FALSE(manager->IsChapterClaimed(59, true));

    // The capture starts after the successful claim, so the message can only come from the second
    // try.
    platform::LogCapture log;
    EXPECT_FALSE(manager->ClaimChapterRewards(60, true, 2));
    EXPECT_TRUE(log.Contains("Rewards for chapter 60 have already been claimed."));
    EXPECT_EQ(player.premiumCurrency, gems + 60);

    // The refused try added nothing, so the free row's 25 gems come on top of the first 60, which
    // makes 85 in all.
    ASSERT_TRUE(manager->ClaimChapterRewards(60, false, 2));
    EXPECT_EQ(player.premiumCurrency, gems + 60 + 25);
    EXPECT_TRUE(manager->ClaimChapterRewards(61, false, 2));
}

// A claim is checked twice before it pays: the pass number must be one of the loaded passes, and
// the world must fall on one of that pass's rows. Each refusal returns false and logs which of the
// two failed.
TEST_F(ChapterPassTest, ClaimsOutsideThePassesOrTheirRowsAreRefused) {
    struct Case {
        int32_t world, pass;
        const char* error;
    };
    // The row is the world minus the fifty worlds of each earlier pass. For pass 2, world 101
    // gives 101 - 50 = 51, one past the last row, and world 50 gives 0, one before the first. Pass
    // numbers 0 and 7 lie just outside the six passes.
    const Case cases[] = {
        {10, 0, "Battle pass number 0 is out of range or reward data is not loaded."},
        {310, 7, "Battle pass number 7 is out of range or reward data is not loaded."},
        {101, 2, "Chapter index 51 (adjusted for battle pass 2) is out of range."},
        {50, 2, "Chapter index 0 (adjusted for battle pass 2) is out of range."},
    };
    const double gems = player.premiumCurrency;
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        platform::LogCapture log;
        EXPECT_FALSE(manager->ClaimChapterRewards(c.world, false, c.pass)) << c.error;
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
    EXPECT_EQ(player.premiumCurrency, gems);
    // World 50 was asked for under the wrong pass, so its row in pass 1 has to stay open.
    EXPECT_FALSE(manager->IsChapterClaimed(50, false));
}

// Kinds are matched without case; a kind the game does not grant is shown but pays nothing.
TEST_F(ChapterPassTest, KeyKindsGrantTheirKeysAndUnknownKindsNothing) {
    // Slot 0 holds the table of pass 1. Amounts belong to kinds by position, so this single entry
    // lists 2 for "keya", 5 for "KeyD" and 30 for "Coin".
    manager->jsonFiles[0] =
        R"({"RewardTypes": ["keya", "KeyD", "Coin"], "RewardEntries": [{"FreeRewards": [2, 5, 30]}]})";
    // Changing the text alone does not change the rows; they are parsed again here.
    manager->LoadDefaultRewardData();
    const PlayerData before = player;
    // The claim succeeds although one of its kinds pays nothing. The 5 listed for "KeyD" must not
    // turn up in any of the balances compared below.
    ASSERT_TRUE(manager->ClaimChapterRewards(1, false, 1));
    EXPECT_EQ(player.keyA, before.keyA + 2);
    EXPECT_EQ(player.keyB, before.keyB);
    EXPECT_EQ(player.keyC, before.keyC);
    EXPECT_EQ(player.coins, before.coins + 30);
    EXPECT_EQ(player.premiumCurrency, before.premiumCurrency);
}

// The badge follows the claims by itself: each claim updates it at once, while a new world updates
// it only after a delay. A world counts as finished when both of its rows are claimed.
TEST_F(ChapterPassTest, TheBadgeShowsWhileAReachedWorldHasARowLeft) {
    player.ReachedWorld = 2;
    EXPECT_TRUE(manager->CheckUnclaimedRewards(2));
    EXPECT_TRUE(badge->activeSelf());
    // World 1 loses both rows and world 2 only its free row, which leaves exactly one row to keep
    // the badge on.
    for (int32_t world : {1, 2}) {
        ASSERT_TRUE(manager->ClaimChapterRewards(world, false, 1));
        if (world == 1) {
            ASSERT_TRUE(manager->ClaimChapterRewards(world, true, 1));
        }
    }
    EXPECT_TRUE(badge->activeSelf());  // world 2's pass row
    ASSERT_TRUE(manager->ClaimChapterRewards(2, true, 1));
    // No check is called here; the claim of the last open row has to switch the badge off.
    EXPECT_FALSE(badge->activeSelf());
    // The reached world is raised before the event, so the delayed check finds the two open rows
    // of world 3.
    player.ReachedWorld = 3;
    GameEvents::NextWorld.Raise();
    scene.RunFrames(2);
    EXPECT_FALSE(badge->activeSelf());  // the check waits a second after the new world
    // Together with the two frames above this passes the one-second wait.
    scene.Tick(1.1f);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(ChapterPassTest, BrokenTablesAreRefusedWithTheirFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases go from the outside in: the top level, the list of kinds, the length of a row, the
    // amounts in a row, and text that cannot be parsed. In the third, one kind stands against two
    // amounts, so the fault names the entry, the list and the expected count of 1.
    const Case cases[] = {
        {"[1, 2]", "a pass must be a JSON object"},
        {R"({"RewardTypes": ["Dice", 3]})", "\"RewardTypes\" must be a list of texts"},
        {R"({"RewardTypes": ["Dice"], "RewardEntries": [{"FreeRewards": [1, 2]}]})",
         "RewardEntries[0].FreeRewards must list one amount per reward type (1)"},
        {R"({"RewardTypes": ["Dice"], "RewardEntries": [{"PassRewards": [-4]}]})",
         "RewardEntries[0].PassRewards must hold whole numbers of at least 0"},
        {"{not json", "the text is not JSON"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(BP_RewardData::Parse(c.text, "test").has_value()) << c.text;
        // The logged line starts with the source name given to Parse, which tells a reader of the
        // log which table was refused.
        EXPECT_TRUE(log.ContainsSubstring(std::string("Invalid data in test: ") + c.error)) << c.text;
    }
    // An empty object is a valid table without rows. Broken text differs from it by giving no
    // table at all, which lets a caller keep the one it has.
    const std::optional<BP_RewardData> empty = BP_RewardData::Parse("{}", "test");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->RewardEntries.empty());
}

// The authored tables are the remote defaults; a served table replaces its pass, a broken one keeps the pass
// in use and an empty one leaves the pass without rows.
TEST(ChapterPassRemoteTest, ServedTablesReplaceTheirPassOnEveryActivation) {
    platform::Scene scene;
    testing::ScriptedConfigService service;
    auto* config = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
    // The service is attached before the first frame, after which the defaults are expected to be
    // registered with it.
    config->remoteConfig = &service;
    auto* manager = scene.CreateGameObject("Pass")->AddComponent<BP_RewardManager>();
    ASSERT_TRUE(manager->LoadAsset(kTables));
    scene.RunFrames(1);
    // Keys count from 0 and passes from 1, so "reward_data_5" is the table of pass 6, the last
    // one.
    ASSERT_EQ(service.defaults.count("reward_data_5"), 1u);
    EXPECT_EQ(service.defaults.at("chapterPassEnabled"), "true");

    // One activation brings a good table for pass 1, a broken one for pass 2 and an empty one for
    // pass 3, so the three outcomes are seen side by side. It also switches the pass off.
    service.values = {{"reward_data_0", R"({"RewardTypes": ["Dice"], "RewardEntries": [{"FreeRewards": [7]}]})"},
                      {"reward_data_1", "{broken"},
                      {"reward_data_2", ""},
                      {"chapterPassEnabled", "false"}};
    // The capture must exist before the event, because the tables are read and faults logged while
    // it is raised.
    platform::LogCapture log;
    config->OnConfigReady.Raise();
    ASSERT_NE(manager->GetRewardEntries(1), nullptr);
    ASSERT_EQ(manager->GetRewardEntries(1)->size(), 1u);
    EXPECT_EQ(manager->GetRewardEntries(1)->front().FreeRewards, std::vector<int32_t>{7});
    // Index is the world number, not the place within the pass: the first entry of pass 1 is world
    // 1, and the last of pass 2 is 50 + 50 = 100.
    EXPECT_EQ(manager->GetRewardEntries(1)->front().Index, 1);
    ASSERT_NE(manager->GetRewardEntries(2), nullptr);
    // The broken text replaced nothing, so pass 2 still has its fifty authored rows.
    EXPECT_EQ(manager->GetRewardEntries(2)->size(), 50u);
    EXPECT_EQ(manager->GetRewardEntries(2)->back().Index, 100);
    EXPECT_EQ(manager->GetRewardEntries(3), nullptr);
    EXPECT_TRUE(log.Contains("JSON data not found for key: reward_data_2"));
    EXPECT_FALSE(manager->chapterPassEnabled);
    // World 101 would be row 1 of pass 3, but that pass has no rows left to pay from.
    EXPECT_FALSE(manager->ClaimChapterRewards(101, false, 3));
}

// Claims across a save and a new start, an old save from before the chapter pass, and a damaged entry.
class ChapterPassSaveTest : public ::testing::Test {
protected:
    // Builds a battle scene on the save, prefs and clock of the fixture, so a second call acts as
    // a restart of the game. Callers destroy the old scene first; otherwise the new one would be
    // created while the old one still exists.
    void Start() {
        platform::Time::Reset();
        scene = std::make_unique<platform::Scene>();
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.clock = &clock;
        options.assetsDir = testing::DungeonSceneTest::kAssets;
        ASSERT_TRUE(BuildBattleScene(*scene, options));
        scene->Tick(1.5f);
        manager = scene->Find("ChapterPass")->GetComponent<BP_RewardManager>();
    }
    // Goes through the holder's instance, so it can only be used once Start has built a scene.
    PlayerData& Player() const { return *PlayerDataHolder::Instance->playerData; }
    // Changes one field of the stored player record and writes the record back whole, so the other
    // saved values survive. It is used while no scene exists, so the next Start is what reads it.
    void SetReachedWorld(int32_t world) {
        save.Update([world](platform::SaveKeySet& keys) {
            nlohmann::json record = keys.GetRecord("playerData");
            record["ReachedWorld"] = world;
            keys.SetRecord("playerData", record);
        });
    }

    // The save, prefs and clock are declared before the scene, so they outlive each scene that
    // holds their addresses.
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    platform::SimulatedClock clock;
    std::unique_ptr<platform::Scene> scene;
    BP_RewardManager* manager = nullptr;
};

TEST_F(ChapterPassSaveTest, ClaimedRowsComeBack) {
    Start();
    ASSERT_TRUE(manager->ClaimChapterRewards(1, true, 1));
    SaveAndLoad::Instance->SaveGame();
    // Position 0 of the list stands for world 1, so this one claim is stored as a single true.
    EXPECT_EQ(save.Keys().GetBoolList(ChapterPassSaveSection::kPassKey), std::vector<bool>{true});
    scene.reset();
    Start();
    EXPECT_TRUE(manager->IsChapterClaimed(1, true));
    EXPECT_FALSE(manager->IsChapterClaimed(1, false));
}

// A save without a usable free list gets one derived from the reached world, so a long-time player
// is not offered rewards for worlds already passed. The pass row is not filled in this way and
// stays open.
TEST_F(ChapterPassSaveTest, AnOldSaveCountsTheWorldsBeforeTheReachedOneAsClaimedOnTheFreeRow) {
    struct Case {
        const char* what;
        void (*change)(platform::SaveKeySet&);
    };
    const Case cases[] = {
        {"from before the chapter pass",
         [](platform::SaveKeySet& keys) {
             keys.DeleteKey(ChapterPassSaveSection::kFreeKey);
             keys.DeleteKey(ChapterPassSaveSection::kPassKey);
         }},
        {"with a damaged free list",
         [](platform::SaveKeySet& keys) {
             // The key exists but holds a number where a list is expected, so testing for the key
             // alone would not be enough.
             keys.SetInt(ChapterPassSaveSection::kFreeKey, 7);
             keys.SetString(ChapterPassSaveSection::kPassKey, "broken");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a save. The start and save that follow write a complete one,
        // which is then altered while no scene is running.
        save.Delete();
        Start();
        SaveAndLoad::Instance->SaveGame();
        scene.reset();
        SetReachedWorld(12);
        save.Update(c.change);
        Start();
        ASSERT_EQ(Player().ReachedWorld, 12);
        // With world 12 reached, worlds 1 to 11 count as claimed on the free row, and world 12
        // itself can still be claimed.
        for (int32_t world = 1; world <= 11; ++world) EXPECT_TRUE(manager->IsChapterClaimed(world, false)) << world;
        EXPECT_FALSE(manager->IsChapterClaimed(12, false));
        EXPECT_FALSE(manager->IsChapterClaimed(1, true));
        EXPECT_TRUE(manager->ClaimChapterRewards(12, false, 1));
        EXPECT_FALSE(manager->ClaimChapterRewards(11, false, 1));
        scene.reset();
    }
}

// The screen as a player reaches it: the HUD button, the pass of the reached world, the rows and the back key.
class ChapterPassScreenTest : public testing::DungeonSceneTest {
protected:
    BP_RewardUIManager& Screen() const { return *scene.Find("Chapter Pass")->GetComponent<BP_RewardUIManager>(); }
    std::string Text(const std::string& row, const std::string& path) const {
        return scene.Find(row)->Find(path)->GetComponent<platform::Text>()->text;
    }
    void SettleScreen() {
        // Ticks until the rows are built, but at most 20 times 0.05 seconds, so a setup that never
        // ends fails the test instead of hanging it.
        for (int i = 0; i < 20 && Screen().IsSettingUp(); ++i) scene.Tick(0.05f);
    }
};

TEST_F(ChapterPassScreenTest, OpensOnThePassOfTheReachedWorldAndClaimsFromItsRow) {
    Player().ReachedWorld = 60;
    scene.Tick(1);
    Tap("ChapterPassButton");
    scene.Tick(0.02f);
    SettleScreen();
    ASSERT_TRUE(Shown("ChapterPassScreen"));
    EXPECT_EQ(Screen().currentBattlePass, 2);
    auto* tabs = scene.Find("Chapter Pass")->GetComponent<BattlePassSwitcher>();
    // The tab arrays count from 0, so index 1 is pass 2 and index 2 is pass 3.
    EXPECT_TRUE(tabs->buttonImages[1]->activeSelf());
    EXPECT_FALSE(tabs->locked[1]->activeSelf());  // open from world 50 on
    EXPECT_TRUE(tabs->locked[2]->activeSelf());
    // Row objects are numbered within their pass from 1: row 10 of pass 2 shows world 50 + 10 =
    // 60.
    EXPECT_EQ(Text("PassRow10", "Body/Reached/Number"), "60");
    // IsRowShown counts from 0, so 9 is the object named PassRow10.
    ASSERT_TRUE(Screen().IsRowShown(9));  // scrolled to the reached world
    EXPECT_FALSE(Screen().IsRowShown(40));

    const double gems = Player().premiumCurrency;
    Tap("PassRow10PassClaim");
    scene.Tick(0.02f);
    EXPECT_EQ(Player().premiumCurrency, gems + 60);
    EXPECT_FALSE(Shown("PassRow10PassClaim"));
    EXPECT_TRUE(Shown("PassRow10FreeClaim"));
    EXPECT_FALSE(Shown("PassRow11FreeClaim"));  // world 61 lies ahead

    Tap("ChapterPassInfoButton");
    scene.Tick(0.02f);
    ASSERT_TRUE(Shown("ChapterPassInfoPopup"));
    EXPECT_EQ(scene.Find("ChapterPassInfoPopup")->Find("Card/Worlds")->GetComponent<platform::Text>()->text,
              "51 - 100");
    // The back key closes one layer per press, the popup first and the screen beneath it second.
    for (const char* shown : {"ChapterPassInfoPopup", "ChapterPassScreen"}) {
        platform::EventSystem::Instance->KeyDown(platform::Key::Back);
        scene.Tick(0.02f);
        EXPECT_FALSE(Shown(shown)) << shown;
    }
    scene.Tick(0.02f);
    EXPECT_EQ(scene.Find("PassRow10"), nullptr);  // the rows go with the closed screen

    // The old rows are gone, so the hidden pass button must now come from the manager's record of
    // claims and not from a leftover row object.
    Tap("ChapterPassButton");
    scene.Tick(0.02f);
    SettleScreen();
    EXPECT_FALSE(Shown("PassRow10PassClaim"));
    EXPECT_TRUE(Shown("PassRow10FreeClaim"));
}

}  // namespace
}  // namespace rw
