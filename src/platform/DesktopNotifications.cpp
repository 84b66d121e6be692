#include "platform/DesktopNotifications.h"

namespace rw::platform {

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Clock clock)
    : lines_(std::move(file)), clock_(std::move(clock)) {}

void DesktopNotifications::RequestPermission() {
    permission_ = Permission::Granted;
    Record("requestPermission");
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("registerChannel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance}});
}

void DesktopNotifications::Schedule(const Notification& notification, double delaySeconds) {
    const auto fireTime = clock_() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                         std::chrono::duration<double>(delaySeconds));
    Record("schedule", {{"channel", notification.channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"fireTime", JsonLinesFile::Timestamp(fireTime)}});
}

void DesktopNotifications::CancelAllScheduled() { Record("cancelAllScheduled"); }

void DesktopNotifications::CancelAllDisplayed() { Record("cancelAllDisplayed"); }

void DesktopNotifications::CancelAll() { Record("cancelAll"); }

void DesktopNotifications::Record(std::string_view action, nlohmann::ordered_json details) {
    nlohmann::ordered_json line = {{"action", action}, {"time", JsonLinesFile::Timestamp(clock_())}};
    line.update(details);
    lines_.Append(line);
}

}  // namespace rw::platform
