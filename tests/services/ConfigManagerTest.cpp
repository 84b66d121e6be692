/*
 * Drives ConfigManager through connecting, fetching, activating and retrying, with a scripted
 * service, prefs in memory and simulated scene time. Build wires the parts; the watcher's first
 * positive answer then starts an attempt, which initializes the service, fetches and activates,
 * and success raises OnConfigReady. Tests set the scripted results first, advance the scene, then
 * look at counters, phase, log and stored version. A failed attempt is repeated after growing
 * waits, until earlier values or the built-in defaults let the game start. The later tests cover
 * typed reads and an answer that outlives its manager.
 */
#include "services/ConfigManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/Scene.h"
#include "services/InternetConnectionManager.h"
#include "services/RemoteConfigClient.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {
using platform::Log;
using platform::LogCapture;

// Counts the calls instead of registering anything, so a test can tell whether the manager fell
// back on the basic defaults and how often.
class CountingDefaultsHandler : public ConfigDefaultsProvider {
public:
    void SetDefaultValues() override { ++registrations; }
    int registrations = 0;
};

class ConfigManagerTest : public ::testing::Test {
protected:
    // The watcher answers at once with `online`; the manager is built but its Start has not run.
    void Build() {
        auto* root = scene.CreateGameObject("Config");
        watcher = root->AddComponent<InternetConnectionManager>();
        // Answers inside the call and reads `online` anew at each check, so flipping the member
        // takes effect at the watcher's next check, not at once.
        watcher->reachabilityCheck = [this](auto done) { done(online); };
        manager = root->AddComponent<ConfigManager>();
        manager->connectionManager = watcher;
        manager->remoteConfig = &service;
        manager->prefs = &prefs;
        manager->appVersion = "0.1.0";
        manager->upgradeConfigHandler = &upgrades;
        manager->achievementConfigHandler = &achievements;
        // Added before the first step, so that an announcement made in that very step is counted.
        manager->OnConfigReady.Add([this] { ++ready; });
    }

    // Tick interval of the watcher's periodic test, with a margin for the fixed steps.
    void WaitOneCheck() { scene.Tick(watcher->checkInterval + 0.5f); }

    testing::ScriptedConfigService service;
    platform::MemoryPrefs prefs;
    CountingDefaultsHandler upgrades;
    CountingDefaultsHandler achievements;
    bool online = true;
    int ready = 0;
    // Declared after the service, the prefs and the two handlers, so it is destroyed first: the
    // manager in it points to them.
    platform::Scene scene;
    InternetConnectionManager* watcher = nullptr;
    ConfigManager* manager = nullptr;
};

TEST_F(ConfigManagerTest, TheConnectionStartsFetchAndActivationAndReadinessIsAnnounced) {
    Build();
    LogCapture log;
    // Both components start in this one step. The watcher and the scripted service answer without
    // delay, so the chain from connection to readiness is complete when it returns.
    scene.Step(1.f / 60.f);

    EXPECT_EQ(service.initializations, 1);
    EXPECT_EQ(service.activations, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::Ready);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Fetching Data");
    EXPECT_EQ(log.Lines()[1].text, "Remote config ready");
    // The version is stored on success; a later start of the same build then finds it and makes a
    // plain fetch, as the next test shows.
    EXPECT_EQ(prefs.GetString("last_version_rm"), "0.1.0");
    EXPECT_EQ(upgrades.registrations, 0);
}

TEST_F(ConfigManagerTest, TheFetchBypassesTheCacheForANewBuildOrInDebugMode) {
    struct Case {
        const char* stored;  // nullptr: never stored
        bool debugMode;
        bool expectNoCache;
    };
    // The build is 0.1.0 throughout. A stored 0.0.9 differs from it and bypasses the cache, a
    // stored 0.1.0 matches and leads to a plain fetch, and debugMode bypasses the cache in spite
    // of the match.
    const Case cases[] = {
        {nullptr, false, true},  // "0.1.15" is compared
        {"0.0.9", false, true},
        {"0.1.0", false, false},
        {"0.1.0", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Fresh objects for each case: the fetch counters start at zero, and a version stored by
        // one case cannot reach the next.
        platform::Scene caseScene;
        testing::ScriptedConfigService caseService;
        platform::MemoryPrefs casePrefs;
        if (c.stored) casePrefs.SetString("last_version_rm", c.stored);
        auto* root = caseScene.CreateGameObject("Config");
        auto* caseWatcher = root->AddComponent<InternetConnectionManager>();
        auto* caseManager = root->AddComponent<ConfigManager>();
        caseManager->connectionManager = caseWatcher;
        caseManager->remoteConfig = &caseService;
        caseManager->prefs = &casePrefs;
        caseManager->appVersion = "0.1.0";
        caseManager->debugMode = c.debugMode;
        caseScene.Step(1.f / 60.f);
        EXPECT_EQ(caseService.noCacheFetches, c.expectNoCache ? 1 : 0);
        EXPECT_EQ(caseService.plainFetches, c.expectNoCache ? 0 : 1);
    }
}

TEST_F(ConfigManagerTest, OfflineNothingStartsAndGoingOnlineLaterBringsReadinessOnce) {
    online = false;
    Build();
    scene.Tick(60);
    EXPECT_EQ(service.initializations, 0);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::WaitingForNetwork);

    online = true;
    WaitOneCheck();
    EXPECT_EQ(ready, 1);
    // A further check that finds the network still there is no new connection, so readiness is not
    // announced again.
    WaitOneCheck();
    EXPECT_EQ(ready, 1);
}

