#pragma once
#include <string>
#include <string_view>

#include "platform/Notifications.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"

namespace rw::platform {
class Localization;
class Prefs;
}  // namespace rw::platform

namespace rw {

// The idle notification: asks for the permission once, owns the channel, schedules one notification for
// the moment the away earnings stop growing when the game is left and removes it on return.
class Notifications : public platform::Singleton<Notifications> {
public:
    static constexpr std::string_view kAskedPermissionPref = "hasAskedNotificationPermission";
    static constexpr std::string_view kChannelId = "idle_channel";
    static constexpr std::string_view kTable = "Popups";
    static constexpr std::string_view kTitleKey = "idle_notification_title";
    static constexpr std::string_view kTextKey = "idle_notification_body";
    static constexpr float kSetupDelaySeconds = 0.2f;

    platform::Notifications* service = nullptr;      // none: nothing is scheduled
    platform::Prefs* prefs = nullptr;                // required
    platform::Localization* localization = nullptr;  // the texts in the player's language; none, these
    std::string idleTitle = "Your tower is full of coins";
    std::string idleText = "The away earnings have reached their limit. Come back and collect them!";

    static platform::NotificationChannel Channel();

    void ScheduleNotification(float seconds);
    void ClearNotifications();
    // The notification as it is sent now.
    platform::Notification IdleNotification() const;

protected:
    void Start() override;

private:
    platform::Routine Enable();
};

}  // namespace rw
