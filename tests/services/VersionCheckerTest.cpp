/*
 * Checks how dotted versions compare and how the result opens or blocks loading. VersionGate
 * builds a scene in which the checker gets its two limits from a scripted service through the
 * configuration manager, and steps one frame so the parts are running. A test then raises
 * OnConfigReady, or calls the checker directly, and reads the outcome, the two prompts and the
 * count of loading starts.
 */
#include "services/VersionChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {
using platform::LogCapture;
using Outcome = VersionChecker::Outcome;

TEST(VersionCheckerTest, VersionsCompareNumericallyPartByPart) {
    struct Case {
        const char* current;
        const char* compare;
        bool older;
    };
    // As text, 0.1.15 would sort before 0.1.2; as numbers 15 is above 2, so it is not older. The
    // same goes for 2.0.0 and 10.0.0. The last case shows that an extra fourth part does not make
    // 0.1.0 older than 0.1.0.7.
    const Case cases[] = {
        {"0.1.15", "0.1.2", false}, {"0.1.2", "0.1.15", true}, {"1.0.0", "0.9.9", false},   {"0.1.0", "0.1.0", false},
        {"0.0.9", "0.1.0", true},   {"2.0.0", "10.0.0", true}, {"0.1.0", "0.1.0.7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " vs " + c.compare);
        EXPECT_EQ(VersionChecker::IsOlderVersion(c.current, c.compare), c.older);
    }
}

TEST(VersionCheckerTest, AMalformedVersionIsNeverOlder) {
    // Each string is tried on both sides, so neither an unreadable limit nor an unreadable build
    // version counts as a reason to update.
    for (const char* bad : {"", "1.2", "1.2.", "a.b.c", "1..3", "1.2.3beta", " 1.2.3"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_FALSE(VersionChecker::IsOlderVersion("0.1.0", bad));
        EXPECT_FALSE(VersionChecker::IsOlderVersion(bad, "9.9.9"));
        // One warning from each of the two calls; the capture is new for every string, so counts
        // do not add up across the loop.
        EXPECT_EQ(log.Count(platform::Log::Level::Warning), 2u);
    }
}

// A boot scene with a configuration manager on scripted values and the version checker.
struct VersionGate {
    VersionGate(const std::string& minimum, const std::string& recommended) {
        service.values = {{"min_allowed_version", minimum}, {"recommended_version", recommended}};
        auto* root = scene.CreateGameObject("Boot");
        manager = root->AddComponent<ConfigManager>();
        manager->remoteConfig = &service;
        forceUpdate = scene.CreateGameObject("ForceUpdate");
        // Both prompts start hidden, so one found active later was shown by the check.
        forceUpdate->SetActive(false);
        updateAvailable = scene.CreateGameObject("UpdateAvailable");
        updateAvailable->SetActive(false);
        checker = root->AddComponent<VersionChecker>();
        checker->configManager = manager;
        checker->forceUpdatePromptUI = forceUpdate;
        checker->updateAvailableUI = updateAvailable;
        checker->app = &app;
        // Replaces the version read at creation, which keeps the cases independent of the version
        // of the build under test.
        checker->currentAppVersion = "0.1.0";
        checker->OnGameLoadingStart.Add([this] { ++loadingStarts; });
        // Runs with all references set, before a test raises OnConfigReady.
        scene.Step(1.f / 60.f);
    }

    // The service, the app and the counter are declared before the scene. Members are destroyed in
    // reverse order, so the components that point at them go first.
    testing::ScriptedConfigService service;
    platform::RecordingApp app;
    int loadingStarts = 0;
    platform::Scene scene;
    ConfigManager* manager = nullptr;
    VersionChecker* checker = nullptr;
    platform::GameObject* forceUpdate = nullptr;
    platform::GameObject* updateAvailable = nullptr;
};

TEST(VersionCheckerTest, ReadinessRunsTheCheckAndItsOutcomeGatesLoading) {
    struct Case {
        const char* minimum;
        const char* recommended;
        Outcome outcome;
    };
    const Case cases[] = {
        {"0.2.0", "0.2.0", Outcome::ForceUpdate},
        {"0.1.0", "0.1.5", Outcome::UpdateAvailable},  // equal to the minimum is allowed
        {"0.0.2", "0.1.0", Outcome::UpToDate},
        {"", "", Outcome::UpToDate},  // keys without values
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.minimum) + " / " + c.recommended);
        VersionGate gate(c.minimum, c.recommended);
        // Stepping the frame has not run the check; readiness does.
        EXPECT_EQ(gate.checker->outcome(), Outcome::NotChecked);
        gate.manager->OnConfigReady.Raise();
        EXPECT_EQ(gate.checker->outcome(), c.outcome);
        // In the first case 0.1.0 is below both limits of 0.2.0. The minimum wins: the force
        // prompt shows, the optional one stays hidden and loading does not start.
        const bool blocked = c.outcome == Outcome::ForceUpdate;
        EXPECT_EQ(gate.forceUpdate->activeSelf(), blocked);
        EXPECT_EQ(gate.updateAvailable->activeSelf(), c.outcome == Outcome::UpdateAvailable);
        EXPECT_EQ(gate.checker->correctVersion, !blocked);
        EXPECT_EQ(gate.loadingStarts, blocked ? 0 : 1);
    }
}

TEST(VersionCheckerTest, TheCheckLogsTheThreeVersions) {
    VersionGate gate("0.0.2", "0.1.2");
    // Created after the gate, so lines logged during its setup do not count towards the three.
    LogCapture log;
    gate.checker->CheckVersion();
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Current App Version: 0.1.0");
    EXPECT_EQ(log.Lines()[1].text, "Minimum Allowed Version: 0.0.2");
    EXPECT_EQ(log.Lines()[2].text, "Recommended Version: 0.1.2");
}

TEST(VersionCheckerTest, EveryReadinessChecksAgain) {
    VersionGate gate("0.0.2", "0.1.0");
    gate.manager->OnConfigReady.Raise();
    gate.manager->OnConfigReady.Raise();
    EXPECT_EQ(gate.loadingStarts, 2);
}

TEST(VersionCheckerTest, TheUpdateButtonOpensTheStorePage) {
    // No readiness is raised here: the button works without a finished check.
    VersionGate gate("0.2.0", "0.2.0");
    gate.checker->OnUpdateButtonPressed();
    ASSERT_EQ(gate.app.OpenedUrls().size(), 1u);
    EXPECT_EQ(gate.app.OpenedUrls()[0], "market://details?id=com.ringward.game");
}

TEST(VersionCheckerTest, TheBuildVersionIsReadWhenTheCheckerIsCreated) {
    platform::Scene scene;
    auto* checker = scene.CreateGameObject("Boot")->AddComponent<VersionChecker>();
    EXPECT_EQ(checker->currentAppVersion, platform::App::Version());
}

}  // namespace
}  // namespace rw