TEST_F(ConfigManagerTest, EveryReturnOfTheNetworkFetchesAndAnnouncesAgain) {
    Build();
    scene.Step(1.f / 60.f);
    // The watcher has to see the loss before the return. Without an offline check in between there
    // would be no change to react to.
    online = false;
    WaitOneCheck();
    online = true;
    WaitOneCheck();
    EXPECT_EQ(service.initializations, 2);
    EXPECT_EQ(ready, 2);
}

TEST_F(ConfigManagerTest, AFailedFetchRegistersTheBasicDefaultsAndIsRetried) {
    // Must be set before the step below, in which the whole first attempt runs.
    service.fetchResult = {false, "timeout"};
    Build();
    LogCapture log;
    scene.Step(1.f / 60.f);

    EXPECT_TRUE(log.Contains("Failed to fetch remote data."));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_EQ(service.activations, 0);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::WaitingForNetwork);
    EXPECT_EQ(upgrades.registrations, 1);
    EXPECT_EQ(achievements.registrations, 1);
    EXPECT_EQ(service.defaults.at("min_allowed_version"), "0.0.2");
    EXPECT_EQ(service.defaults.at("recommended_version"), "0.1.2");
    // With no version stored, the retry still counts as the first fetch of a new build and
    // bypasses the cache.
    EXPECT_FALSE(prefs.HasKey("last_version_rm"));

    service.fetchResult = {true, ""};
    // The first retry is due after retryDelay; the extra tenth of a second carries the clock past
    // that moment.
    scene.Tick(manager->retryDelay + 0.1f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(manager->problem().empty());
    EXPECT_EQ(prefs.GetString("last_version_rm"), "0.1.0");
}

TEST_F(ConfigManagerTest, FailedAttemptsAreRetriedWithBackOffWhileConnected) {
    service.fetchResult = {false, "answered HTTP 500"};
    Build();
    // Far more than the eight attempts made below, so that the built-in defaults do not step in
    // and announce readiness in the middle of the schedule.
    manager->attemptsBeforeDefaults = 100;
    scene.Step(1.f / 60.f);
    ASSERT_EQ(service.initializations, 1);
    EXPECT_EQ(manager->problem(), "answered HTTP 500");
    ASSERT_TRUE(manager->retryIn().has_value());
    EXPECT_NEAR(*manager->retryIn(), 2, 0.1);

    // Waits of 2, 4, 8, 16, 32, then 60 s at most.
    const std::pair<float, int> schedule[] = {{1.8f, 1}, {0.4f, 2}, {3.6f, 2},  {0.4f, 3}, {8, 4},
                                              {16, 5},   {32, 6},   {59.5f, 6}, {1, 7},    {60, 8}};
    // Each pair gives the seconds to advance and the total of attempts by then; the seconds add
    // up. After 1.8 s the wait of 2 is still running, and at 2.2 s the second attempt has been
    // made. The next is due at 6 s: not yet made at 5.8, made at 6.2. The later ones fall at 14,
    // 30, 62, 122 and 182 s, the last two being 60 s apart because of the limit.
    for (const auto& [seconds, attempts] : schedule) {
        scene.Tick(seconds);
        EXPECT_EQ(service.initializations, attempts) << "after " << seconds;
    }
    EXPECT_EQ(ready, 0);

    // Offline, the retry waits for the connection instead of failing again.
    online = false;
    WaitOneCheck();
    // Read after the watcher has noticed the loss, so an attempt made up to then is not mistaken
    // for one made offline. The 120 s that follow are twice the longest wait.
    const int attempts = service.initializations;
    scene.Tick(120);
    EXPECT_EQ(service.initializations, attempts);
    service.fetchResult = {true, ""};
    online = true;
    WaitOneCheck();
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(manager->retryIn().has_value());
}

