/*
 * Stores requests and schedules in memory and delivers nothing.
 */
#include "platform/RecordingNotifications.h"

namespace rw::platform {

void RecordingNotifications::RequestPermission() {
    ++permissionRequests_;
    // A new request puts even an already answered permission back to pending.
    permission_ = Permission::Pending;
}

void RecordingNotifications::Schedule(const Notification& notification, double delaySeconds) {
    scheduled_.push_back({notification, delaySeconds});
}

void RecordingNotifications::CancelAll() {
    CancelAllScheduled();
    CancelAllDisplayed();
}

}  // namespace rw::platform
