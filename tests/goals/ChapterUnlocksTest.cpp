/*
 * Checks at which world and chapter each feature opens, from the bare comparison up to the tabs,
 * covers and popups of a full scene. Writing the player's reached stage notifies nobody: a query
 * sees it at once, but listeners and the interface react only to a check, which the tests cause by
 * raising NextChapter, NextWorld or the config's ready event. Scene tests then let time pass
 * before they look or tap. A check can also replace unlock points, when the remote config has
 * become ready.
 */
#include "goals/ChapterUnlocks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameEvents.h"
#include "dungeons/DungeonFixture.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"
#include "settings/TabButtonS.h"

namespace rw {
namespace {

using Feature = ChapterUnlocks::Feature;

TEST(UnlockPointTest, ReachedFromItsOwnChapterOnAndInEveryLaterWorld) {
    // The chapter matters only within world 2: 3-1 counts as reached although 1 is below 5, and
    // 1-9 does not although 9 is above it.
    const UnlockPoint point{2, 5};
    struct Case {
        int32_t world, chapter;
        bool reached;
    };
    for (const Case& c : {Case{2, 5, true}, Case{2, 6, true}, Case{3, 1, true}, Case{2, 4, false}, Case{1, 9, false},
                          Case{1, 5, false}}) {
        EXPECT_EQ(point.IsReachedBy(c.world, c.chapter), c.reached) << c.world << " - " << c.chapter;
    }
}

class ChapterUnlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        unlocks = scene.CreateGameObject("Unlocks")->AddComponent<ChapterUnlocks>();
        unlocks->playerData = &player;
        // The player data is set before the first frame, so the component starts with it.
        scene.RunFrames(1);
    }
    // Only sets the data. A test that expects listeners to be called has to raise an event
    // afterwards.
    void Reach(int32_t world, int32_t chapter) {
        player.ReachedWorld = world;
        player.ReachedChapter = chapter;
    }

    PlayerData player;
    platform::Scene scene;
    ChapterUnlocks* unlocks = nullptr;
};

// Every unlock point opens at its exact world and chapter and not one chapter before.
TEST_F(ChapterUnlocksTest, EveryFeatureOpensAtItsExactPoint) {
    struct Case {
        Feature feature;
        UnlockPoint point;
    };
    const Case cases[] = {
        {Feature::Dungeons, {1, 3}},    {Feature::GemDungeon, {1, 8}}, {Feature::RubyDungeon, {2, 3}},
        {Feature::DiceDungeon, {3, 1}}, {Feature::Summon, {1, 2}},     {Feature::Skills, {1, 5}},
        {Feature::Companions, {1, 3}},  {Feature::Resurgence, {4, 1}}, {Feature::Skilltree, {5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ChapterUnlocks::Name(c.feature)));
        Reach(c.point.world, c.point.chapter);
        EXPECT_TRUE(unlocks->IsReached(c.feature));
        if (c.point.chapter > 1) {
            Reach(c.point.world, c.point.chapter - 1);
        } else {
            // Chapter 1 has no chapter before it in its own world, so the step back goes to
            // chapter 10 of the previous one: 3-1 is tried from 2-10.
            Reach(c.point.world - 1, 10);
        }
        EXPECT_TRUE(unlocks->IsLocked(c.feature));
    }
}

TEST_F(ChapterUnlocksTest, DungeonTypesMapToTheirPointsAndAnUnknownTypeIsRefused) {
    // 2-3 is exactly the ruby dungeon's point, past the standard dungeon's and short of the dice
    // dungeon's 3-1.
    Reach(2, 3);
    EXPECT_FALSE(unlocks->IsDungeonLocked(ChapterUnlocks::DungeonType::Standard));
    EXPECT_FALSE(unlocks->IsDungeonLocked(ChapterUnlocks::DungeonType::Ruby));
    EXPECT_TRUE(unlocks->IsDungeonLocked(ChapterUnlocks::DungeonType::Dice));
    EXPECT_THROW(unlocks->IsDungeonLocked(static_cast<ChapterUnlocks::DungeonType>(7)), std::invalid_argument);
}

