/*
 * Switches a state manager between game states and checks which screens are active, which events
 * go out and what is logged. The fixture fills the screen lists while the manager's object is
 * inactive and then activates it, so a test begins with the gameplay layout applied. Screens that
 * belong to several lists show that a state keeps all of its own screens visible, even those that
 * the other lists hold too.
 */
#include "core/UIStateManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"

using namespace rw;
using GameState = UIStateManager::GameState;

namespace {

class UIStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = scene.CreateGameObject("UIState");
        object->SetActive(false);
        manager = object->AddComponent<UIStateManager>();
        waveText = Screen("WaveText");
        bossButton = Screen("FightBossButton");
        bossBar = Screen("BossHealthBar");
        dungeonTimer = Screen("DungeonTimer");
        rankBanner = Screen("RankBanner");
        countdown = Screen("Countdown");
        manager->GameplayUI = {waveText};
        manager->GameplayBossButtonUI = {waveText, bossButton};
        manager->BossfightUI = {bossBar, countdown};
        manager->DungeonUI = {dungeonTimer, countdown};
        manager->RankChallengeUI = {rankBanner, countdown};
        // Listening starts before the activation below, so an event sent by the first layout would
        // be caught.
        manager->GameStateChanged.Add([this](GameState s) { changes.push_back(s); });
        object->SetActive(true);
    }

    platform::GameObject* Screen(const char* name) { return scene.CreateGameObject(name); }

    // The flags come in a fixed order that the expected vectors rely on: wave text, boss button,
    // boss bar, dungeon timer, rank banner, countdown.
    std::vector<bool> Shown() const {
        return {waveText->activeSelf(),     bossButton->activeSelf(), bossBar->activeSelf(),
                dungeonTimer->activeSelf(), rankBanner->activeSelf(), countdown->activeSelf()};
    }

    // Declared ahead of the scene, so it captures from before the scene exists until after it is
    // destroyed.
    platform::LogCapture log;
    platform::Scene scene;
    UIStateManager* manager = nullptr;
    platform::GameObject *waveText, *bossButton, *bossBar, *dungeonTimer, *rankBanner, *countdown;
    std::vector<GameState> changes;
};

TEST_F(UIStateManagerTest, StartsInGameplayShowingOnlyItsScreensWithoutAnEvent) {
    EXPECT_EQ(manager->CurrentGameState, GameState::Gameplay);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(log.Contains("Event recieved UI"));
}

TEST_F(UIStateManagerTest, EachStateShowsItsOwnList) {
    struct Case {
        GameState state;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases{
        {GameState::GameplayBossButton, {true, true, false, false, false, false}},
        {GameState::Bossfight, {false, false, true, false, false, true}},
        {GameState::Dungeon, {false, false, false, true, false, true}},
        {GameState::RankChallenge, {false, false, false, false, true, true}},
        {GameState::Gameplay, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        manager->SetState(c.state);
        EXPECT_EQ(manager->CurrentGameState, c.state);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.state);
    }
    // One event per row works only if each row differs from the state before it. Gameplay
    // therefore comes last, as it is the state the manager starts in.
    EXPECT_EQ(changes.size(), cases.size());
}

TEST_F(UIStateManagerTest, EnteringTheCurrentStateAgainChangesNothing) {
    manager->SetState(GameState::Bossfight);
    // Hidden by hand as a marker: a second layout of the same state would switch the bar back on.
    bossBar->SetActive(false);
    manager->SetState(GameState::Bossfight);
    EXPECT_EQ(changes, (std::vector<GameState>{GameState::Bossfight}));
    EXPECT_FALSE(bossBar->activeSelf());
    size_t received = 0;
    for (const auto& line : log.Lines()) received += line.text == "Event recieved UI" ? 1 : 0;
    // Both calls are logged, the ignored one included, while only one change event went out.
    EXPECT_EQ(received, 2u);
}

TEST_F(UIStateManagerTest, AnUnknownStateOnlyWarnsAndReports) {
    const auto unknown = static_cast<GameState>(7);
    manager->SetState(unknown);
    EXPECT_TRUE(log.Contains("Unhandled game state: 7"));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false, false}));
    // The event still goes out with the unknown value, although the gameplay screens stay as they
    // were.
    EXPECT_EQ(changes, (std::vector<GameState>{unknown}));
}

TEST(UIStateManagerLayout, ListsWiredAfterCreationAreLaidOutAtStart) {
    platform::Scene scene;
    // This object is active from the start, so the lists are still empty when the component is
    // added. The layout has to happen in the first frame to take them in.
    auto* manager = scene.CreateGameObject("UIState")->AddComponent<UIStateManager>();
    auto* normal = scene.CreateGameObject("Normal");
    auto* boss = scene.CreateGameObject("Boss");
    manager->GameplayUI = {normal};
    manager->BossfightUI = {boss};
    scene.RunFrames(1);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(boss->activeSelf());
}

}  // namespace
