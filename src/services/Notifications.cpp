/*
 * Start runs Enable, which settles the permission question first, waits a moment, clears old
 * notifications and then registers the channel. Scheduling builds the notification anew at each
 * call, with texts from the localization if there is one. Without a service, starting, scheduling
 * and clearing do nothing.
 */
#include "services/Notifications.h"

#include <cmath>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace rw {
namespace {
using platform::Log;
}  // namespace

platform::NotificationChannel Notifications::Channel() {
    return {std::string(kChannelId), "Idle Channel", "Idle notifications", 3};
}

void Notifications::Start() {
    if (service) StartCoroutine(Enable());
}

platform::Routine Notifications::Enable() {
    Log::Info("Enabling notifications...");
    // The flag is set only after the answer: a program closed while the question is open asks
    // again at its next start.
    if (prefs->GetInt(kAskedPermissionPref) != 1) {
        using Permission = platform::Notifications::Permission;
        service->RequestPermission();
        co_await platform::WaitUntil([this] { return service->PermissionStatus() != Permission::Pending; });
        // The answer itself is not kept: with a refusal the system simply does not deliver.
        prefs->SetInt(kAskedPermissionPref, 1);
        prefs->Save();
    }
    co_await platform::WaitForSecondsRealtime(kSetupDelaySeconds);
    service->CancelAllScheduled();
    service->CancelAllDisplayed();
    service->RegisterChannel(Channel());
}

platform::Notification Notifications::IdleNotification() const {
    platform::Notification notification{idleTitle, idleText, "default_small", "default_large", std::string(kChannelId)};
    // Title and text fall back separately: one missing key leaves only that default in place.
    if (localization) {
        const std::string title = localization->Get(kTable, kTitleKey);
        const std::string text = localization->Get(kTable, kTextKey);
        // A missing key reads as the key itself.
        if (!title.empty() && title != kTitleKey) notification.title = title;
        if (!text.empty() && text != kTextKey) notification.text = text;
    }
    return notification;
}

void Notifications::ScheduleNotification(float seconds) {
    if (!service) return;
    // NaN does not compare as below 0, so it needs the finite test; 0 seconds is accepted.
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("The idle notification cannot be due in " + std::to_string(seconds) + " seconds; not scheduled");
        return;
    }
    service->Schedule(IdleNotification(), seconds);
}

void Notifications::ClearNotifications() {
    if (service) service->CancelAll();
}

}  // namespace rw
