/*
 * Tests the config client over a transport that answers through callbacks instead of blocking. The
 * transport stores each callback in a state object shared with the fixture, and a test plays the
 * network by calling a stored callback when it chooses. The client must then hold the result back
 * until the queue is drained, and must drop it if the client has been destroyed in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "services/RemoteConfigClient.h"

// A transport that answers later through callbacks, as the browser's requests do.
namespace rw {
namespace {
using platform::RemoteConfigService;

class LaterTransport : public ConfigTransport {
public:
    // Held by shared pointer so that the callbacks outlive the client and its transport, which
    // lets a test answer after both are gone.
    struct State {
        std::vector<std::function<void(Download)>> fetches;
        std::vector<std::function<void(bool)>> reachability;
    };

    explicit LaterTransport(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // The blocking calls report failure, so a client that took the blocking path would fail these
    // tests instead of passing by luck.
    Download Fetch() const override { return {false, "", "a blocking fetch was asked of an asynchronous transport"}; }
    bool IsReachable() const override { return false; }
    bool BlocksCaller() const override { return false; }
    bool Asynchronous() const override { return true; }
    // The method is const, yet it can append because the constness covers the pointer and not the
    // state behind it.
    void FetchAsync(std::function<void(Download)> done) const override { state_->fetches.push_back(std::move(done)); }
    void IsReachableAsync(std::function<void(bool)> done) const override {
        state_->reachability.push_back(std::move(done));
    }

private:
    std::shared_ptr<State> state_;
};

class RemoteConfigAsyncTransportTest : public ::testing::Test {
protected:
    std::unique_ptr<RemoteConfigClient> MakeClient() {
        RemoteConfigClient::Options options;
        options.cacheFile = dir.Path() / "remote_config.json";
        // The transport receives a copy of the shared pointer while the fixture keeps its own for
        // reading the requests.
        return std::make_unique<RemoteConfigClient>(std::make_unique<LaterTransport>(requests), queue, options,
                                                    "https://config.example/ringward.json");
    }

    platform::testing::TempDir dir;
    MainThreadQueue queue;
    std::shared_ptr<LaterTransport::State> requests = std::make_shared<LaterTransport::State>();
};

TEST_F(RemoteConfigAsyncTransportTest, AFetchCompletesOnlyWhenTheAnswerArrivesAndTheQueueDrains) {
    auto client = MakeClient();
    std::optional<RemoteConfigService::Result> result;
    client->Fetch(RemoteConfigService::kNoCache, [&](const RemoteConfigService::Result& r) { result = r; });
    // Draining before an answer exists must deliver nothing; one recorded request shows that the
    // fetch was started.
    queue.Drain();
    ASSERT_EQ(requests->fetches.size(), 1u);
    EXPECT_FALSE(result);

    requests->fetches[0]({true, R"({"min_allowed_version":"0.0.1"})", ""});
    EXPECT_FALSE(result) << "the answer must wait for the main thread's drain";
    queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok);

    // Activation is a step of its own after the fetch, and the fetched value is read only once it
    // has completed.
    bool activated = false;
    client->Activate([&](const RemoteConfigService::Result&) { activated = true; });
    queue.Drain();
    EXPECT_TRUE(activated);
    EXPECT_EQ(client->GetString("min_allowed_version"), "0.0.1");
}

TEST_F(RemoteConfigAsyncTransportTest, AFailedAnswerIsAFailedFetch) {
    auto client = MakeClient();
    std::optional<RemoteConfigService::Result> result;
    client->Fetch(RemoteConfigService::kNoCache, [&](const RemoteConfigService::Result& r) { result = r; });
    // No drain comes before this, so the request must be recorded inside Fetch itself; at() throws
    // if it was not.
    requests->fetches.at(0)({false, "", "cannot reach https://config.example/ringward.json"});
    queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(client->LastFetchStatus(), RemoteConfigService::FetchStatus::Failure);
}

TEST_F(RemoteConfigAsyncTransportTest, AnswersArrivingAfterTheClientIsGoneAreDropped) {
    auto client = MakeClient();
    bool fetched = false, reached = false;
    client->Fetch(RemoteConfigService::kNoCache, [&](const RemoteConfigService::Result&) { fetched = true; });
    client->CheckReachable([&](bool) { reached = true; });
    // Both callbacks are still stored in the shared state, so calling them now must not touch the
    // destroyed client.
    client.reset();

    requests->fetches.at(0)({true, "{}", ""});
    requests->reachability.at(0)(true);
    queue.Drain();
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(reached);
}

TEST_F(RemoteConfigAsyncTransportTest, ReachabilityIsTheTransportsLaterAnswer) {
    auto client = MakeClient();
    std::optional<bool> reachable;
    client->CheckReachable([&](bool r) { reachable = r; });
    ASSERT_EQ(requests->reachability.size(), 1u);
    requests->reachability[0](true);
    // This tests whether the optional is empty, not the value in it: the answer true was given but
    // has not been delivered yet.
    EXPECT_FALSE(reachable);
    queue.Drain();
    EXPECT_EQ(reachable, true);
}

}  // namespace
}  // namespace rw
