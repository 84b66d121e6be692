#pragma once
#include <cstdint>
#include <string>

namespace rw::platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;  // the usual scale: 3 is the default importance
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
};

// Local notifications: a permission that may stay pending for a while, channels, and notifications
// scheduled after a delay.
class Notifications {
public:
    enum class Permission { NotRequested, Pending, Granted, Denied };

    virtual ~Notifications() = default;

    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, double delaySeconds) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAll() = 0;
};

}  // namespace rw::platform
