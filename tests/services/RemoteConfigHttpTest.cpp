/*
 * Runs the config client against real sockets on the loopback address, with a small HTTP server or
 * a port that refuses connections. Some tests call the client directly and drain the queue until
 * an answer comes. The others build a scene in which a dispatcher drains the queue each frame, a
 * connection watcher checks the host and a manager fetches the configuration. Answers come from
 * other threads, so these tests wait for a condition under a deadline instead of counting drains.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/Scene.h"
#include "TempDir.h"
#include "services/ConfigManager.h"
#include "services/InternetConnectionManager.h"
#include "services/MainThreadDispatcher.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {
using namespace std::chrono_literals;
using platform::LogCapture;
using platform::RemoteConfigService;

// A configuration server on a free loopback port, run by the test itself.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/config.json", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on a server thread while the test may be replacing the document, so
            // both sides take the lock.
            const std::lock_guard<std::mutex> lock(mutex_);
            response.status = status_;
            response.set_content(document_, "application/json");
        });
        // Binding before the thread starts means the port is known, and Url is valid, when the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listen loop runs is lost, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping makes the listen call return; without it the join would not end.
        server_.stop();
        thread_.join();
    }

    // The status goes back to 200 whenever it is left out, so a test that served a 404 needs no
    // reset afterwards.
    void Serve(std::string document, int status = 200) {
        const std::lock_guard<std::mutex> lock(mutex_);
        document_ = std::move(document);
        status_ = status;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string document_ = "{}";
    int status_ = 200;
    int port_ = 0;
    std::thread thread_;
};

// A loopback address on which nothing listens: a port bound without listening, then released.
std::string RefusingUrl() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to choose a free one, and getsockname reads back which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(fd);
    // The port is stored in network byte order and must be converted before it is printed.
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config.json";
}

class RemoteConfigHttpTest : public ::testing::Test {
protected:
    std::unique_ptr<RemoteConfigClient> ClientFor(const std::string& url) {
        RemoteConfigClient::Options options;
        options.cacheFile = dir.Path() / "remote_config.json";
        return RemoteConfigClient::ForUrl(url, queue, options);
    }

    RemoteConfigService::Result FetchNow(RemoteConfigClient& client) {
        std::optional<RemoteConfigService::Result> result;
        client.Fetch(RemoteConfigService::kNoCache, [&](const auto& r) { result = r; });
        // A single drain could come before the worker has answered, so this keeps draining until
        // the result is there or the wait gives up.
        EXPECT_TRUE(testing::DrainUntil(queue, [&] { return result.has_value(); }));
        return result.value_or(RemoteConfigService::Result{});
    }

    // The battle-scene wiring: dispatcher, connection watch on the configured host, manager.
    void BuildScene(RemoteConfigClient& client, bool watchHost) {
        auto* root = scene->CreateGameObject("Services");
        root->AddComponent<MainThreadDispatcher>()->queue = &queue;
        watcher = root->AddComponent<InternetConnectionManager>();
        if (watchHost) {
            // The check holds a reference to the client, and the manager below keeps a pointer to
            // it, so the client must outlive the scene.
            watcher->reachabilityCheck = [&client](auto done) { client.CheckReachable(std::move(done)); };
        }
        manager = root->AddComponent<ConfigManager>();
        manager->connectionManager = watcher;
        manager->remoteConfig = &client;
        manager->prefs = &prefs;
    }

    // Runs frames until `done` holds; the deadline only keeps a broken case from hanging the run.
    bool RunUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            // Stepping also runs the dispatcher, which is how queued completions reach the client
            // without a drain in the test.
            scene->Step(1.f / 60.f);
            // Gives the worker and server threads real time to answer between frames.
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more so that a condition met in the last frame before the deadline still
        // counts.
        return done();
    }

    platform::testing::TempDir dir;
    MainThreadQueue queue;
    platform::MemoryPrefs prefs;
    // Declared after the queue and the preferences, so it is destroyed before them, while its
    // components' pointers are still valid.
    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>();
    InternetConnectionManager* watcher = nullptr;
    ConfigManager* manager = nullptr;
};

TEST_F(RemoteConfigHttpTest, AServedValueReplacesTheDefaultWhenTheConfigIsReady) {
    LoopbackServer server;
    server.Serve(R"({"enemyPerChapterIncrease": "5", "min_allowed_version": "0.0.2"})");
    auto client = ClientFor(server.Url());
    client->SetDefaults({{"enemyPerChapterIncrease", int64_t{2}}});
    BuildScene(*client, true);

    int ready = 0;
    int32_t seen = 0;
    manager->OnConfigReady.Add([&] {
        ++ready;
        // Reading inside the callback shows that the values are active by the time the event
        // fires. The numbers tell the sources apart: 1 is the call's fallback, 2 the default and 5
        // the served value.
        seen = manager->GetInt("enemyPerChapterIncrease", 1);
    });
    LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return ready > 0; }));

    EXPECT_TRUE(watcher->isConnected);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::Ready);
    EXPECT_TRUE(log.Contains("Fetching Data"));
    EXPECT_TRUE(log.Contains("Remote config ready"));
    EXPECT_EQ(prefs.GetString("last_version_rm"), manager->appVersion);
    // The client is a local and would go before the fixture's scene, so the scene is destroyed
    // here while the client still exists.
    scene.reset();
}

TEST_F(RemoteConfigHttpTest, AnUnreachableHostLeavesTheGameWaitingOnItsDefaults) {
    auto client = ClientFor(RefusingUrl());
    client->SetDefaults({{"enemyPerChapterIncrease", int64_t{2}}});
    BuildScene(*client, true);
    bool disconnected = false;
    watcher->OnInternetDisconnected.Add([&] { disconnected = true; });
    int ready = 0;
    manager->OnConfigReady.Add([&] { ++ready; });

    ASSERT_TRUE(RunUntil([&] { return disconnected; }));
    EXPECT_FALSE(watcher->isConnected);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::WaitingForNetwork);
    // The registered default 2 wins over the fallback 1 although nothing was fetched.
    EXPECT_EQ(manager->GetInt("enemyPerChapterIncrease", 1), 2);
    scene.reset();
}

TEST_F(RemoteConfigHttpTest, AFailedFetchIsReportedAndRegistersTheBasicDefaults) {
    // Kept in a variable because another call could return a different port, and the expected
    // message must name this one.
    const std::string url = RefusingUrl();
    auto client = ClientFor(url);
    BuildScene(*client, false);  // the watcher believes the network is up
    int ready = 0;
    manager->OnConfigReady.Add([&] { ++ready; });
    LogCapture log;

    ASSERT_TRUE(RunUntil([&] { return log.Contains("Failed to fetch remote data."); }));
    EXPECT_TRUE(log.Contains("Remote config fetch failed: GET " + url +
                             " failed: " + httplib::to_string(httplib::Error::Connection)));
    EXPECT_EQ(client->LastFetchStatus(), RemoteConfigService::FetchStatus::Failure);
    EXPECT_EQ(ready, 0);
    // The test sets no defaults, so getting 0.0.2 instead of the fallback 0.0.0 shows that the
    // manager registered its own after the failure.
    EXPECT_EQ(manager->GetString("min_allowed_version", "0.0.0"), "0.0.2");
    EXPECT_EQ(manager->GetString("recommended_version", "0.0.0"), "0.1.2");
    // The version is recorded after a successful fetch, as in the served case above, and not after
    // a failed one.
    EXPECT_FALSE(prefs.HasKey("last_version_rm"));
    scene.reset();
}

TEST_F(RemoteConfigHttpTest, TheServerAnswerMustBeAWholeDocumentWithStatus200) {
    LoopbackServer server;
    auto client = ClientFor(server.Url());
    server.Serve("{}", 404);
    EXPECT_EQ(FetchNow(*client).error, "GET " + server.Url() + " answered HTTP 404");

    // The two quotes bring the body to the limit plus 2 bytes, and the status is 200 again, so
    // size is what the error must name.
    server.Serve("\"" + std::string(ConfigTransport::kMaxDocumentBytes, 'x') + "\"");
    EXPECT_NE(FetchNow(*client).error.find("larger than the size limit"), std::string::npos);
}

TEST_F(RemoteConfigHttpTest, ReachabilityIsATcpConnectToTheConfiguredHost) {
    LoopbackServer server;
    auto live = ClientFor(server.Url());
    auto dead = ClientFor(RefusingUrl());
    std::optional<bool> liveAnswer;
    std::optional<bool> deadAnswer;
    live->CheckReachable([&](bool r) { liveAnswer = r; });
    dead->CheckReachable([&](bool r) { deadAnswer = r; });
    // The two answers may arrive in either order, so the wait ends only when both are in.
    ASSERT_TRUE(testing::DrainUntil(queue, [&] { return liveAnswer && deadAnswer; }));
    EXPECT_TRUE(*liveAnswer);
    EXPECT_FALSE(*deadAnswer);
}

}  // namespace
}  // namespace rw
