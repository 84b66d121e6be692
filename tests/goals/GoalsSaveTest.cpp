/*
 * Checks how goal state moves through the save section and how goal definitions are read from
 * JSON. The save tests write state into the managers, rows and timer, save it to a key set, reset
 * with NewGame and load it back. They also load sparse and damaged key sets to pin down the
 * defaults. The definition test feeds one faulty file after another to the loader and looks for
 * the offending key in the log.
 */
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "TempDir.h"
#include "core/DataFile.h"
#include "goals/GoalsSaveSection.h"
#include "platform/Log.h"
#include "platform/SaveKeySet.h"

namespace rw::testing {
namespace {
using T = AchievementData::AchievementType;

class GoalsSaveTest : public GoalsTest {
protected:
    void SetUp() override {
        GoalsTest::SetUp();
        // Both goals are in the looping list. Their iDs 4 and 7 differ from their positions 0 and
        // 1, so a key built from the position instead of the iD would fail the test.
        Chain({Goal(T::killEnemy, 4, {10}, 5), Goal(T::summonArmor, 7, {10}, 5)}, {0, 1}, 10);
        Quests();
    }
    // Makes a temporary section over the same three objects at every call, so state survives
    // between Save, NewGame and Load in those objects and in the key set, not in the section.
    GoalsSaveSection Section() { return GoalsSaveSection(*achievements, *quests, *timer); }
};

TEST_F(GoalsSaveTest, EveryKeyRoundTrips) {
    // The values differ from one another where they share a type of key, so two swapped entries
    // would show up after loading.
    definitions[0].level = 3;
    definitions[1].level = 2;
    achievements->achievementProgress = 6.5f;
    quests->dailyQuests[1]->achievementProgress = 1;
    quests->dailyQuests[1]->isClaimed = true;
    quests->repeatingQuests[0]->achievementProgress = 1.5f;
    quests->dailyQuest->achievementProgress = 2;
    quests->dailyQuest->isClaimed = true;
    // 23:00 UTC on the 4th is midnight on the 5th at the clock's +01:00 offset, which is the form
    // the saved string must take.
    timer->nextRefillTime = Utc(2026, 5, 4, 23);
    platform::SaveKeySet keys;
    Section().Save(keys);
    // The key names are spelled out because existing saves depend on them. The number at the end
    // is the iD: row 1 of the daily quests has iD 2 and is stored under isClaimed2.
    EXPECT_EQ(keys.GetInt("achievementLevel4"), 3);
    EXPECT_EQ(keys.GetInt("achievementLevel7"), 2);
    EXPECT_FLOAT_EQ(keys.GetFloat("AchievementProgress"), 6.5f);
    EXPECT_TRUE(keys.GetBool("isClaimed2"));
    EXPECT_FLOAT_EQ(keys.GetFloat("dailyQuestsProgress2"), 1);
    EXPECT_FLOAT_EQ(keys.GetFloat("repeatingQuestsProgress11"), 1.5f);
    EXPECT_FLOAT_EQ(keys.GetFloat("dailyQuestProgress9"), 2);
    EXPECT_TRUE(keys.GetBool("dailyQuestIsClaimed9"));
    EXPECT_EQ(keys.GetString("questResetTimer"), "2026-05-05T00:00:00.000+01:00");

    // Wipes the live state first; without this the checks after Load would pass even if Load did
    // nothing.
    Section().NewGame();
    EXPECT_EQ(definitions[0].level, 0);
    EXPECT_FALSE(quests->dailyQuest->isClaimed);
    Section().Load(keys);
    EXPECT_EQ(definitions[0].level, 3);
    EXPECT_EQ(definitions[1].level, 2);
    EXPECT_FLOAT_EQ(achievements->achievementProgress, 6.5f);
    EXPECT_TRUE(quests->dailyQuests[1]->isClaimed);
    EXPECT_FLOAT_EQ(quests->dailyQuests[1]->achievementProgress, 1);
    // Row 0 was never claimed, so this catches a claim flag restored to the wrong row.
    EXPECT_FALSE(quests->dailyQuests[0]->isClaimed);
    EXPECT_FLOAT_EQ(quests->repeatingQuests[0]->achievementProgress, 1.5f);
    EXPECT_FLOAT_EQ(quests->dailyQuest->achievementProgress, 2);
    EXPECT_TRUE(quests->dailyQuest->isClaimed);
    EXPECT_EQ(timer->nextRefillTime, Utc(2026, 5, 4, 23));
}

TEST_F(GoalsSaveTest, AnOlderSaveLoadsUnchangedAndADamagedEntryIsDroppedAlone) {
    Section().NewGame();
    // The set holds none of the goal keys, so Load has to leave the new-game values in place.
    platform::SaveKeySet old;
    old.SetString("oldTime", "2026-05-01T10:00:00.000+01:00");
    Section().Load(old);
    EXPECT_EQ(definitions[0].level, 0);
    EXPECT_FLOAT_EQ(achievements->achievementProgress, 0);
    EXPECT_FLOAT_EQ(quests->dailyQuests[0]->achievementProgress, 0);
    EXPECT_EQ(timer->nextRefillTime, clock.Now());  // the first frame resets the daily quests

    platform::SaveKeySet damaged;
    // Two entries are bad, text where a number belongs and a negative progress, and each sits
    // beside a good entry of the same kind. The two warnings belong to the bad ones, which stay at
    // 0, while 5 and 7 are loaded.
    damaged.SetString("achievementLevel4", "three");
    damaged.SetInt("achievementLevel7", 5);
    damaged.SetFloat("dailyQuestsProgress1", -4);
    damaged.SetFloat("dailyQuestsProgress3", 7);
    // The capture must exist before Load, or the warnings would go uncounted.
    platform::LogCapture log;
    Section().Load(damaged);
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 2u);
    EXPECT_EQ(definitions[0].level, 0);
    EXPECT_EQ(definitions[1].level, 5);
    EXPECT_FLOAT_EQ(quests->dailyQuests[0]->achievementProgress, 0);
    EXPECT_FLOAT_EQ(quests->dailyQuests[2]->achievementProgress, 7);
}

// The shipped goals load; each kind of authoring fault is reported with the file's key.
TEST(GoalDefinitionsTest, TheShippedFileLoadsAndFaultsAreNamed) {
    const auto shipped = GoalDefinitions::Load(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "goals.json");
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(shipped.has_value());
    EXPECT_FALSE(shipped->achievements.empty());
    EXPECT_FALSE(shipped->dailyQuests.empty());
    EXPECT_EQ(shipped->dailyQuest.achievementType, T::clearDailyQuests);

    // The valid remainder of the file, without outer braces. The loop puts each case's
    // achievements in front of it, so the fault can only come from there.
    const std::string good =
        R"("dailyQuests": [{"iD": 1, "achievementType": "killEnemy", "reward": 1, "text": "", "goalValue": 5}],
           "dailyQuest": {"iD": 9, "achievementType": "clearDailyQuests", "reward": 5, "text": ""},
           "repeatingQuests": [], "achievementsForeverLooping": [1])";
    // The fault is the part of the message that names the key, including the index of the entry.
    // With two killEnemy entries the second is reported, hence achievements[1].
    struct Case {
        const char* name;
        std::string achievements;
        std::string fault;
    };
    const Case cases[] = {
        {"unknown type", R"([{"iD": 1, "achievementType": "jump", "reward": 1, "text": "", "goalValues": [1],
                             "goalAdditionAfterArray": 0}])",
         "\"achievements[0].achievementType\" must be one of"},
        {"no goals", R"([{"iD": 1, "achievementType": "killEnemy", "reward": 1, "text": "", "goalValues": [],
                          "goalAdditionAfterArray": 0}])",
         "\"achievements[0].goalValues\" must hold at least one goal"},
        {"bad world", R"([{"iD": 1, "achievementType": "reachLevel", "reward": 1, "text": "",
                           "goalValuesString": ["2-5"]}])",
         "\"achievements[0].goalValuesString\" must hold \"world,chapter\""},
        {"shared remote key", R"([{"iD": 1, "achievementType": "killEnemy", "reward": 1, "text": "", "goalValues": [1],
                                   "goalAdditionAfterArray": 0},
                                  {"iD": 2, "achievementType": "killEnemy", "reward": 1, "text": "", "goalValues": [2],
                                   "goalAdditionAfterArray": 0}])",
         "\"achievements[1].achievementType\" must differ"},
        {"only one-time goals", R"([{"iD": 1, "achievementType": "killEnemy", "reward": 1, "text": "", "oneTime": true,
                                     "goalValues": [1], "goalAdditionAfterArray": 0}])",
         "\"achievements\" must hold at least one entry without oneTime"},
    };
    platform::testing::TempDir dir;
    for (const Case& c : cases) {
        // Every case overwrites the same file, so the expected path in the log stays the same.
        const auto file = dir.Path() / "goals.json";
        platform::testing::TempDir::WriteText(file, "{\"achievements\": " + c.achievements + ", " + good + "}");
        // A fresh capture per case keeps a message from an earlier case from satisfying this one.
        platform::LogCapture log;
        EXPECT_FALSE(GoalDefinitions::Load(file).has_value()) << c.name;
        EXPECT_TRUE(log.ContainsSubstring("Invalid data in " + file.string())) << c.name;
        EXPECT_TRUE(log.ContainsSubstring(c.fault)) << c.name << ": " << log.Count(platform::Log::Level::Error);
    }
}

}  // namespace
}  // namespace rw::testing
