#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/Log.h"
#include "services/AnalyticsQueue.h"
#include "services/HttpAnalytics.h"
#include "services/MainThreadQueue.h"

namespace rw {
namespace {

using namespace std::chrono_literals;
using platform::testing::TempDir;

// A loopback analytics server on an ephemeral port. It is bound at once but answers only after Start():
// until then a connection is refused, as with a server that is down. The first `failures` batches it is
// sent get a 503.
class AnalyticsServer {
public:
    explicit AnalyticsServer(int failures = 0) : failures_(failures) {
        server_.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            ++requests_;
            if (failures_ > 0) {
                --failures_;
                response.status = 503;
                return;
            }
            const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
            for (const nlohmann::json& event : body.value("events", nlohmann::json::array())) events_.push_back(event);
            response.status = 204;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
    }
    ~AnalyticsServer() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    void Start() {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect?key=s3cret"; }
    std::vector<nlohmann::json> Events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }
    int Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> events_;
    int failures_ = 0;
    int requests_ = 0;
};

HttpAnalytics::Options Fast(MainThreadQueue& queue) {
    HttpAnalytics::Options options;
    options.batchSize = 3;
    options.gather = 5ms;
    options.firstRetry = 10ms;
    options.longestRetry = 50ms;
    options.connectTimeoutSeconds = 1;
    options.readTimeoutSeconds = 2;
    options.mainThread = &queue;
    return options;
}

std::vector<std::string> Numbers(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> numbers;
    for (const nlohmann::json& event : events) {
        numbers.push_back(event["event"].get<std::string>() + ":" + std::to_string(event["params"]["n"].get<int>()));
    }
    return numbers;
}

std::vector<std::string> Expected(const std::string& name, int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n < to; ++n) numbers.push_back(name + ":" + std::to_string(n));
    return numbers;
}

TEST(HttpAnalyticsTest, ServerDownThenFailingThenUpGetsEveryEventOnceInOrder) {
    TempDir dir;
    AnalyticsServer server(/*failures=*/2);
    MainThreadQueue mainThread;
    platform::LogCapture log;
    auto analytics = HttpAnalytics::ForUrl(server.Url(), dir.Path(), Fast(mainThread));
    ASSERT_TRUE(analytics);
    for (int n = 0; n < 7; ++n) analytics->LogEvent("boss_fight_success", {{"n", int64_t{n}}, {"stage", "a\"b"}});

    EXPECT_FALSE(analytics->WaitUntilSent(150ms)) << "nothing answers yet";
    EXPECT_GT(analytics->PendingBytes(), 0u);
    server.Start();
    ASSERT_TRUE(analytics->WaitUntilSent(10s));
    mainThread.Drain();

    const std::vector<nlohmann::json> events = server.Events();
    EXPECT_EQ(Numbers(events), Expected("boss_fight_success", 0, 7));
    EXPECT_GE(server.Requests(), 5) << "two refused batches are sent again, then three batches of at most 3";
    EXPECT_EQ(events[0]["params"]["stage"], "a\"b");
    EXPECT_TRUE(events[0].contains("time"));
    EXPECT_NE(events[0]["id"], events[1]["id"]);
    EXPECT_TRUE(log.ContainsSubstring("cannot be reached; the events stay queued"));
    EXPECT_TRUE(log.ContainsSubstring("answers again"));
    EXPECT_FALSE(log.ContainsSubstring("s3cret")) << "the key in the query is never logged";
    EXPECT_EQ(std::filesystem::file_size(dir / std::string(HttpAnalytics::kQueueFileName)), 0u)
        << "an acknowledged queue is emptied";
}

TEST(HttpAnalyticsTest, EventsLoggedBeforeAKillAreSentByTheNextRun) {
    TempDir dir;
    AnalyticsServer server;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The server does not answer yet; the process is killed right after logging, as a crash would.
        MainThreadQueue mainThread;
        auto analytics = HttpAnalytics::ForUrl(server.Url(), dir.Path(), Fast(mainThread));
        if (!analytics) _exit(3);
        for (int n = 0; n < 5; ++n) analytics->LogEvent("dungeon_cleared", {{"n", int64_t{n}}});
        kill(getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    server.Start();
    MainThreadQueue mainThread;
    auto analytics = HttpAnalytics::ForUrl(server.Url(), dir.Path(), Fast(mainThread));
    ASSERT_TRUE(analytics);
    analytics->LogEvent("dungeon_cleared", {{"n", int64_t{5}}});
    ASSERT_TRUE(analytics->WaitUntilSent(10s));
    EXPECT_EQ(Numbers(server.Events()), Expected("dungeon_cleared", 0, 6));
}

TEST(AnalyticsQueueTest, AcknowledgedLinesAreNotSentAgainAndAHalfWrittenLineIsPassedOver) {
    TempDir dir;
    const auto file = dir / "queue.jsonl";
    {
        AnalyticsQueue queue(file);
        for (int n = 0; n < 4; ++n) queue.Append(R"({"n":)" + std::to_string(n) + "}");
        const AnalyticsQueue::Batch first = queue.Next(2);
        EXPECT_EQ(first.lines, (std::vector<std::string>{R"({"n":0})", R"({"n":1})"}));
        EXPECT_TRUE(queue.Acknowledge(first.end));
    }
    // A stop in the middle of a write leaves the start of a line.
    TempDir::WriteText(file, TempDir::ReadText(file) + R"({"n":4,"par)");
    platform::LogCapture log;
    AnalyticsQueue queue(file);
    queue.Append(R"({"n":5})");
    const AnalyticsQueue::Batch rest = queue.Next(10);
    EXPECT_EQ(rest.lines, (std::vector<std::string>{R"({"n":2})", R"({"n":3})", R"({"n":5})"}));
    EXPECT_TRUE(log.ContainsSubstring("Skipping a damaged line"));
    EXPECT_TRUE(queue.Acknowledge(rest.end));
    EXPECT_EQ(queue.Pending(), 0u);
    EXPECT_TRUE(AnalyticsQueue(file).Next(10).lines.empty()) << "nothing is left for the next run";
}

TEST(HttpAnalyticsTest, OnlyHttpAndHttpsAddressesAreTakenAndTheRefusalNamesNoSecret) {
    TempDir dir;
    const char* refused[] = {"ftp://example.com/collect",        "file:///tmp/events",
                             "http://user:hunter2@example.com/", "javascript:alert('hunter2')",
                             "https://exa mple.com/hunter2",     ""};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        platform::LogCapture log;
        EXPECT_FALSE(HttpAnalytics::ForUrl(url, dir.Path()));
        EXPECT_TRUE(log.ContainsSubstring("The analytics address is refused"));
        EXPECT_FALSE(log.ContainsSubstring("hunter2"));
    }
    MainThreadQueue mainThread;
    EXPECT_TRUE(HttpAnalytics::ForUrl("https://collector.example.com:8443/v1/events", dir.Path(), Fast(mainThread)));
}

}  // namespace
}  // namespace rw