TEST_F(ConfigManagerTest, AFailedFirstFetchStartsAtOnceFromTheValuesActivatedLast) {
    service.fetchResult = {false, "the configuration document is not a JSON object"};
    // Stands for values kept from an earlier activation. With them a single failure is enough to
    // start, whereas the next test needs five.
    service.activatedValues = true;
    Build();
    LogCapture log;
    scene.Step(1.f / 60.f);

    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::Ready);
    EXPECT_TRUE(log.Contains(
        "Remote config ready with the values activated last (the configuration document is not a JSON object)"));
    EXPECT_FALSE(prefs.HasKey("last_version_rm")) << "only fresh values record the version";

    // Fresh values still come as soon as the document is good again.
    service.fetchResult = {true, ""};
    scene.Tick(manager->retryDelay + 0.1f);
    // Readiness is announced a second time, so listeners have to cope with a repeat when fresh
    // values replace the old ones.
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(prefs.GetString("last_version_rm"), "0.1.0");
    scene.Tick(300);
    EXPECT_EQ(service.initializations, 2) << "no retries once fresh values are in force";
}

TEST_F(ConfigManagerTest, WithNothingCachedTheBuiltInDefaultsStartTheGameAfterTheRetries) {
    service.initializeResult = {false, "no usable remote config address"};
    Build();
    LogCapture log;
    scene.Step(1.f / 60.f);
    // Attempts fall at 0, 2, 6 and 14 s, and the fifth is due at 30 s. This stops at 29 s, with
    // four made and the game still waiting.
    scene.Tick(2 + 4 + 8 + 16 - 1);
    EXPECT_EQ(service.initializations, 4);
    EXPECT_EQ(ready, 0);

    scene.Tick(2);
    EXPECT_EQ(service.initializations, 5);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(log.Contains("Remote config ready with the built-in defaults (no usable remote config address)"));
    EXPECT_EQ(service.defaults.at("min_allowed_version"), "0.0.2");
    // A failed start-up registers nothing by itself, so five failures lead to one registration,
    // made by the final fallback.
    EXPECT_EQ(upgrades.registrations, 1);
}

TEST_F(ConfigManagerTest, AFailedActivationIsLoggedAndRegistersTheBasicDefaults) {
    // The fetch succeeds here and only the step after it fails; the outcome is the same as for a
    // failed fetch, with the defaults registered and no readiness.
    service.activateResult = {false, "storage full"};
    Build();
    LogCapture log;
    scene.Step(1.f / 60.f);
    EXPECT_TRUE(log.Contains("Failed to activate remote data."));
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(upgrades.registrations, 1);
    EXPECT_EQ(service.defaults.count("min_allowed_version"), 1u);
}

TEST_F(ConfigManagerTest, AFailedStartUpNamesTheStatusAndFetchesNothing) {
    service.initializeResult = {false, "no usable remote config address"};
    Build();
    LogCapture log;
    scene.Step(1.f / 60.f);
    EXPECT_TRUE(log.Contains("Remote config initialization failed: no usable remote config address"));
    EXPECT_EQ(service.plainFetches + service.noCacheFetches, 0);
    // Unlike a failed fetch or activation, a service that could not be initialized gets no
    // defaults on the first failure.
    EXPECT_TRUE(service.defaults.empty());
}

TEST_F(ConfigManagerTest, ReadyStaysReadyWhenALaterAttemptFails) {
    Build();
    scene.Step(1.f / 60.f);
    service.fetchResult = {false, "timeout"};
    // Going offline and back is what makes a ready manager try again, this time with the failing
    // fetch set above.
    online = false;
    WaitOneCheck();
    online = true;
    WaitOneCheck();
    // A first failure leaves the phase at WaitingForNetwork; once values are in force, a failure
    // must not take readiness back.
    EXPECT_EQ(manager->phase(), ConfigManager::Phase::Ready);
    EXPECT_EQ(ready, 1);
}

