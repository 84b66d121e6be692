/*
 * Puts each event as one JSON line into a file-backed queue on the calling thread, while a worker
 * thread takes batches from that queue and posts them. Send appends the line first, then raises
 * logged_ under mutex_ and wakes the worker. Run posts without holding the lock and acknowledges a
 * posted batch only after a 2xx answer, so a failed one is tried again later. mutex_ guards stop_,
 * logged_ and active_; the destructor sets stop_ before it wakes and joins the worker.
 */
#include "services/HttpAnalytics.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/Json.h"
#include "platform/JsonLinesFile.h"
#include "platform/Log.h"

namespace rw {
namespace {
using platform::Log;

// Two 32-bit draws make up the high and low half of the value, printed as 16 hex digits; the 17th
// char is the terminating zero. The event counter starts at 0 in each run, so this prefix keeps
// the ids of different runs apart.
std::string RandomPrefix() {
    std::random_device device;
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
}  // namespace

// Members are built in the order of their declaration: options_ before queue_, whose callback uses
// it through Report, and worker_ last, since Run starts at once and needs the others.
HttpAnalytics::HttpAnalytics(ConfigUrl url, std::filesystem::path queueFile, Options options)
    : url_(std::move(url)),
      options_(std::move(options)),
      queue_(std::move(queueFile), [this](Log::Level level, std::string text) { Report(level, std::move(text)); }),
      idPrefix_(RandomPrefix()),
      worker_([this] { Run(); }) {}

HttpAnalytics::~HttpAnalytics() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        // Cuts off a request under way, so that the join below need not sit out its timeout.
        if (active_) active_->stop();
    }
    wake_.notify_all();
    worker_.join();
}

std::unique_ptr<HttpAnalytics> HttpAnalytics::ForUrl(std::string_view url, const std::filesystem::path& dataDir) {
    return ForUrl(url, dataDir, Options{});
}

std::unique_ptr<HttpAnalytics> HttpAnalytics::ForUrl(std::string_view url, const std::filesystem::path& dataDir,
                                                     Options options) {
    std::string error = "only http:// and https:// addresses are allowed";
    const size_t separator = url.find("://");
    std::string scheme(url.substr(0, separator == std::string_view::npos ? 0 : separator));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::optional<ConfigUrl> parsed;
    if (scheme == "http" || scheme == "https") parsed = ConfigUrl::Parse(url, error);
    if (!parsed) {
        // The reason only: the address itself may hold a key.
        Log::Error("The analytics address is refused (" + error + "); no event is sent to a server");
        return nullptr;
    }
    return std::make_unique<HttpAnalytics>(*parsed, dataDir / kQueueFileName, std::move(options));
}

void HttpAnalytics::Send(std::string_view name, const Params& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const platform::AnalyticsParam& param : params) {
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    }
    const nlohmann::ordered_json line = {{"event", name},
                                         {"params", std::move(values)},
                                         {"time", platform::JsonLinesFile::Timestamp(options_.clock())},
                                         {"id", idPrefix_ + "-" + std::to_string(nextId_++)}};
    // Appended before logged_ grows, so a worker woken by the new count finds the line in the
    // queue.
    queue_.Append(platform::Json::Dump(line));
    {
        const std::lock_guard lock(mutex_);
        ++logged_;
    }
    wake_.notify_all();
}

bool HttpAnalytics::WaitUntilSent(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return sentAll_.wait_for(lock, timeout, [this] { return queue_.Pending() == 0; });
}

std::string HttpAnalytics::Where() const {
    // Without the query, which may carry a key.
    return url_.Origin() + url_.path.substr(0, url_.path.find('?'));
}

void HttpAnalytics::Report(Log::Level level, std::string text) const {
    options_.mainThread->Post([level, text = std::move(text)] { Log::Write(level, text); });
}

void HttpAnalytics::Run() {
    using Steady = std::chrono::steady_clock;
    std::chrono::milliseconds retry{0};
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (queue_.Pending() == 0) {
            sentAll_.notify_all();
            wake_.wait(lock, [&] { return stop_ || logged_ != seen; });
            if (stop_) break;
            // Let the events of the next moment join this batch.
            wake_.wait_for(lock, options_.gather, [&] { return stop_; });
        }
        // Taken before the queue is read: an event logged during the post makes logged_ differ,
        // and the next wait for new events returns at once.
        seen = logged_;
        lock.unlock();
        queue_.Sync();
        const AnalyticsQueue::Batch batch = queue_.Next(options_.batchSize);
        if (batch.lines.empty() && batch.end == queue_.Sent()) {
            // Only the start of a line that is still being written.
            lock.lock();
            wake_.wait_for(lock, options_.gather, [&] { return stop_ || logged_ != seen; });
            continue;
        }
        // A batch without lines whose end still lies beyond the sent position has nothing to post;
        // acknowledging it moves the queue past that stretch.
        const bool sent = batch.lines.empty() || Post(batch);
        if (sent) {
            queue_.Acknowledge(batch.end);
            if (failing_) {
                Report(Log::Level::Info,
                       "The analytics server " + Where() + " answers again; sending the queued events");
            }
            failing_ = false;
            retry = std::chrono::milliseconds{0};
        } else {
            if (!failing_) {
                Report(Log::Level::Warning,
                       "The analytics server " + Where() +
                           " cannot be reached; the events stay queued and are sent when it answers");
            }
            failing_ = true;
            // From 0 the first failure gives firstRetry; with the default options the waits run 1,
            // 2, 4, 8, 16, 32 and then 60 seconds, as 64 is clamped.
            retry = std::clamp(retry * 2, options_.firstRetry, options_.longestRetry);
        }
        lock.lock();
        if (!sent) {
            const Steady::time_point until = Steady::now() + retry;
            // New events do not cut the wait short: the server was just found down.
            while (!stop_ && Steady::now() < until) wake_.wait_until(lock, until);
        }
    }
    lock.unlock();
    queue_.Sync();
}

bool HttpAnalytics::Post(const AnalyticsQueue::Batch& batch) {
    // The queued lines are JSON already, so two lines a and b become {"events":[a,b]} without
    // being parsed again.
    std::string body = "{\"events\":[";
    for (size_t i = 0; i < batch.lines.size(); ++i) {
        if (i > 0) body += ',';
        body += batch.lines[i];
    }
    body += "]}";
    if (!client_) {
        // One connection kept open between batches; made again after a failure.
        client_ = std::make_unique<httplib::Client>(url_.Origin());
        client_->set_connection_timeout(options_.connectTimeoutSeconds);
        client_->set_read_timeout(options_.readTimeoutSeconds);
        client_->set_write_timeout(options_.connectTimeoutSeconds);
        client_->set_follow_location(false);
        client_->set_keep_alive(true);
    }
    {
        const std::lock_guard lock(mutex_);
        // stop_ is checked and active_ set under one lock: either the destructor finds the client
        // to stop, or this call sees stop_ and starts no request.
        if (stop_) return false;
        active_ = client_.get();
    }
    const httplib::Result result = client_->Post(url_.path, body, "application/json");
    {
        const std::lock_guard lock(mutex_);
        active_ = nullptr;
    }
    // Redirects are not followed, so a 3xx is a failure like any other status outside 200 to 299,
    // and like no answer at all.
    const bool taken = result && result->status >= 200 && result->status < 300;
    if (taken) {
        ++batchesSent_;
    } else {
        client_.reset();
    }
    return taken;
}

}  // namespace rw