// Listeners hear every check once the point is reached; the start check and the exact point are told apart.
TEST_F(ChapterUnlocksTest, UnlockedListenersHearStartAndTheMomentOfReaching) {
    std::vector<std::pair<bool, bool>> heard;
    unlocks->OnUnlocked(Feature::Companions).Add([&](bool isStart, bool justReached) {
        heard.emplace_back(isStart, justReached);
    });
    Reach(1, 2);
    GameEvents::NextChapter.Raise();
    EXPECT_TRUE(heard.empty());
    Reach(1, 3);
    GameEvents::NextChapter.Raise();
    Reach(1, 4);
    GameEvents::NextWorld.Raise();
    unlocks->NextChapter(true);
    // In order: 1-3 is the exact point, so justReached is true; 1-4 is past it, so both flags are
    // false; the direct call passes true as the start check. The check at 1-2 left no entry.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, false}}));
}

// The remote points replace the editor's on every activation; the dice dungeon keeps its own, and a value that
// is no world keeps the point in use.
TEST(ChapterUnlocksRemoteTest, ServedPointsApplyOnEveryActivationButNotToTheDiceDungeon) {
    platform::Scene scene;
    testing::ScriptedConfigService service;
    auto* config = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
    config->remoteConfig = &service;
    PlayerData player;
    auto* unlocks = scene.CreateGameObject("Unlocks")->AddComponent<ChapterUnlocks>();
    unlocks->playerData = &player;
    scene.RunFrames(1);
    EXPECT_EQ(service.defaults.at("GemDungeonUnlockWorld"), "1");
    // The dice dungeon's key is not even registered as a default, which matches the served 9 being
    // ignored below.
    EXPECT_EQ(service.defaults.count("DiceDungeonUnlockWorld"), 0u);

    service.values = {{"GemDungeonUnlockWorld", "2"},
                      {"GemDungeonUnlockChapter", "5"},
                      {"SummonUnlockWorld", "0"},
                      {"DiceDungeonUnlockWorld", "9"}};
    // 2-4 lies past the authored gem point 1-8 but before the served 2-5, so the feature is locked
    // only if the served point is in use.
    player.ReachedWorld = 2;
    player.ReachedChapter = 4;
    bool heard = false;
    unlocks->OnUnlocked(Feature::GemDungeon).Add([&](bool, bool) { heard = true; });
    config->OnConfigReady.Raise();
    EXPECT_EQ(unlocks->Point(Feature::GemDungeon).Text(), "2 - 5");
    EXPECT_TRUE(unlocks->IsLocked(Feature::GemDungeon));
    EXPECT_FALSE(heard);
    // A world of 0 is refused, so the summon point stays at 1-2.
    EXPECT_EQ(unlocks->Point(Feature::Summon).Text(), "1 - 2");
    EXPECT_EQ(unlocks->Point(Feature::DiceDungeon).Text(), "3 - 1");

    service.values["GemDungeonUnlockChapter"] = "4";
    // The point drops to 2-4, where the player already stands. Config readiness alone reaches the
    // listener, with no chapter event.
    config->OnConfigReady.Raise();
    EXPECT_TRUE(unlocks->IsReached(Feature::GemDungeon));
    EXPECT_TRUE(heard);
}

// The whole battle as the game builds it: a fresh game at world 1 chapter 1.
class ChapterUnlocksSceneTest : public testing::DungeonSceneTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false by
    // then.
    ChapterUnlocksSceneTest() { openDungeons = false; }
    platform::GameObject* TabPart(const std::string& tab, const std::string& path) const {
        platform::GameObject* object = scene.Find(tab);
        return object ? object->Find(path) : nullptr;
    }
    // A missing tab or part counts as not shown, so a check for false does not prove that the
    // object exists.
    bool TabPartShown(const std::string& tab, const std::string& path) const {
        platform::GameObject* object = TabPart(tab, path);
        return object && object->activeInHierarchy();
    }
};

