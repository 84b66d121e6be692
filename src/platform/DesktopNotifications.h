#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/JsonLinesFile.h"
#include "platform/Notifications.h"

namespace rw::platform {

// The desktop build has no notification service to talk to: every request is written as a JSON line
// ({"action": ..., ...}) to a file, normally "notifications.jsonl" in the data directory. Permission is
// granted at once.
class DesktopNotifications : public Notifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::string_view kFileName = "notifications.jsonl";

    explicit DesktopNotifications(std::filesystem::path file, Clock clock = std::chrono::system_clock::now);

    void RequestPermission() override;
    Permission PermissionStatus() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, double delaySeconds) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void CancelAll() override;

private:
    void Record(std::string_view action, nlohmann::ordered_json details = nlohmann::ordered_json::object());

    JsonLinesFile lines_;
    Clock clock_;
    Permission permission_ = Permission::NotRequested;
};

}  // namespace rw::platform
