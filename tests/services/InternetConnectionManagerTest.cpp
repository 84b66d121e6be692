#include "services/InternetConnectionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace rw {
namespace {

class InternetConnectionManagerTest : public ::testing::Test {
protected:
    void Build(bool answerAtOnce = true) {
        notice = scene.CreateGameObject("NoInternet");
        watcher = scene.CreateGameObject("Watcher")->AddComponent<InternetConnectionManager>();
        watcher->noInternetUI = notice;
        watcher->reachabilityCheck = [this, answerAtOnce](std::function<void(bool)> done) {
            ++checks;
            if (answerAtOnce) {
                done(online);
            } else {
                pending = std::move(done);
            }
        };
        watcher->OnInternetConnected.Add([this] { seen.push_back("connected"); });
        watcher->OnInternetDisconnected.Add([this] { seen.push_back("disconnected"); });
    }

    bool online = true;
    int checks = 0;
    std::function<void(bool)> pending;
    std::vector<std::string> seen;
    platform::Scene scene;
    platform::GameObject* notice = nullptr;
    InternetConnectionManager* watcher = nullptr;
};

TEST_F(InternetConnectionManagerTest, TheFirstResultIsAnnouncedEitherWay) {
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start);
        platform::Scene caseScene;
        auto* caseNotice = caseScene.CreateGameObject("NoInternet");
        auto* caseWatcher = caseScene.CreateGameObject("Watcher")->AddComponent<InternetConnectionManager>();
        caseWatcher->noInternetUI = caseNotice;
        caseWatcher->reachabilityCheck = [start](auto done) { done(start); };
        int connected = 0;
        int disconnected = 0;
        caseWatcher->OnInternetConnected.Add([&] { ++connected; });
        caseWatcher->OnInternetDisconnected.Add([&] { ++disconnected; });
        caseScene.Tick(25);
        EXPECT_EQ(caseWatcher->isConnected, start);
        EXPECT_EQ(caseNotice->activeSelf(), !start);
        EXPECT_EQ(connected, start ? 1 : 0);
        EXPECT_EQ(disconnected, start ? 0 : 1);
    }
}

TEST_F(InternetConnectionManagerTest, OnlyChangesFoundByThePeriodicTestAreAnnounced) {
    Build();
    scene.Tick(1);
    online = false;
    scene.Tick(10);  // the check at 10 s finds the loss
    EXPECT_FALSE(watcher->isConnected);
    EXPECT_TRUE(notice->activeSelf());
    scene.Tick(15);  // restored 25 s after the loss began
    online = true;
    scene.Tick(3);
    EXPECT_FALSE(watcher->isConnected) << "the notice waits for the next check";
    scene.Tick(2);
    EXPECT_TRUE(watcher->isConnected);
    EXPECT_FALSE(notice->activeSelf());
    scene.Tick(30);
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "disconnected", "connected"}));
}

TEST_F(InternetConnectionManagerTest, ASlowCheckIsNotStartedAgainWhileItRuns) {
    Build(false);
    scene.Tick(35);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(seen.empty());
    pending(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"disconnected"}));
    scene.Tick(10);
    EXPECT_EQ(checks, 2);
}

TEST_F(InternetConnectionManagerTest, WithoutACheckTheNetworkCountsAsReachable) {
    auto* plain = scene.CreateGameObject("Watcher")->AddComponent<InternetConnectionManager>();
    scene.Step(1.f / 60.f);
    EXPECT_TRUE(plain->isConnected);
}

TEST_F(InternetConnectionManagerTest, AnAnswerArrivingAfterTheWatcherIsGoneIsIgnored) {
    Build(false);
    scene.Step(1.f / 60.f);
    scene.Destroy(watcher->gameObject());
    scene.Step(1.f / 60.f);
    pending(true);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace rw