TEST_F(ChapterUnlocksSceneTest, ALockedTabShowsItsPointAndExplainsItWhenPressed) {
    ASSERT_NE(ChapterUnlocks::Instance, nullptr);
    EXPECT_TRUE(TabPartShown("DungeonsTab", "Locked/Requirement"));
    EXPECT_FALSE(TabPartShown("DungeonsTab", "Locked/ComingSoon"));
    ASSERT_NE(TabPart("DungeonsTab", "Locked/Requirement"), nullptr);
    EXPECT_EQ(TabPart("DungeonsTab", "Locked/Requirement")->GetComponent<platform::Text>()->text, "Stage\n1 - 3");

    Tap("DungeonsTab");
    scene.Tick(1);
    ASSERT_TRUE(Shown("SlotLockedIndication"));
    EXPECT_FALSE(Shown("DungeonsPage"));
    EXPECT_EQ(scene.Find("SlotRequirementText")->GetComponent<platform::Text>()->text, "Reach stage 1 - 3");
    platform::EventSystem::Instance->KeyDown(platform::Key::Back);
    scene.Tick(1);
    EXPECT_FALSE(Shown("SlotLockedIndication"));
    EXPECT_TRUE(TabPartShown("SummonTab", "Locked/Requirement"));
}

TEST_F(ChapterUnlocksSceneTest, ChapterAdvancesOpenTheTabAndThenEachDungeon) {
    Dungeon& gem = DungeonWithId(2);
    EXPECT_FALSE(gem.unlocked);
    // 1-3 opens the tab and the first dungeon together; the gem dungeon waits for 1-8.
    Player().ReachedChapter = 3;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_FALSE(scene.Find("DungeonsTab")->GetComponent<TabButtonS>()->isLocked);
    EXPECT_TRUE(DungeonWithId(1).unlocked);
    EXPECT_FALSE(gem.unlocked);
    // The popup has to be closed before the tab under it is tapped.
    Tap("TowerInfoOkButton");  // companions open at the same stage
    scene.Tick(1);

    Tap("DungeonsTab");
    scene.Tick(1);
    Tap("GemDungeonLockedBlock");
    scene.Tick(1);
    ASSERT_TRUE(Shown("SlotLockedIndication"));
    EXPECT_EQ(scene.Find("SlotRequirementText")->GetComponent<platform::Text>()->text, "Reach stage 1 - 8");
    Tap("SlotLockedCloseButton");
    scene.Tick(1);

    Player().ReachedChapter = 8;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_TRUE(gem.unlocked);
    EXPECT_FALSE(Shown("GemDungeonLockedBlock"));
    // Still covered at 1-8, since the ruby dungeon needs world 2.
    EXPECT_TRUE(Shown("RubyDungeonLockedBlock"));
}

// The skill and companion portals of the summon page stay covered until their own points.
TEST_F(ChapterUnlocksSceneTest, SkillAndCompanionPortalsOpenAtTheirPoints) {
    // 1-2 opens the Summon tab itself, while companions need 1-3 and skills 1-5.
    Player().ReachedChapter = 2;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    Tap("SummonTab");
    scene.Tick(1);
    ASSERT_TRUE(Shown("CompanionsLockedBlock"));
    ASSERT_TRUE(Shown("SkillsLockedBlock"));
    Tap("SkillsLockedBlock");
    scene.Tick(1);
    ASSERT_TRUE(Shown("SlotLockedIndication"));
    EXPECT_EQ(scene.Find("SlotRequirementText")->GetComponent<platform::Text>()->text, "Reach stage 1 - 5");
    Tap("SlotLockedCloseButton");
    scene.Tick(1);

    // The summon page stays open from here on, so the covers have to go on the event itself.
    // Nothing is tapped any more, so the tower popup of this stage can stay up.
    Player().ReachedChapter = 3;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_FALSE(Shown("CompanionsLockedBlock"));
    EXPECT_TRUE(Shown("SkillsLockedBlock"));
    Player().ReachedChapter = 5;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_FALSE(Shown("SkillsLockedBlock"));
}

