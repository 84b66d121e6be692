/*
 * Turns each request into a line in a file and, where there is a session bus, into runs of
 * external programs on one worker thread. The public calls record first, then queue a job with
 * Post or leave a due time in inProcess_; Work serves both. mutex_ guards the queue, the due
 * entry, the shown ids and the stop and busy flags, and is released while a program runs. Failed
 * runs are only counted on the worker; the next Schedule logs them.
 */
#include "platform/DesktopNotifications.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

namespace rw::platform {
namespace {

std::filesystem::path RuntimeDir() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path();
}

bool Exists(const std::filesystem::path& path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return !path.empty() && std::filesystem::exists(path, ignored);
}

// The id in gdbus's answer "(uint32 17,)".
std::optional<uint32_t> NotificationId(const std::string& output) {
    unsigned long id = 0;
    // Reading stops at the comma, so "(uint32 17,)" gives 17. An answer of another shape gives no
    // id, and Show then has nothing to keep for closing.
    if (std::sscanf(output.c_str(), " (uint32 %lu", &id) != 1) return std::nullopt;
    return static_cast<uint32_t>(id);
}

}  // namespace

DesktopNotifications::Desktop DesktopNotifications::Desktop::Probe() {
    Desktop desktop;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::filesystem::path runtime = RuntimeDir();
    desktop.sessionBus = ProcessRunner::OnPath("gdbus") && ((bus && *bus) || Exists(runtime / "bus"));
    // The timer's command is itself a gdbus call, so a timer is of use only where the session bus
    // was found.
    desktop.userTimer = desktop.sessionBus && ProcessRunner::OnPath("systemd-run") &&
                        ProcessRunner::OnPath("systemctl") && Exists(runtime / "systemd" / "private");
    return desktop;
}

// With both flags false no worker starts, and each path that would queue a job returns before
// doing so.
DesktopNotifications::DesktopNotifications(std::filesystem::path file, Clock clock)
    : DesktopNotifications(std::move(file), std::move(clock), Desktop{false, false, ProcessRunner::Run}) {}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Clock clock, Desktop desktop)
    : lines_(std::move(file)), clock_(std::move(clock)), desktop_(std::move(desktop)) {
    // Started in the body, after all members are built, because Work uses the mutex, the queue and
    // the flags at once.
    if (desktop_.sessionBus) worker_ = std::thread([this] { Work(); });
}

// stop_ is set under the mutex so that the worker cannot miss it between its test and its wait.
// Work tests it before each job, so the join waits for at most the one in progress.
DesktopNotifications::~DesktopNotifications() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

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
    // NaN, infinite and negative delays become 0, since a non-finite value has no defined
    // conversion to the clock's integer ticks.
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
    const auto fireTime = clock_() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                         std::chrono::duration<double>(delaySeconds));
    Record("schedule", {{"channel", notification.channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"fireTime", JsonLinesFile::Timestamp(fireTime)}});
    // Reports failures of earlier requests; one caused by this call shows up at a later Schedule.
    ReportFailures();
    if (!desktop_.sessionBus) {
        if (!toldNoService_) {
            Log::Info("No desktop notification service (no session bus): the notification stays in " +
                      lines_.File().string());
        }
        toldNoService_ = true;
        return;
    }
    // On the steady clock, so that setting the system time does not move the moment; the recorded
    // fireTime uses clock_ instead.
    const auto due =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(delaySeconds));
    if (!desktop_.userTimer) {
        if (!toldNoTimer_)
            Log::Info("No user timer on this desktop: the notification is shown only if the game runs then");
        toldNoTimer_ = true;
        const std::lock_guard lock(mutex_);
        // Replaces an entry still waiting. The worker has to be woken, as it may be sleeping until
        // the old entry's time or with no time limit.
        inProcess_.emplace(due, notification);
        wake_.notify_all();
        return;
    }
    // The notification is copied because the job outlives this call; capturing this is fine
    // because the destructor joins the worker.
    Post([this, notification, delaySeconds, due] {
        // One pending notification: a timer left by an earlier run goes first.
        desktop_.run(StopTimerCommand());
        if (desktop_.run(TimerCommand(notification, delaySeconds)).exitCode == 0) return;
        ++failures_;
        // Shown by this process instead, if it still runs then.
        const std::lock_guard lock(mutex_);
        // Work runs jobs with the mutex released, so it can be locked here. No wake is needed:
        // this is the worker itself, and it looks at inProcess_ once the job returns.
        inProcess_.emplace(due, notification);
    });
}

void DesktopNotifications::CancelAllScheduled() {
    Record("cancelAllScheduled");
    StopPending();
}

void DesktopNotifications::CancelAllDisplayed() {
    Record("cancelAllDisplayed");
    CloseShown();
}

void DesktopNotifications::CancelAll() {
    Record("cancelAll");
    StopPending();
    CloseShown();
}

void DesktopNotifications::StopPending() {
    if (!desktop_.sessionBus) return;
    {
        const std::lock_guard lock(mutex_);
        inProcess_.reset();
    }
    // Goes through the queue so that it runs after any timer start queued earlier.
    if (desktop_.userTimer) Post([this] { desktop_.run(StopTimerCommand()); });
}

