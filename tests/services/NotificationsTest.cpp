/*
 * Checks how a notification component asks for permission, registers its channel and schedules a
 * reminder when the player leaves. Each test builds a running game around a recording service,
 * moves it on with scene ticks, and then changes focus or quits the app. The recorded requests,
 * channels and pending entries are what gets compared. The preferences live outside the run, so
 * they can carry the answered permission into a second one.
 */
#include <gtest/gtest.h>

#include <string>

#include "idle/IdleFixture.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/RecordingNotifications.h"
#include "services/Notifications.h"

namespace rw {
namespace {

using platform::RecordingNotifications;

// The away component of a running game with the notification component beside it.
struct NotifiedRun : testing::AwayRun {
    // The component keeps pointers to the recorder inside this struct and to the caller's
    // preferences, so the preferences must be declared before the run in each test.
    explicit NotifiedRun(platform::MemoryPrefs& prefs) {
        notifications = scene->CreateGameObject("Notifications")->AddComponent<Notifications>();
        notifications->service = &service;
        notifications->prefs = &prefs;
    }
    RecordingNotifications service;
    Notifications* notifications = nullptr;
};

TEST(NotificationsTest, PermissionIsAskedOnceEvenWhenRefusedThenTheChannelIsRegistered) {
    platform::MemoryPrefs prefs;
    {
        // The inner scope ends the first run before the second starts, leaving the preferences as
        // the one thing they share.
        NotifiedRun run(prefs);
        platform::LogCapture log;
        run.scene->RunFrames(30);
        EXPECT_TRUE(log.Contains("Enabling notifications..."));
        EXPECT_EQ(run.service.PermissionRequests(), 1);
        EXPECT_TRUE(run.service.Channels().empty()) << "nothing more while the request is pending";
        EXPECT_FALSE(prefs.HasKey(Notifications::kAskedPermissionPref));

        // A refusal counts as an answer: the next tick stores 1 under the asked key and still
        // registers the channel.
        run.service.AnswerPermission(false);
        run.scene->Tick(0.3f);
        EXPECT_EQ(prefs.GetInt(Notifications::kAskedPermissionPref), 1);
        ASSERT_EQ(run.service.Channels().size(), 1u);
        const platform::NotificationChannel& channel = run.service.Channels()[0];
        EXPECT_EQ(channel.id, "idle_channel");
        EXPECT_EQ(channel.name, "Idle Channel");
        EXPECT_EQ(channel.description, "Idle notifications");
        EXPECT_EQ(channel.importance, 3);
        EXPECT_EQ(run.service.DisplayedCancels(), 1);
    }
    NotifiedRun later(prefs);
    later.scene->Tick(0.3f);
    EXPECT_EQ(later.service.PermissionRequests(), 0) << "a refusal is not asked again";
    EXPECT_EQ(later.service.Channels().size(), 1u);
}

TEST(NotificationsTest, LeavingSchedulesOneNotificationAtTheAwayCapAndReturningCancelsIt) {
    platform::MemoryPrefs prefs;
    NotifiedRun run(prefs);
    run.service.AnswerPermission(true);
    run.scene->Tick(0.3f);
    run.player.idleTime = 600;
    // The allowance is the starting time plus the player's own idle time: 14400 + 600 = 15000
    // seconds.
    run.away->StartIdleTime = 14400;

    run.app.SetFocus(false);
    ASSERT_EQ(run.service.Pending().size(), 1u);
    // This reference points into the pending list, so it may be used only until focus returns and
    // empties that list.
    const RecordingNotifications::Scheduled& pending = run.service.Pending()[0];
    EXPECT_FLOAT_EQ(pending.delaySeconds, run.away->Allowance());
    EXPECT_FLOAT_EQ(pending.delaySeconds, 15000.0f);
    EXPECT_EQ(pending.notification.channelId, "idle_channel");
    EXPECT_EQ(pending.notification.smallIcon, "default_small");
    EXPECT_EQ(pending.notification.largeIcon, "default_large");
    EXPECT_FALSE(pending.notification.title.empty());
    EXPECT_FALSE(pending.notification.text.empty());

    // 3600 seconds away is well under the 15000 of the delay, so the entry is still pending when
    // focus returns.
    run.clock.Advance(3600);
    run.app.SetFocus(true);
    EXPECT_TRUE(run.service.Pending().empty()) << "back within the cap: it never fires";

    // Leaving again replaces nothing: there is one pending notification at a time.
    run.app.SetFocus(false);
    run.app.SetFocus(true);
    run.app.SetFocus(false);
    EXPECT_EQ(run.service.Pending().size(), 1u);
}

TEST(NotificationsTest, QuittingWithTheExitButtonSchedulesItToo) {
    platform::MemoryPrefs prefs;
    NotifiedRun run(prefs);
    run.service.AnswerPermission(true);
    run.scene->Tick(0.3f);
    run.app.Quit();
    // No focus change happens here: quitting and then switching off the away object must leave
    // exactly one entry.
    run.away->gameObject()->SetActive(false);
    ASSERT_EQ(run.service.Pending().size(), 1u);
    EXPECT_FLOAT_EQ(run.service.Pending()[0].delaySeconds, run.away->Allowance());
}

}  // namespace
}  // namespace rw