TEST_F(ConfigManagerTest, TypedReadsConvertOrFallBackWithTheWarning) {
    Build();
    service.values = {{"enemyPerChapterIncrease", "3"},
                      {"wide", "4294967301"},
                      {"bonus_multiplier", "0.1"},
                      {"worldRewardsEnabled", "true"},
                      {"discord_url", "abc"}};
    LogCapture log;

    EXPECT_EQ(manager->GetInt("enemyPerChapterIncrease", 1), 3);
    // 4294967301 is 2 to the power of 32 plus 5, so 5 is what the low 32 bits hold.
    EXPECT_EQ(manager->GetInt("wide", 1), 5) << "a 64-bit value is cut to 32 bits";
    EXPECT_EQ(manager->GetDouble("bonus_multiplier", 1), 0.1);
    EXPECT_EQ(manager->GetFloat("bonus_multiplier", 1), 0.1f);
    EXPECT_TRUE(manager->GetBool("worldRewardsEnabled", false));
    EXPECT_EQ(manager->GetString("discord_url", "x"), "abc");
    // The service gives an empty text for an unknown key. As a string that is a valid answer, so
    // the fallback is not used; as a number it cannot be converted, and GetInt below returns its
    // default of 7.
    EXPECT_EQ(manager->GetString("unknown", "x"), "") << "the service answers every key";
    EXPECT_TRUE(log.Lines().empty());

    // The warning prints the default in its short form: the float 0.1f appears as 0.1, without the
    // digits that its binary value would add.
    const std::vector<std::pair<std::function<void()>, std::string>> failures = {
        {[&] { EXPECT_EQ(manager->GetInt("unknown", 7), 7); },
         "Key unknown not found in remote config. Using default value: 7. Error: the value is empty"},
        {[&] { EXPECT_EQ(manager->GetDouble("discord_url", 1.5), 1.5); },
         "Key discord_url not found in remote config. Using default value: 1.5. Error: \"abc\" is not a number"},
        {[&] { EXPECT_EQ(manager->GetFloat("unknown", 0.1f), 0.1f); },
         "Key unknown not found in remote config. Using default value: 0.1. Error: the value is empty"},
        {[&] { EXPECT_TRUE(manager->GetBool("discord_url", true)); },
         "Key discord_url not found in remote config. Using default value: true. Error: \"abc\" is not a truth value"},
    };
    for (const auto& [read, warning] : failures) {
        log.Clear();
        read();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_EQ(log.Lines()[0].text, warning);
    }
}

TEST_F(ConfigManagerTest, WithoutAServiceEveryReadGivesTheCallersDefault) {
    Build();
    // Without a service GetString does return the caller's default, in contrast to the empty text
    // it gives for an unknown key.
    manager->remoteConfig = nullptr;
    LogCapture log;
    EXPECT_EQ(manager->GetString("discord_url", "none"), "none");
    EXPECT_EQ(manager->GetInt("enemyPerChapterIncrease", 2), 2);
    EXPECT_TRUE(
        log.Contains("Key discord_url not found in remote config. Using default value: none. Error: the "
                     "remote configuration service is not set"));
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u);
}

TEST_F(ConfigManagerTest, SummonButtonConfigReadsTheRecordOrGivesNone) {
    Build();
    service.values = {{"summonButton_1", R"({"summonAmount": 35, "summonCost": 1500})"},
                      {"summonButton_2", "{\"summonAmount\": 35"},
                      {"summonButton_3", R"({"summonAmount": "many"})"}};
    LogCapture log;

    const auto config = manager->GetSummonButtonConfig("summonButton_1");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->summonAmount, 35);
    EXPECT_EQ(config->summonCost, 1500);
    // A key without a value gives no config and no message, unlike the truncated record and the
    // one with a wrong field type, which are reported below.
    EXPECT_FALSE(manager->GetSummonButtonConfig("summonButton_9"));
    EXPECT_TRUE(log.Lines().empty()) << "empty text is nothing configured";

    for (const char* key : {"summonButton_2", "summonButton_3"}) {
        log.Clear();
        EXPECT_FALSE(manager->GetSummonButtonConfig(key));
        ASSERT_EQ(log.Lines().size(), 1u);
        // Logged as an error, where the typed reads above settle for a warning.
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
        EXPECT_EQ(
            log.Lines()[0].text.rfind("Error retrieving summon button config for key " + std::string(key) + ": ", 0),
            0u)
            << log.Lines()[0].text;
    }
}

TEST_F(ConfigManagerTest, ALateCompletionForADestroyedManagerIsIgnored) {
    platform::testing::TempDir dir;
    MainThreadQueue queue;
    auto server = std::make_shared<testing::FakeTransport::State>();
    RemoteConfigClient::Options options;
    options.cacheFile = dir.Path() / "remote_config.json";
    RemoteConfigClient client(std::make_unique<testing::FakeTransport>(server), queue, options);
    Build();
    // Replaces the scripted service before the first step. The real client answers through the
    // queue, which leaves a gap between request and answer in which the manager can be destroyed.
    manager->remoteConfig = &client;
    scene.Step(1.f / 60.f);  // start-up requested; its answer waits in the queue
    scene.Destroy(manager->gameObject());
    scene.Step(1.f / 60.f);

    // Delivers the answer to the start-up request after its manager has gone. Had it been acted
    // on, a fetch would have followed and the transport would have counted it.
    queue.Drain();
    EXPECT_EQ(server->fetches, 0);
    EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace rw
