/*
 * Sends the same event through the analytics gate under four setups and checks that the returned
 * flag and the number of recorded events agree.
 */
#include <gtest/gtest.h>

#include "core/GameAnalytics.h"
#include "core/PlayerData.h"
#include "platform/RecordingAnalytics.h"

namespace rw {
namespace {

TEST(GameAnalyticsTest, AnEventPassesOnlyWithAServiceAPlayerAndDeveloperModeOff) {
    struct Case {
        const char* what;
        bool service;
        bool player;
        bool debugMenu;
        bool sent;
    };
    const Case cases[] = {
        {"normal play", true, true, false, true},
        {"developer mode", true, true, true, false},
        {"no service", false, true, false, false},
        {"no player record", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingAnalytics analytics;
        PlayerData player;
        player.debugMenuEnabled = c.debugMenu;
        // In the "no service" row the recorder exists but is not handed over, so its empty list
        // shows that nothing reached it by another way. The service and the player may both be
        // null.
        const bool sent = GameAnalytics::Send(c.service ? &analytics : nullptr, c.player ? &player : nullptr,
                                              "dungeon_cleared", {{"dungeon", int64_t{2}}});
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(analytics.Events().size(), c.sent ? 1u : 0u);
    }
}

}  // namespace
}  // namespace rw
