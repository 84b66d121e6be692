/*
 * Schedules and cancels notifications against a fake desktop that records commands instead of
 * running them. With a session bus and a user timer, a request becomes a systemd timer that does
 * not need the game to run on. Without the timer, or when it is refused, the running game waits
 * and calls gdbus itself; without a bus, a file entry and one log line are what remains. Commands
 * may be run on another thread, so the tests use WaitIdle or poll before they judge the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/DesktopNotifications.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {

using testing::TempDir;
using Commands = std::vector<std::vector<std::string>>;

// A desktop whose programs are only written down; the notification service answers with id 42.
struct FakeDesktop {
    // The returned function captures this, so the FakeDesktop must outlive the
    // DesktopNotifications that uses it; the tests declare it first for that reason.
    DesktopNotifications::Desktop With(bool bus, bool timer) {
        return {bus, timer, [this](const std::vector<std::string>& argv) {
                    const std::lock_guard lock(mutex);
                    commands.push_back(argv);
                    // Just the timer program can be made to fail, through timerExit. Any other
                    // command succeeds with the reply that carries the id.
                    const bool timerCall = argv[0] == "systemd-run";
                    return ProcessRunner::Result{timerCall ? timerExit : 0, timerCall ? "" : "(uint32 42,)\n"};
                }};
    }
    // Hands over the commands recorded since the last call and empties the list, so a check sees
    // only what is new. The lock keeps this apart from a runner that is still adding.
    Commands Taken() {
        const std::lock_guard lock(mutex);
        Commands taken;
        taken.swap(commands);
        return taken;
    }
    std::mutex mutex;
    Commands commands;
    int timerExit = 0;
};

const Notification kIdle{"Full of coins", "Come back, it's 'time'", "default_small", "default_large", "idle_channel"};

TEST(DesktopNotificationsTest, AUserTimerShowsItAfterTheGameExitsAndCancellingStopsIt) {
    TempDir dir;
    FakeDesktop desktop;
    DesktopNotifications notifications(dir / "notifications.jsonl", std::chrono::system_clock::now,
                                       desktop.With(true, true));
    // The delay is rounded up to whole seconds, 14399.2 to 14400, so the notification does not
    // come early.
    notifications.Schedule(kIdle, 14399.2);
    notifications.WaitIdle();
    std::vector<std::string> timer = DesktopNotifications::TimerCommand(kIdle, 14399.2);
    // The stop command comes first because the timer has a fixed unit name, which an earlier
    // request may still occupy.
    EXPECT_EQ(desktop.Taken(), (Commands{DesktopNotifications::StopTimerCommand(), timer}));
    EXPECT_EQ(
        std::vector<std::string>(timer.begin(), timer.begin() + 8),
        (std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect", "--unit=ringward-idle-notification",
                                  "--on-active=14400s", "--timer-property=AccuracySec=1s", "--"}));
    // The texts reach gdbus as string literals, quotes escaped: no argument can be read as anything else.
    EXPECT_EQ(timer[8], "gdbus");
    // The first eight entries belong to systemd-run, so this is index 14 within the gdbus call:
    // the body text, with its apostrophes escaped.
    EXPECT_EQ(timer[8 + 14], "'Come back, it\\'s \\'time\\''");

    notifications.CancelAll();
    notifications.WaitIdle();
    EXPECT_EQ(desktop.Taken(), (Commands{DesktopNotifications::StopTimerCommand()}));
}

TEST(DesktopNotificationsTest, WithoutATimerTheRunningGameShowsItAtItsTimeAndClosesItOnReturn) {
    TempDir dir;
    FakeDesktop desktop;
    desktop.timerExit = 1;  // a user manager that refuses the timer: the running game shows it instead
    for (const bool hasTimer : {false, true}) {
        SCOPED_TRACE(hasTimer ? "timer refused" : "no timer");
        DesktopNotifications notifications(dir / "notifications.jsonl", std::chrono::system_clock::now,
                                           desktop.With(true, hasTimer));
        notifications.Schedule(kIdle, 0.05);
        // Polls, since the notification appears at a moment of its own. When the timer is refused,
        // other commands come before the gdbus call, so the batches are collected until the last
        // entry is that call. The limit of five seconds keeps a failure from hanging the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        Commands shown;
        while (std::chrono::steady_clock::now() < until) {
            for (auto& command : desktop.Taken()) shown.push_back(command);
            if (!shown.empty() && shown.back()[0] == "gdbus") break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), DesktopNotifications::NotifyCommand(kIdle));
        notifications.CancelAllDisplayed();
        notifications.WaitIdle();
        // The 42 was read from the fake's reply to the notify command, so this also covers the
        // parsing of that output.
        EXPECT_EQ(desktop.Taken(), (Commands{DesktopNotifications::CloseCommand(42)}));
    }
}

TEST(DesktopNotificationsTest, ACancelBeforeItsTimeMeansItIsNeverShown) {
    TempDir dir;
    FakeDesktop desktop;
    DesktopNotifications notifications(dir / "notifications.jsonl", std::chrono::system_clock::now,
                                       desktop.With(true, false));
    notifications.Schedule(kIdle, 0.2);
    notifications.CancelAllScheduled();
    // 300 ms run past the 0.2 s at which the notification was due, so an uncancelled one would
    // have been recorded.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    notifications.WaitIdle();
    EXPECT_TRUE(desktop.Taken().empty());
}

TEST(DesktopNotificationsTest, WithoutASessionBusOneLineSaysSoAndTheRequestStaysInTheFile) {
    TempDir dir;
    FakeDesktop desktop;
    LogCapture log;
    DesktopNotifications notifications(dir / "notifications.jsonl", std::chrono::system_clock::now,
                                       desktop.With(false, false));
    notifications.Schedule(kIdle, 60);
    notifications.CancelAll();
    notifications.Schedule(kIdle, 60);
    // Three requests met a desktop without a bus, yet the line is logged once.
    EXPECT_EQ(log.Count(Log::Level::Info), 1u);
    EXPECT_TRUE(log.ContainsSubstring("No desktop notification service"));
    EXPECT_TRUE(desktop.Taken().empty());
    const std::string recorded = TempDir::ReadText(dir / "notifications.jsonl");
    // The search is on the raw text, so it relies on fields being written without a space after
    // the colon.
    EXPECT_NE(recorded.find(R"("action":"schedule")"), std::string::npos);
    EXPECT_NE(recorded.find(R"("title":"Full of coins")"), std::string::npos);
}

}  // namespace
}  // namespace rw::platform
