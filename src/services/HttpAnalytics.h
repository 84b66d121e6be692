#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "services/AnalyticsQueue.h"
#include "services/ConfigUrl.h"
#include "services/MainThreadQueue.h"

namespace httplib {
class Client;
}

namespace rw {

// Sends the events to an analytics server in batches: each event goes into the queue file in the data
// directory at once, and a worker thread posts the queued lines in order as {"events": [...]} (each with
// "event", "params", "time" and a unique "id" for the server to drop repeats), removing them only after a
// 2xx answer. While the server cannot be reached the worker waits longer after each failure, up to a
// minute; what is queued when the program stops is sent by the next run. The frame never waits on the
// network: logging an event is one write to a file.
class HttpAnalytics : public platform::Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::string_view kQueueFileName = "analytics_queue.jsonl";

    struct Options {
        size_t batchSize = 200;
        // Time given to more events to join a batch before it is sent.
        std::chrono::milliseconds gather{1000};
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
        int connectTimeoutSeconds = 3;
        int readTimeoutSeconds = 5;
        Clock clock = std::chrono::system_clock::now;
        // Where the worker's log lines go: the log belongs to the main thread.
        MainThreadQueue* mainThread = &MainThreadQueue::Main();
    };

    HttpAnalytics(ConfigUrl url, std::filesystem::path queueFile, Options options);
    // Stops the worker (a request under way is cut off); the unsent events stay in the queue.
    ~HttpAnalytics() override;
    HttpAnalytics(const HttpAnalytics&) = delete;
    HttpAnalytics& operator=(const HttpAnalytics&) = delete;

    // The sink for --analytics-url: none, with an error line that does not repeat the address (it may hold a
    // key), unless it is a valid http:// or https:// address.
    static std::unique_ptr<HttpAnalytics> ForUrl(std::string_view url, const std::filesystem::path& dataDir,
                                                 Options options);
    static std::unique_ptr<HttpAnalytics> ForUrl(std::string_view url, const std::filesystem::path& dataDir);

    // Until the queue is empty or `timeout` has passed; true when it is empty.
    bool WaitUntilSent(std::chrono::milliseconds timeout);
    uint64_t PendingBytes() const { return queue_.Pending(); }
    int64_t BatchesSent() const { return batchesSent_; }
    // The last attempt found the server away.
    bool Failing() const { return failing_; }

protected:
    void Send(std::string_view name, const Params& params) override;

private:
    void Run();
    // True when the server took the batch.
    bool Post(const AnalyticsQueue::Batch& batch);
    std::string Where() const;
    void Report(platform::Log::Level level, std::string text) const;

    ConfigUrl url_;
    Options options_;
    AnalyticsQueue queue_;
    std::string idPrefix_;
    std::atomic<uint64_t> nextId_{0};
    std::atomic<int64_t> batchesSent_{0};
    std::atomic<bool> failing_{false};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable sentAll_;
    bool stop_ = false;
    uint64_t logged_ = 0;                      // events handed in, under mutex_
    httplib::Client* active_ = nullptr;        // the request under way, under mutex_
    std::unique_ptr<httplib::Client> client_;  // the worker's
    std::thread worker_;
};

}  // namespace rw
