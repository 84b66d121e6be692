/*
 * Runs the boot scene frame by frame and checks what must happen before the battle is entered:
 * accepted terms, a network connection and a version that the configuration allows. Tests prepare
 * preferences, configuration or the network flag, call Boot, then move simulated time with Run and
 * compare the popups, the load operation and the stored values at chosen moments. Taps are
 * hit-tested, so a covered button does not react. Loading stops at a held end until the start
 * button is pressed, which lets the tests look at the finished bar before the scene changes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/BootFixture.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "save/SaveAndLoad.h"
#include "services/InternetConnectionManager.h"

namespace rw {
namespace {
using platform::Theme;
using testing::BootFixture;

constexpr const char* kStoreLink = "market://details?id=com.ringward.game";

using BootSceneTest = BootFixture;

TEST_F(BootSceneTest, FirstLaunchShowsTheTermsAndLoadsOnlyOnceTheyAreAccepted) {
    Boot();
    // Five seconds are well past the 0.75 s + 0.3 s = 1.05 s that a permitted start takes, so the
    // unaccepted terms alone hold the load back.
    Run(5);
    EXPECT_TRUE(Shown("Terms Popup"));
    EXPECT_TRUE(start->correctVersion);
    EXPECT_FALSE(LoadingStarted());
    EXPECT_FALSE(Shown("Progress Bar"));
    EXPECT_EQ(prefs.GetInt("LoadGame"), 1);

    Press(ButtonIn("Terms Popup/Panel/Read Terms"));
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{std::string(BootScene::kTermsUrl)});
    EXPECT_TRUE(Shown("Terms Popup"));

    Press(ButtonIn("Terms Popup/Panel/Accept"));
    EXPECT_EQ(prefs.GetInt("HasAccepted"), 1);
    EXPECT_GT(prefs.SaveCount(), 0);
    EXPECT_FALSE(Shown("Terms Popup"));

    // The gate waits 0.75 s, then the loading routine its own 0.3 s before the bar shows.
    Run(1.0f);
    EXPECT_FALSE(LoadingStarted());
    EXPECT_FALSE(Shown("Loading Text"));
    Run(0.12f);
    EXPECT_TRUE(LoadingStarted());
    EXPECT_TRUE(Shown("Loading Text"));
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_TRUE(Shown("Progress Bar"));
}

TEST_F(BootSceneTest, AcceptedTermsAreNotAskedAgain) {
    AcceptTermsBeforeLaunch();
    Boot();
    Run(0.1f);
    EXPECT_FALSE(Shown("Terms Popup"));
    RunUntilLoaded();
    EXPECT_EQ(app.OpenedUrls().size(), 0u);
}

TEST_F(BootSceneTest, AConnectionRestoredWhileWaitingOpensTheGateAtTheNextCheck) {
    Boot();
    Run(2);
    // The network is lost at 2 s, the terms are accepted at 11 s and the network is back at 27 s.
    // After the 30 s check removes the notice, the gate's 0.75 s and the routine's 0.3 s put the
    // load at about 31.05 s, between the looks at 30.5 s and 31.7 s.
    online = false;
    Run(9);  // the check at 10 s finds the loss
    EXPECT_TRUE(Shown("No Internet"));
    Press(ButtonIn("Terms Popup/Panel/Accept"));
    Run(16);  // 27 s: back online, 25 s after the loss
    online = true;
    Run(2.5f);
    EXPECT_TRUE(Shown("No Internet")) << "the notice waits for the 30 s check";
    EXPECT_FALSE(LoadingStarted());
    Run(1);
    EXPECT_FALSE(Shown("No Internet"));
    EXPECT_FALSE(LoadingStarted());
    Run(1.2f);
    EXPECT_TRUE(LoadingStarted());
}

TEST_F(BootSceneTest, OfflineAtStartTheGameIsNotEntered) {
    AcceptTermsBeforeLaunch();
    online = false;
    Boot();
    Run(25);
    EXPECT_TRUE(Shown("No Internet"));
    EXPECT_FALSE(start->correctVersion) << "the configuration only starts once the device is online";
    EXPECT_FALSE(LoadingStarted());
}

TEST_F(BootSceneTest, AForcedUpdateKeepsTheGateClosedAndOffersOnlyTheStore) {
    // Version 0.1.0 is below the required 9.0.0, so this is the forced prompt; with the minimum at
    // 0.0.2 and only the recommendation at 9.0.0, the optional prompt appears instead.
    WriteConfig("9.0.0", "9.0.0");
    AcceptTermsBeforeLaunch();
    Boot();
    Run(30);
    EXPECT_TRUE(Shown("Force Update"));
    EXPECT_FALSE(Shown("Update Available"));
    EXPECT_FALSE(start->correctVersion);
    EXPECT_FALSE(LoadingStarted());

    // The tap lands where the button is, but the prompt lies on top and takes it, so LoadGame
    // keeps its 1.
    Press(start->m_ButtonNew);  // under the prompt's shade
    EXPECT_EQ(prefs.GetInt("LoadGame"), 1);
    Press(ButtonIn("Force Update/Panel/Force Update Button"));
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{kStoreLink});
    EXPECT_TRUE(Shown("Force Update"));
}

TEST_F(BootSceneTest, AnAvailableUpdateCanBeTakenOrPutOff) {
    WriteConfig("0.0.2", "9.0.0");
    AcceptTermsBeforeLaunch();
    Boot();
    Run(1);
    ASSERT_TRUE(Shown("Update Available"));
    EXPECT_TRUE(start->correctVersion);
    Press(ButtonIn("Update Available/Panel/Update Button"));
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{kStoreLink});
    Press(ButtonIn("Update Available/Panel/Later"));
    EXPECT_FALSE(Shown("Update Available"));
    RunUntilLoaded();
    Press(start->m_ButtonStartGame);
    Run(0.1f);
    EXPECT_EQ(scenes.ActiveName(), BootScene::kBattleSceneName);
}

TEST_F(BootSceneTest, TheStartButtonAppearsAtTheHeldEndAndEntersTheBattle) {
    AcceptTermsBeforeLaunch();
    Boot();
    Run(1.3f);
    ASSERT_TRUE(LoadingStarted());
    EXPECT_FALSE(StartButtonShown());
    EXPECT_LT(start->progressImage->fillAmount, 1);

    RunUntilLoaded();
    // The held operation stops at 0.9 while the bar is filled to 1, so the bar's fill cannot be
    // read as the load's progress.
    EXPECT_FLOAT_EQ(start->asyncOperation->progress, 0.9f);
    EXPECT_FLOAT_EQ(start->progressImage->fillAmount, 1);
    EXPECT_FALSE(Shown("Loading Text"));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("Progress Bar"));

    Run(20);
    EXPECT_EQ(scenes.ActiveName(), BootScene::kName) << "the load is held until the button";
    EXPECT_EQ(battleBuilds, 0);

    // The stub is built after the press, not during the load. Afterwards the test reads just the
    // scene manager and its counter, since start belonged to the boot scene.
    Press(start->m_ButtonStartGame);
    Run(0.1f);
    EXPECT_EQ(scenes.ActiveName(), BootScene::kBattleSceneName);
    EXPECT_EQ(battleBuilds, 1);
}

TEST_F(BootSceneTest, TheBarCreepsAheadOfTheLoadUntilThreeQuarters) {
    AcceptTermsBeforeLaunch();
    Boot();
    while (!LoadingStarted()) Run(0.05f);
    int creeps = 0;
    int ticks = 0;
    while (!StartButtonShown()) {
        // The three values are taken before the step because the routine works with the progress
        // it finds in that frame; reading it afterwards could compare the bar with a newer value.
        const float loadBefore = start->asyncOperation->progress;  // what the routine reads this frame
        const float creepBefore = start->progress;
        const float fillBefore = start->progressImage->fillAmount;
        scenes.Step(platform::Time::fixedStep);
        // Frames in which the routine did not advance the bar change neither value and are not
        // counted.
        if (start->progressImage->fillAmount == fillBefore && start->progress == creepBefore) continue;
        ++ticks;
        const bool crept = start->progress > creepBefore;
        creeps += crept ? 1 : 0;
        // Below 0.75 each counted tick adds 0.004 to the creep, and the bar shows load plus creep:
        // at load 0.5 with 0.1 gathered, the bar goes to 0.604. From 0.75 on the creep stands
        // still.
        EXPECT_EQ(crept, loadBefore < 0.75f) << "at load progress " << loadBefore;
        if (crept) {
            EXPECT_FLOAT_EQ(start->progress - creepBefore, 0.004f);
        }
        if (!StartButtonShown()) {
            EXPECT_FLOAT_EQ(start->progressImage->fillAmount, loadBefore + start->progress);
        }
    }
    EXPECT_GT(creeps, 0);
    EXPECT_GT(ticks, creeps) << "the load passed three quarters before its held end";
}

TEST_F(BootSceneTest, TheLoadStartsAtMostOnce) {
    AcceptTermsBeforeLaunch();
    Boot();
    RunUntilLoaded();
    platform::AsyncOperation* load = start->asyncOperation;

    // Every return of the network raises readiness and the version check's announcement again.
    online = false;
    // Ten seconds each way leave time for a connection check to see the loss and then the return;
    // the direct LoadGame call afterwards tries once more.
    Run(10);
    online = true;
    Run(10);
    ASSERT_FALSE(Shown("No Internet"));
    start->LoadGame();
    Run(1);
    EXPECT_EQ(start->asyncOperation, load);
    EXPECT_TRUE(StartButtonShown());

    Press(start->m_ButtonStartGame);
    Run(1);
    EXPECT_EQ(battleBuilds, 1);
}

TEST_F(BootSceneTest, NewGameDeletesTheSaveAndAsksForAFreshStart) {
    {
        // The inner block ends this object's life before the scene boots, so the later checks
        // depend on what is on disk.
        platform::JsonSaveFile save(SaveAndLoad::SaveFilePath());
        save.Update([](platform::SaveKeySet& keys) { keys.SetInt("CurrentWorld", 4); });
        save.Update([](platform::SaveKeySet& keys) { keys.SetInt("CurrentWorld", 5); });  // leaves a backup
    }
    ASSERT_TRUE(std::filesystem::exists(SaveAndLoad::SaveFilePath()));
    AcceptTermsBeforeLaunch();
    Boot();
    Run(0.5f);
    EXPECT_EQ(prefs.GetInt("LoadGame"), 1);

    // One tap only asks; keeping the save leaves everything as it was.
    Press(start->m_ButtonNew);
    Run(0.3f);
    EXPECT_TRUE(start->newGameConfirmation->activeInHierarchy());
    EXPECT_TRUE(std::filesystem::exists(SaveAndLoad::SaveFilePath()));
    Press(start->newGameCancelButton);
    Run(0.3f);
    EXPECT_FALSE(start->newGameConfirmation->activeInHierarchy());
    EXPECT_TRUE(std::filesystem::exists(SaveAndLoad::SaveFilePath()));
    EXPECT_EQ(prefs.GetInt("LoadGame"), 1);

    Press(start->m_ButtonNew);
    Run(0.3f);
    Press(start->newGameConfirmButton);
    Run(0.3f);
    EXPECT_FALSE(start->newGameConfirmation->activeInHierarchy());
    EXPECT_FALSE(start->m_ButtonNew->gameObject()->activeSelf()) << "nothing is left to lose";
    // The default of 1 makes a missing key fail, so 0 must really have been stored.
    EXPECT_EQ(prefs.GetInt("LoadGame", 1), 0);
    platform::JsonSaveFile reopened(SaveAndLoad::SaveFilePath());
    EXPECT_FALSE(reopened.Exists()) << "neither the file nor its backup may bring the old game back";
    EXPECT_FALSE(reopened.HasKey("CurrentWorld"));

    RunUntilLoaded();
    Press(start->m_ButtonStartGame);
    Run(0.1f);
    EXPECT_EQ(scenes.ActiveName(), BootScene::kBattleSceneName);
    EXPECT_EQ(prefs.GetInt("LoadGame", 1), 0) << "the battle scene reads the switch the button left";
}

TEST_F(BootSceneTest, AMissingBattleSceneIsLoggedAndTheScreenStays) {
    AcceptTermsBeforeLaunch();
    Boot();
    // Changed after Boot, when start exists, and before the load begins at about 1.05 s, so the
    // routine picks up the unknown name.
    start->sceneName = "Nowhere";
    platform::LogCapture log;
    Run(3);
    EXPECT_TRUE(log.ContainsSubstring("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_FALSE(StartButtonShown());
    EXPECT_EQ(scenes.ActiveName(), BootScene::kName);
}

TEST_F(BootSceneTest, AnUnreachableConfigHostShowsTheNotice) {
    AcceptTermsBeforeLaunch();
    SetConfigUrl("http://127.0.0.1:1/config.json");
    Boot();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The request takes real time while Run moves simulated time only, so the loop sleeps between
    // steps to let it finish and gives up after 20 real seconds.
    while (!Shown("No Internet") && std::chrono::steady_clock::now() < giveUp) {
        Run(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(Shown("No Internet"));
    EXPECT_FALSE(Find<InternetConnectionManager>()->isConnected);
    EXPECT_FALSE(LoadingStarted());
}

std::string NoticeText(const platform::GameObject* notice) {
    return notice->Find("Body")->GetComponent<platform::Text>()->text;
}

TEST_F(BootSceneTest, ABadDocumentShowsTheReasonIsRetriedAndNeverLocksThePlayerOut) {
    const auto document = dataDir / "remote-config.json";
    struct Case {
        const char* name;
        std::string text;  // of the document; empty: none
        std::string url;   // empty: the document's
        std::string reason;
    };
    // An empty text leaves the document absent and an empty url points at it, so the "missing"
    // case reads a file that is not there. The oversized text is (4 << 20) + 1 = 4,194,305 spaces,
    // one byte above 4 MiB.
    const Case cases[] = {
        {"invalid", "{\"min_allowed_version\": ", "", "parse error"},
        {"not an object", "[\"min_allowed_version\"]", "", "the configuration document is not a JSON object"},
        {"oversized", std::string((4 << 20) + 1, ' '), "", "larger than the size limit"},
        {"missing", "", "", "No such file or directory"},
        {"unusable address", "", "ftp://127.0.0.1/config.json", "no usable remote config address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes.Unload();
        // The two names differ by one character: remote_config.json with an underscore is the
        // cached activation, remote-config.json the document itself. The cache goes too, or values
        // left by an earlier round could start the game at once and no notice would be seen.
        std::filesystem::remove(dataDir / "remote_config.json");
        std::filesystem::remove(document);
        if (!c.text.empty()) platform::testing::TempDir::WriteText(document, c.text);
        SetConfigUrl(c.url.empty() ? "file://" + document.string() : c.url);
        AcceptTermsBeforeLaunch();
        Boot();
        Run(1);

        EXPECT_FALSE(Shown("No Internet"));
        ASSERT_TRUE(Shown("Config Notice"));
        EXPECT_NE(NoticeText(Object("Config Notice")).find(c.reason), std::string::npos)
            << NoticeText(Object("Config Notice"));
        EXPECT_NE(NoticeText(Object("Config Notice")).find(". Retrying in "), std::string::npos)
            << NoticeText(Object("Config Notice"));
        EXPECT_FALSE(LoadingStarted());

        // With nothing cached, the built-in defaults take over after the retries.
        Run(31);
        EXPECT_FALSE(Shown("Config Notice"));
        EXPECT_TRUE(LoadingStarted());
    }
}

TEST_F(BootSceneTest, ABadDocumentStartsAtOnceFromTheCachedActivation) {
    // The cache allows 0.1.0 and recommends just that, so no update prompt is due, while the
    // document is an array and is refused. With a cache the load begins within 1.5 s instead of
    // after the retries.
    platform::testing::TempDir::WriteText(
        dataDir / "remote_config.json",
        R"({"fetchTime": 1, "values": {"min_allowed_version": "0.0.2", "recommended_version": "0.1.0"}})");
    platform::testing::TempDir::WriteText(dataDir / "remote-config.json", "[1]");
    AcceptTermsBeforeLaunch();
    platform::LogCapture log;
    Boot();
    Run(1.5f);

    EXPECT_TRUE(LoadingStarted());
    EXPECT_FALSE(Shown("Config Notice"));
    EXPECT_TRUE(log.ContainsSubstring("Remote config ready with the values activated last"));
}

TEST_F(BootSceneTest, EveryTextIsFoundAndTheScreenSuitsAPhone) {
    platform::LogCapture log;
    Boot();
    Run(0.5f);
    // A first launch has no language saved: that one warning is the language restore's, no missing text.
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains("No saved language found, using default."));
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 0u);
    // Passing true includes inactive objects, so popups that are not shown at this moment are
    // measured too. y grows downwards: the top edge must stay below the upper safe area and the
    // bottom edge above the lower one.
    for (const platform::Button* button : scenes.Active()->FindObjectsOfType<platform::Button>(true)) {
        SCOPED_TRACE(button->gameObject()->name);
        const platform::Rect r = platform::UIFactory::RectOf(button)->GetWorldRect();
        EXPECT_GE(r.height, Theme::minTouchTarget);
        EXPECT_GE(r.y, Theme::safeAreaTop);
        EXPECT_LE(r.y + r.height, platform::Canvas::defaultReferenceResolution.y - Theme::safeAreaBottom);
    }
    for (const platform::Text* text : scenes.Active()->FindObjectsOfType<platform::Text>(true)) {
        SCOPED_TRACE(text->gameObject()->name);
        EXPECT_GE(text->fontSize, Theme::smallFontSize);
        EXPECT_FALSE(text->text.empty());
    }
}

}  // namespace
}  // namespace rw
