/*
 * Holds notification state in memory so a test can play the user's part. Scheduling appends to a
 * list that only cancelling empties, and no time passes here, so an entry stays pending however
 * short its delay. Cancelling displayed notifications is merely counted, because none are ever
 * shown.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Notifications.h"

namespace rw::platform {

// Keeps the channels and the pending notifications, for tests. A permission request stays pending
// until the test answers it.
class RecordingNotifications : public Notifications {
public:
    struct Scheduled {
        Notification notification;
        double delaySeconds = 0;
    };

    void RequestPermission() override;
    Permission PermissionStatus() const override { return permission_; }
    void RegisterChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
    void Schedule(const Notification& notification, double delaySeconds) override;
    void CancelAllScheduled() override { scheduled_.clear(); }
    void CancelAllDisplayed() override { ++displayedCancels_; }
    // Clears the schedule and also raises the displayed-cancel count; registered channels stay.
    void CancelAll() override;

    // Sets the status whether or not a request was made, and leaves the request count alone.
    void AnswerPermission(bool granted) { permission_ = granted ? Permission::Granted : Permission::Denied; }
    int32_t PermissionRequests() const { return permissionRequests_; }
    int32_t DisplayedCancels() const { return displayedCancels_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<Scheduled>& Pending() const { return scheduled_; }

private:
    Permission permission_ = Permission::NotRequested;
    int32_t permissionRequests_ = 0;
    int32_t displayedCancels_ = 0;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace rw::platform
