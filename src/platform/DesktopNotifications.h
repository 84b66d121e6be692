#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/JsonLinesFile.h"
#include "platform/Notifications.h"
#include "platform/ProcessRunner.h"

namespace rw::platform {

// Notifications on a desktop. Every request is written as a JSON line ({"action": ..., ...}) to a file,
// normally "notifications.jsonl" in the data directory. With a session bus the notification is shown by
// the freedesktop notification service (gdbus, started with an argument vector, never through a shell); where
// the desktop has a user timer (a systemd user manager) the notification is handed to a timer, so that it
// is shown at its time even after the game has exited, and cancelling stops the timer. With a bus but no
// timer it is shown only if the game still runs at its time; without a bus it stays in the file. The
// programs run on a thread of their own, so no frame waits for them. Permission is granted at once: the
// desktop asks nobody.
class DesktopNotifications : public Notifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Run = std::function<ProcessRunner::Result(const std::vector<std::string>&)>;
    static constexpr std::string_view kFileName = "notifications.jsonl";
    // The user timer's unit: one pending notification at most.
    static constexpr std::string_view kTimerUnit = "ringward-idle-notification";
    static constexpr std::string_view kAppName = "Ringward";

    // What the desktop offers.
    struct Desktop {
        bool sessionBus = false;
        bool userTimer = false;
        Run run = ProcessRunner::Run;

        // The environment's session bus and systemd user manager, and the programs on PATH.
        static Desktop Probe();
    };

    // Without a desktop: the file only, as in tests.
    explicit DesktopNotifications(std::filesystem::path file, Clock clock = std::chrono::system_clock::now);
    DesktopNotifications(std::filesystem::path file, Clock clock, Desktop desktop);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RequestPermission() override;
    Permission PermissionStatus() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, double delaySeconds) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void CancelAll() override;

    // Until every program asked for so far has run (tests).
    void WaitIdle();

    // The argument vectors, public for tests.
    static std::vector<std::string> NotifyCommand(const Notification& notification);
    static std::vector<std::string> TimerCommand(const Notification& notification, double delaySeconds);
    static std::vector<std::string> StopTimerCommand();
    static std::vector<std::string> CloseCommand(uint32_t id);
    // A text as a GVariant string literal, the form gdbus reads its arguments in.
    static std::string Quoted(std::string_view text);

private:
    using Steady = std::chrono::steady_clock;

    void Record(std::string_view action, nlohmann::ordered_json details = nlohmann::ordered_json::object());
    void Post(std::function<void()> job);
    void StopPending();
    void CloseShown();
    void Show(const Notification& notification);
    void Work();
    void ReportFailures();

    JsonLinesFile lines_;
    Clock clock_;
    Desktop desktop_;
    Permission permission_ = Permission::NotRequested;
    bool toldNoService_ = false;
    bool toldNoTimer_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    // The notification shown by this process at its time (no user timer).
    std::optional<std::pair<Steady::time_point, Notification>> inProcess_;
    std::vector<uint32_t> shown_;
    std::atomic<int> failures_{0};
    std::thread worker_;
};

}  // namespace rw::platform