// The Power tab (abilities and the rank ladder) opens with the fourth world.
TEST_F(ChapterUnlocksSceneTest, ThePowerTabOpensAtItsPoint) {
    EXPECT_TRUE(scene.Find("ResurgenceTab")->GetComponent<TabButtonS>()->isLocked);
    EXPECT_EQ(TabPart("ResurgenceTab", "Locked/Requirement")->GetComponent<platform::Text>()->text, "Stage\n4 - 1");
    Tap("ResurgenceTab");
    scene.Tick(1);
    ASSERT_TRUE(Shown("SlotLockedIndication"));
    EXPECT_FALSE(Shown("ResurgencePage"));
    EXPECT_EQ(scene.Find("SlotRequirementText")->GetComponent<platform::Text>()->text, "Reach stage 4 - 1");
    Tap("SlotLockedCloseButton");
    scene.Tick(1);

    // World and chapter are set together, because the point is 4-1 and the reached chapter counts
    // within its world.
    Player().ReachedWorld = 4;
    Player().ReachedChapter = 1;
    GameEvents::NextWorld.Raise();
    scene.Tick(1);
    EXPECT_FALSE(scene.Find("ResurgenceTab")->GetComponent<TabButtonS>()->isLocked);
    Tap("ResurgenceTab");
    scene.Tick(1);
    EXPECT_TRUE(Shown("ResurgencePage"));
}

// Reaching companion summoning during play tells of the companion towers once; a later check does not.
TEST_F(ChapterUnlocksSceneTest, CompanionsReachedInPlayShowTheTowerPopupOnce) {
    EXPECT_FALSE(Shown("TowerInfoPopup"));
    Player().ReachedChapter = 3;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    ASSERT_TRUE(Shown("TowerInfoPopup"));
    platform::EventSystem::Instance->KeyDown(platform::Key::Back);
    scene.Tick(1);
    EXPECT_FALSE(Shown("TowerInfoPopup"));
    // At 1-4 companions are still open but no longer just reached, so this check must not bring
    // the popup back.
    Player().ReachedChapter = 4;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_FALSE(Shown("TowerInfoPopup"));
}

// Open but never used: the companion portal glows and the Summon tab is marked until the player looks and
// summons; the Power tab is marked until its introduction is opened.
TEST_F(ChapterUnlocksSceneTest, NewlyOpenFeaturesAreMarkedUntilUsed) {
    EXPECT_FALSE(Shown("CompanionsTabbarIndication"));
    Player().ReachedChapter = 3;
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    Tap("TowerInfoOkButton");
    scene.Tick(1);
    EXPECT_TRUE(Shown("CompanionsTabbarIndication"));
    Tap("SummonTab");
    scene.Tick(1);
    // Opening the tab clears its mark, but the glow on the portal stays until a summon has been
    // made.
    EXPECT_FALSE(Shown("CompanionsTabbarIndication"));
    EXPECT_TRUE(Shown("CompanionsBlockGlow"));
    // The count is raised before the event, so that listeners find the feature used when they
    // look.
    Player().companionSummons = 1;  // as a summon counts it
    GameEvents::SummonCompanions.Raise(8);
    EXPECT_FALSE(Shown("CompanionsBlockGlow"));
    // A further check must not mark the tab again now that a summon is counted.
    GameEvents::NextChapter.Raise();
    scene.Tick(1);
    EXPECT_FALSE(Shown("CompanionsTabbarIndication"));

    EXPECT_FALSE(Shown("ResurgenceIndicator"));
    Player().ReachedWorld = 4;
    Player().ReachedChapter = 1;
    GameEvents::NextWorld.Raise();
    scene.Tick(1);
    EXPECT_TRUE(Shown("ResurgenceIndicator"));
}

}  // namespace
}  // namespace rw
