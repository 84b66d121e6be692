/*
 * Applies remote tuning records to an authored achievement and checks that a record is taken whole
 * or not at all. Each case starts from a fresh definition, so no result depends on an earlier one.
 * A refused record leaves the authored values and logs a warning that names its key.
 */
#include <gtest/gtest.h>

#include "GoalsFixture.h"
#include "goals/AchievementConfigHandler.h"
#include "platform/Log.h"

namespace rw::testing {
namespace {
using T = AchievementData::AchievementType;

TEST(AchievementRemoteTest, AUsableRecordReplacesTheTuningAndAFaultyOneChangesNothing) {
    struct Case {
        const char* name;
        AchievementRemoteData record;
        bool quest;
        bool applied;
    };
    // The quest flag decides which goal counts: a quest needs a goalValue above 0 and may have an
    // empty list, while the others need a list and may leave goalValue at 0. 1e300 fits a double
    // but is beyond the float range of about 3.4e38.
    const Case cases[] = {
        {"new goals", {40, 0, {5, 50}, 10, {}}, false, true},
        {"negative reward", {-1, 0, {5}, 10, {}}, false, false},
        {"no goals", {40, 0, {}, 10, {}}, false, false},
        {"goal past f32", {40, 0, {1e300}, 10, {}}, false, false},
        {"negative growth", {40, 0, {5}, -2, {}}, false, false},
        {"quest goal", {7, 30, {}, 0, {}}, true, true},
        {"quest goal of 0", {7, 0, {}, 0, {}}, true, false},
    };
    for (const Case& c : cases) {
        AchievementData d = Goal(T::killEnemy, 1, {10, 20}, 5);
        d.goalValue = 3;
        // Keeps the authored 10 apart from reward, which Apply may overwrite with 40 or 7.
        d.default_Reward = d.reward;
        platform::LogCapture log;
        EXPECT_EQ(AchievementConfigHandler::Apply(d, c.record, c.quest, "achievement_killEnemy"), c.applied) << c.name;
        if (c.applied) {
            EXPECT_EQ(d.reward, c.record.reward) << c.name;
            EXPECT_EQ(d.goalValues, c.record.goalValues) << c.name;
            EXPECT_DOUBLE_EQ(d.goalValue, c.record.goalValue) << c.name;
            EXPECT_EQ(log.Count(platform::Log::Level::Warning), 0u) << c.name;
        } else {
            EXPECT_EQ(d.reward, 10) << c.name;
            EXPECT_EQ(d.goalValues, (std::vector<double>{10, 20})) << c.name;
            EXPECT_TRUE(log.ContainsSubstring("Remote \"achievement_killEnemy\" has")) << c.name;
        }
        // The registered default is always the authored record.
        EXPECT_EQ(AchievementConfigHandler::DefaultsOf(d).reward, 10) << c.name;
    }
}

}  // namespace
}  // namespace rw::testing
