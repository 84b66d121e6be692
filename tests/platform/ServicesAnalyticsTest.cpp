/*
 * Checks the analytics and notification services, both the versions that write JSON lines to a
 * file and those that record calls in memory. The file versions get a fixed clock and a temporary
 * directory, so whole lines can be compared as text. The recording versions expose what they were
 * told, which shows how switching off and permission answers behave.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/DesktopNotifications.h"
#include "platform/FileAnalytics.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingNotifications.h"
#include "TempDir.h"

namespace rw::platform {
namespace {

using testing::TempDir;
using namespace std::chrono;

// The quarter second is there to show that timestamps keep their milliseconds, written as ".250Z".
system_clock::time_point FixedTime() { return sys_days{year{2024} / May / 1} + hours{12} + milliseconds{250}; }

// A newline at the end of the file adds no empty last entry, so the number of entries equals the
// number of lines written.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(TempDir::ReadText(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(FileAnalyticsTest, WritesOneJsonLinePerEventWithParametersInOrder) {
    TempDir dir;
    {
        FileAnalytics analytics(dir / "analytics.jsonl", FixedTime);
        analytics.LogEvent("daily_snapshot", {{"days_played", 3}, {"gems", 12.5}, {"weapon_summon_lvl", "2"}});
        analytics.LogEvent("rank_up");
    }
    // A second writer on the same path must append: the two earlier lines are still expected
    // first. The temporary ends with this statement, before the file is read. The keys "z" and "a"
    // show that parameters keep the caller's order and are not sorted.
    FileAnalytics(dir / "analytics.jsonl", FixedTime).LogEvent("later", {{"z", 1}, {"a", 2}});

    EXPECT_EQ(Lines(dir / "analytics.jsonl"),
              (std::vector<std::string>{
                  R"({"event":"daily_snapshot","params":{"days_played":3,"gems":12.5,"weapon_summon_lvl":"2"},)"
                  R"("time":"2024-05-01T12:00:00.250Z"})",
                  R"({"event":"rank_up","params":{},"time":"2024-05-01T12:00:00.250Z"})",
                  R"({"event":"later","params":{"z":1,"a":2},"time":"2024-05-01T12:00:00.250Z"})"}));
}

// An event logged while disabled is dropped, not held back: after enabling, only the second event
// is there.
TEST(AnalyticsTest, NothingIsSentWhileDisabled) {
    RecordingAnalytics analytics;
    analytics.SetEnabled(false);
    analytics.LogEvent("gems_changed", {{"amount", 5.0}});
    EXPECT_TRUE(analytics.Events().empty());

    analytics.SetEnabled(true);
    analytics.LogEvent("gems_changed", {{"amount", 5.0}, {"source", "quest"}});
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0],
              (RecordingAnalytics::Event{"gems_changed", {{"amount", 5.0}, {"source", "quest"}}}));
}

// Each of the four calls writes one line, so the schedule is at index 2 and the cancel at index 3.
// The file is read while the writer still exists, so lines must reach it as the calls are made.
TEST(NotificationsTest, TheDesktopWritesEveryRequestAsAJsonLine) {
    TempDir dir;
    DesktopNotifications notifications(dir / "notifications.jsonl", FixedTime);
    notifications.RequestPermission();
    notifications.RegisterChannel({"idle_channel", "Idle Channel", "Idle notifications", 3});
    notifications.Schedule({"Title", "Text", "default_small", "default_large", "idle_channel"}, 90);
    notifications.CancelAll();

    EXPECT_EQ(notifications.PermissionStatus(), Notifications::Permission::Granted);
    const auto lines = Lines(dir / "notifications.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    // The fire time is the clock plus the delay in seconds: 12:00:00.250 plus 90 gives
    // 12:01:30.250.
    EXPECT_EQ(lines[2],
              R"({"action":"schedule","time":"2024-05-01T12:00:00.250Z","channel":"idle_channel","title":"Title",)"
              R"("text":"Text","smallIcon":"default_small","largeIcon":"default_large",)"
              R"("fireTime":"2024-05-01T12:01:30.250Z"})");
    EXPECT_EQ(lines[3], R"({"action":"cancelAll","time":"2024-05-01T12:00:00.250Z"})");
}

TEST(NotificationsTest, TheRecordingPermissionStaysPendingUntilAnswered) {
    RecordingNotifications notifications;
    notifications.RequestPermission();
    EXPECT_EQ(notifications.PermissionStatus(), Notifications::Permission::Pending);
    notifications.AnswerPermission(false);
    EXPECT_EQ(notifications.PermissionStatus(), Notifications::Permission::Denied);

    // The request is recorded even though permission was just denied.
    notifications.Schedule({"t", "x", "", "", "idle_channel"}, 60);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_EQ(notifications.DisplayedCancels(), 1);
}

}  // namespace
}  // namespace rw::platform
