/*
 * Drives the goals through the full battle scene by tapping named objects, raising game events and
 * running frames. One test follows the pop-up from the HUD button through its tabs to the back
 * key; the other follows progress from an event to a badge and a single payment. Objects are found
 * by name, so renaming one in the scene breaks these tests.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "dungeons/DungeonFixture.h"
#include "goals/AchievementManagerB.h"
#include "goals/Quest.h"
#include "goals/QuestsManager.h"
#include "platform/ui/Key.h"
#include "platform/ui/Text.h"

namespace rw::testing {
namespace {

// The goals in the whole battle: opened from the HUD, counting the game's own events, closed by the back key.
class GoalsScreenTest : public DungeonSceneTest {
protected:
    // Dereferences the result directly, so the name must exist and carry the component.
    Quest& Row(const std::string& name) { return *scene.Find(name)->GetComponent<Quest>(); }
    std::string TextOf(const std::string& name) { return scene.Find(name)->GetComponent<platform::Text>()->text; }
};

TEST_F(GoalsScreenTest, TheHudButtonOpensThePopupAndTheBackKeyClosesIt) {
    scene.RunFrames(6);
    EXPECT_FALSE(Shown("GoalsPopup"));
    Tap("GoalsButton");
    scene.RunFrames(1);
    ASSERT_TRUE(Shown("GoalsPopup"));
    EXPECT_TRUE(Shown("DailyQuest101"));
    EXPECT_FALSE(Shown("RepeatingQuest201"));
    Tap("RepeatingQuestsTab");
    scene.RunFrames(1);
    EXPECT_TRUE(Shown("RepeatingQuest201"));
    EXPECT_FALSE(Shown("DailyQuest101"));
    EXPECT_EQ(TextOf("AchievementNumber"), "1");
    EXPECT_NE(TextOf("QuestResetTimer").find("New quests in "), std::string::npos);

    platform::EventSystem::Instance->KeyDown(platform::Key::Back);
    scene.RunFrames(1);
    EXPECT_FALSE(Shown("GoalsPopup"));
    platform::GameObject* exit = scene.Find("ExitConfirmation");
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->Find("Popup")->activeInHierarchy());  // the pop-up went first, not the question to quit
}

TEST_F(GoalsScreenTest, KillsAndClearsCountAndAClaimPaysOnce) {
    scene.RunFrames(6);
    Quest& kills = Row("DailyQuest101");
    // The daily row is compared with its own earlier value, while the repeating row below must
    // stand at exactly 1, so no kill may have counted for it during the six frames.
    const float before = kills.achievementProgress;
    GameEvents::EnemyKilled.Raise();
    EXPECT_FLOAT_EQ(kills.achievementProgress, before + 1);
    EXPECT_FLOAT_EQ(Row("RepeatingQuest201").achievementProgress, 1);

    Quest& dungeon = Row("DailyQuest103");
    GameEvents::DungeonCleared.Raise(1);
    // The row is claimable as soon as the event returns; the badge is checked after a frame.
    ASSERT_TRUE(dungeon.isClaimable);
    scene.RunFrames(1);
    EXPECT_TRUE(Shown("GoalsBadge"));
    Tap("GoalsButton");
    const double gems = Player().premiumCurrency;
    Tap("DailyQuest103ClaimButton");
    scene.RunFrames(1);
    // The second tap must pay nothing: the balance rises by 15, not 30.
    Tap("DailyQuest103ClaimButton");
    EXPECT_DOUBLE_EQ(Player().premiumCurrency, gems + 15);
    EXPECT_TRUE(dungeon.isClaimed);
    EXPECT_EQ(dungeon.buttonText->text, "Claimed");
}

}  // namespace
}  // namespace rw::testing