void DesktopNotifications::CloseShown() {
    if (!desktop_.sessionBus) return;
    // The ids are taken when the job runs, not when it is queued, so notifications shown in the
    // meantime are closed too. Swapping them out frees the mutex before the programs run.
    Post([this] {
        std::vector<uint32_t> shown;
        {
            const std::lock_guard lock(mutex_);
            shown.swap(shown_);
        }
        for (const uint32_t id : shown) desktop_.run(CloseCommand(id));
    });
}

// Runs on the worker with the mutex released; it locks only to store the id that CloseShown needs.
void DesktopNotifications::Show(const Notification& notification) {
    const ProcessRunner::Result result = desktop_.run(NotifyCommand(notification));
    if (result.exitCode != 0) {
        ++failures_;
        return;
    }
    if (const std::optional<uint32_t> id = NotificationId(result.output)) {
        const std::lock_guard lock(mutex_);
        shown_.push_back(*id);
    }
}

void DesktopNotifications::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

// Does not wait for an in-process notification that is not yet due. Without a worker the queue
// stays empty and this returns at once.
void DesktopNotifications::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (jobs_.empty() && !busy_); });
}

void DesktopNotifications::Work() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!jobs_.empty()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set before unlocking, so that WaitIdle does not take an empty queue with a job still
            // running for idle.
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
            continue;
        }
        if (inProcess_ && Steady::now() >= inProcess_->first) {
            // Copied and cleared before unlocking, so that an entry scheduled while Show runs is
            // not erased afterwards.
            const Notification due = inProcess_->second;
            inProcess_.reset();
            busy_ = true;
            lock.unlock();
            Show(due);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
            continue;
        }
        if (inProcess_) {
            // A new job, a new entry or the stop also ends the wait early; the loop tests
            // everything again, so waking for no reason does no harm.
            wake_.wait_until(lock, inProcess_->first);
        } else {
            wake_.wait(lock);
        }
    }
    // Releases a WaitIdle that is still waiting when the worker stops.
    idle_.notify_all();
}

void DesktopNotifications::ReportFailures() {
    // Reads and clears in one step, so a failure the worker counts at the same moment is kept for
    // the next report.
    const int failed = failures_.exchange(0);
    if (failed > 0)
        Log::Warning("The desktop notification service did not take " + std::to_string(failed) + " request(s)");
}

// For example, it's becomes 'it\'s', and a line break becomes a backslash and an n.
std::string DesktopNotifications::Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        switch (c) {
            case '\'':
                quoted += "\\'";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // The cast keeps UTF-8 bytes of 0x80 and above, which would be negative where char
                // is signed. The continue moves on to the next character of the loop.
                if (static_cast<unsigned char>(c) < 0x20) continue;  // no other control characters
                quoted += c;
        }
    }
    return quoted + "'";
}

std::vector<std::string> DesktopNotifications::NotifyCommand(const Notification& notification) {
    // Every argument typed, so that it reads the same whether or not the service can be introspected, and
    // after "--", so that none is taken for an option.
    return {"gdbus",
            "call",
            "--session",
            "--dest",
            "org.freedesktop.Notifications",
            "--object-path",
            "/org/freedesktop/Notifications",
            "--method",
            "org.freedesktop.Notifications.Notify",
            "--",
            Quoted(kAppName),
            "uint32 0",
            Quoted(notification.smallIcon),
            Quoted(notification.title),
            Quoted(notification.text),
            "@as []",
            "@a{sv} {}",
            "int32 -1"};
}

std::vector<std::string> DesktopNotifications::TimerCommand(const Notification& notification, double delaySeconds) {
    // Whole seconds, rounded up, from 1 to 1e9: 0 gives 1 and 2.3 gives 3. The upper limit keeps
    // the cast within range.
    const long long seconds = static_cast<long long>(std::ceil(std::max(1.0, std::min(delaySeconds, 1e9))));
    std::vector<std::string> command = {"systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + std::string(kTimerUnit),
                                        "--on-active=" + std::to_string(seconds) + "s",
                                        "--timer-property=AccuracySec=1s",
                                        "--"};
    const std::vector<std::string> notify = NotifyCommand(notification);
    // Follows the "--" of systemd-run, so the options of gdbus are left for gdbus to read.
    command.insert(command.end(), notify.begin(), notify.end());
    return command;
}

std::vector<std::string> DesktopNotifications::StopTimerCommand() {
    // Must name the same unit as TimerCommand, or the pending timer is not found.
    return {"systemctl", "--user", "--quiet", "stop", std::string(kTimerUnit) + ".timer"};
}

std::vector<std::string> DesktopNotifications::CloseCommand(uint32_t id) {
    return {"gdbus",
            "call",
            "--session",
            "--dest",
            "org.freedesktop.Notifications",
            "--object-path",
            "/org/freedesktop/Notifications",
            "--method",
            "org.freedesktop.Notifications.CloseNotification",
            "--",
            "uint32 " + std::to_string(id)};
}

void DesktopNotifications::Record(std::string_view action, nlohmann::ordered_json details) {
    nlohmann::ordered_json line = {{"action", action}, {"time", JsonLinesFile::Timestamp(clock_())}};
    // Action and time come first, then the details in their given order; a detail with either name
    // would overwrite it.
    line.update(details);
    lines_.Append(line);
}

}  // namespace rw::platform
