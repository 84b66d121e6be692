/*
 * Checks the stage menu by building it over the shared battle world, setting the player's
 * progress, and then raising button events or refreshing the view directly. The menu's links are
 * filled in BeforeStart, so a test that wants a tower to revive calls BuildTower before Begin.
 * Helpers turn the switcher's buttons and locks into bool vectors that are compared with a simple
 * prefix. Later tests follow a chosen stage into player data, events, the enemy field and the UI
 * state, and the last one measures the phone layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "combat/ChapterStageSwitcher.h"
#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "combat/StageMenuView.h"
#include "core/GameEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/PhoneLayoutCheck.h"

namespace rw::testing {
namespace {

using GameState = UIStateManager::GameState;

class WorldStageMenuTest : public WorldTest {
protected:
    void BeforeStart() override {
        deathScreen = scene.CreateGameObject("DeathScreen");
        opener = platform::UIFactory::CreateButton(canvas, "StageButton", "Stages");
        StageMenuLinks stages;
        stages.playerData = &player;
        stages.spawner = spawner;
        stages.levelManager = levelManager;
        // Copied as it stands now: null unless the test has already called BuildTower, so a later
        // call would leave the menu with no tower to revive.
        stages.revive = tower;
        stages.menuParent2 = deathScreen;
        stages.opener = opener;
        switcher = BuildStageMenu(scene, canvas, localization, stages);
    }

    // currentChapter holds the world on view, not a chapter. Setting it directly skips the world
    // buttons, so UpdateUI has to follow before the buttons, locks and texts are read.
    void ShowWorld(int32_t world) {
        switcher->currentChapter = world;
        switcher->UpdateUI();
    }

    // Which stage buttons are offered, in chapter order.
    std::vector<bool> Offered() const {
        std::vector<bool> offered;
        for (const platform::Button* button : switcher->stageButtons) offered.push_back(Shown(button));
        return offered;
    }
    std::vector<bool> Locked() const {
        std::vector<bool> locked;
        for (const platform::GameObject* lock : switcher->stageLocks) locked.push_back(Shown(lock));
        return locked;
    }
    // n must not exceed size, since v[i] is written unchecked. The default of 10 matches the
    // chapters of a world: FirstN(4) is four true entries followed by six false ones.
    static std::vector<bool> FirstN(size_t n, size_t size = 10) {
        std::vector<bool> v(size, false);
        for (size_t i = 0; i < n; ++i) v[i] = true;
        return v;
    }
    static std::vector<bool> Not(std::vector<bool> v) {
        v.flip();
        return v;
    }
    // Both halves matter: child 1 is the look of the stage being played and child 0 the ordinary
    // one, so a button showing both at once fails.
    static bool ShowsCurrentLook(const platform::Button* button) {
        return Shown(button->transform().GetChild(1)->gameObject()) &&
               !Shown(button->transform().GetChild(0)->gameObject());
    }

    void BuildTower() {
        platform::GameObject* object = scene.CreateGameObject("Tower");
        towerHealth = object->AddComponent<HealthManager>();
        tower = object->AddComponent<PlayerTurret>();
        tower->healthManager = towerHealth;
    }

    platform::GameObject* deathScreen = nullptr;
    platform::Button* opener = nullptr;
    ChapterStageSwitcher* switcher = nullptr;
    PlayerTurret* tower = nullptr;
    HealthManager* towerHealth = nullptr;
};

TEST_F(WorldStageMenuTest, OnlyChaptersAlreadyReachedAreOfferedAndTheOthersShowALock) {
    // The arguments are world and chapter played, then world and chapter reached. Here world 2 is
    // open up to chapter 4, so world 1 offers ten chapters, world 2 four and world 3 none.
    SetProgress(2, 3, 2, 4);
    Begin();
    ASSERT_EQ(switcher->stageButtons.size(), 10u);

    ShowWorld(1);
    EXPECT_EQ(Offered(), FirstN(10)) << "every chapter of a finished world";
    ShowWorld(2);
    EXPECT_EQ(Offered(), FirstN(4));
    EXPECT_EQ(Locked(), Not(FirstN(4)));
    EXPECT_EQ(switcher->chapterText->text, "2");
    EXPECT_EQ(switcher->stageTexts[3]->text, "4");
    ShowWorld(3);
    EXPECT_EQ(Offered(), FirstN(0));
}

TEST_F(WorldStageMenuTest, TheStageBeingPlayedIsMarkedAndCannotBeChosen) {
    SetProgress(2, 3, 2, 4);
    Begin();
    ShowWorld(2);
    EXPECT_TRUE(ShowsCurrentLook(switcher->stageButtons[2]));
    EXPECT_FALSE(switcher->stageButtons[2]->interactable);
    EXPECT_FALSE(ShowsCurrentLook(switcher->stageButtons[1]));
    EXPECT_TRUE(switcher->stageButtons[1]->interactable);
    ShowWorld(1);
    EXPECT_FALSE(ShowsCurrentLook(switcher->stageButtons[2])) << "chapter 3 of another world";
}

TEST_F(WorldStageMenuTest, TheWorldButtonsStepThroughWorldsNeverBelowTheFirst) {
    SetProgress(1, 1, 1, 1);
    Begin();
    EXPECT_FALSE(switcher->prevChapterButton->interactable) << "there is no world before the first";
    // The event is raised directly instead of by a tap, so the lower bound is tested although the
    // button is disabled.
    switcher->prevChapterButton->onClick.Raise();
    EXPECT_EQ(switcher->currentChapter, 1);
    for (int i = 0; i < 3; ++i) switcher->nextChapterButton->onClick.Raise();
    EXPECT_EQ(switcher->currentChapter, 4) << "worlds ahead can be looked at";
    EXPECT_EQ(switcher->chapterText->text, "4");
    EXPECT_EQ(Offered(), FirstN(0));
    EXPECT_TRUE(switcher->prevChapterButton->interactable);
    for (int i = 0; i < 3; ++i) switcher->prevChapterButton->onClick.Raise();
    EXPECT_FALSE(switcher->prevChapterButton->interactable);
}

TEST_F(WorldStageMenuTest, ReplayingAnEarlierChapterRestartsTheBattleThereWithTheFightBossButton) {
    SetProgress(5, 2, 5, 2);
    Begin();
    WaitForAWave();
    ASSERT_GT(LiveEnemies(), 0u);
    // A copy of the list, taken before the restart, since the live list may change with it. The
    // pointers are read again after the click, which relies on cleared enemies being deactivated
    // rather than freed.
    const std::vector<platform::GameObject*> before = EnemiesManager::Instance->GetEnemies();
    player.CurrentWave = 2;
    int statsUpdates = 0;
    const auto handle = GameEvents::StatsUpdate.Add([&] { ++statsUpdates; });
    opener->onClick.Raise();
    ASSERT_TRUE(Shown(switcher->MenuParent));

    ShowWorld(2);
    switcher->stageButtons[3]->onClick.Raise();
    // Removed before the waves run on, so the count covers the stage choice alone and the callback
    // does not outlive the local it captures.
    GameEvents::StatsUpdate.Remove(handle);

    EXPECT_EQ(player.CurrentWorld, 2);
    EXPECT_EQ(player.CurrentChapter, 4);
    EXPECT_EQ(player.CurrentWave, 1);
    // World 2 chapter 4 lies below the reached world 5 chapter 2, so the boss waits for its
    // button: the flag is set and the state is GameplayBossButton. The reached stage itself must
    // not move back.
    EXPECT_TRUE(player.hasFailedBossFight);
    EXPECT_EQ(player.ReachedWorld, 5);
    EXPECT_EQ(player.ReachedChapter, 2);
    EXPECT_EQ(statsUpdates, 1);
    EXPECT_FALSE(Shown(switcher->MenuParent));
    EXPECT_FALSE(Shown(deathScreen));
    for (const platform::GameObject* enemy : before) EXPECT_FALSE(enemy->activeSelf()) << "the field was cleared";
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::GameplayBossButton);
    WaitForAWave();
    EXPECT_GT(LiveEnemies(), 0u) << "normal waves of the chosen chapter";
    EXPECT_EQ(levelManager->currentLevelIndex, 1) << "the environment of world 2";
}

TEST_F(WorldStageMenuTest, ChoosingTheHighestStageReachedLetsItsBossStartByItself) {
    SetProgress(1, 3, 2, 4);
    // Set beforehand so that the choice has something to clear. World 2 chapter 4 equals the
    // highest stage reached, which gives plain Gameplay instead of the boss button.
    player.hasFailedBossFight = true;
    Begin();
    ShowWorld(2);
    switcher->stageButtons[3]->onClick.Raise();
    EXPECT_FALSE(player.hasFailedBossFight);
    EXPECT_EQ(UIStateManager::Instance->CurrentGameState, GameState::Gameplay);
}

TEST_F(WorldStageMenuTest, TheMenuOpensOnTheWorldBeingPlayedScrolledToItsChapter) {
    struct Case {
        int32_t chapter;
        float scrolled;  // of the whole scroll range
    };
    SetProgress(3, 1, 4, 2);
    Begin();
    // The scrolled share is (chapter - 1) / 9 over ten chapters: 0 for chapter 1, 1 for chapter
    // 10, and 3 / 9 for chapter 4.
    for (const Case& c : std::vector<Case>{{1, 0}, {10, 1}, {4, 1.0f / 3}}) {
        SCOPED_TRACE(c.chapter);
        player.CurrentChapter = c.chapter;
        switcher->currentChapter = 1;
        switcher->ShowCurrentChapterList();
        EXPECT_EQ(switcher->currentChapter, 3);
        platform::RectTransform* content = switcher->stageScrollRect->content;
        const float range = content->GetSize().y - switcher->stageScrollRect->ViewportTransform()->GetSize().y;
        ASSERT_GT(range, 0);
        EXPECT_NEAR(content->anchoredPosition.y, -c.scrolled * range, 0.5f);
        scene.Tick(0.3f);
        EXPECT_NEAR(switcher->stageScrollRect->verticalNormalizedPosition(), c.scrolled, 0.01f);
    }
}

TEST_F(WorldStageMenuTest, ClosingTheMenuOverADestroyedTowerRevivesIt) {
    BuildTower();
    SetProgress(1, 2, 1, 2);
    Begin();
    switcher->ShowCurrentChapterList();
    towerHealth->isDead = true;
    platform::GameObject* close = switcher->MenuParent->Find("SafeArea/StageMenuCloseButton");
    ASSERT_NE(close, nullptr);
    close->GetComponent<platform::Button>()->onClick.Raise();
    // The revive takes effect at the click, while the menu's disappearance is checked after 0.3 s
    // of frames.
    EXPECT_FALSE(towerHealth->isDead);
    scene.Tick(0.3f);
    EXPECT_FALSE(Shown(switcher->MenuParent));
}

TEST_F(WorldStageMenuTest, ANewChapterReachedIsOfferedAfterTheChapterAdvance) {
    SetProgress(1, 2, 1, 2);
    Begin();
    ShowWorld(1);
    EXPECT_EQ(Offered(), FirstN(2));
    // No UpdateUI call follows, so the menu has to refresh itself when the chapter advances from 2
    // to 3.
    spawner->NextChapter();
    EXPECT_EQ(Offered(), FirstN(3));
    EXPECT_TRUE(ShowsCurrentLook(switcher->stageButtons[2]));
}

TEST_F(WorldStageMenuTest, TheMenuAndTheRewardPopupsFitAPhoneAndSpeakEnglish) {
    SetProgress(2, 3, 2, 4);
    Begin();
    auto& ui = *canvas->GetComponent<platform::Canvas>();

    switcher->ShowCurrentChapterList();
    scene.Tick(0.3f);
    // The world buttons, the Play buttons of the reached chapters in view (scrolled a little down to
    // chapter 3, so the first row is partly hidden) and Close.
    EXPECT_EQ(ExpectPhoneLayout(scene, ui, *switcher->MenuParent), 2u + 3u + 1u);
    EXPECT_EQ(switcher->MenuParent->Find("SafeArea/Title")->GetComponent<platform::Text>()->text, "Stages");
    EXPECT_EQ(switcher->stageLocks[6]->Find("Label")->GetComponent<platform::Text>()->text, "Locked");
    // Closed and given time to go, because the next check measures the whole canvas and the menu's
    // buttons would add to the count.
    switcher->CloseMenu();
    scene.Tick(0.3f);

    EXPECT_EQ(ExpectPhoneLayout(scene, ui, *canvas), 2u) << "the HUD's world reward button, and the stage opener";
    levelManager->ShowPreviewRewards();
    scene.Tick(0.3f);
    EXPECT_EQ(ExpectPhoneLayout(scene, ui, *levelManager->PreviewRewardPopup), 1u);
    EXPECT_EQ(levelManager->PreviewRewardPopup->Find("Card/Title")->GetComponent<platform::Text>()->text,
              "World reward");

    SetProgress(3, 1, 3, 1);
    ASSERT_TRUE(levelManager->SetRewards(LevelManager::RewardState::Claim));
    scene.Tick(0.3f);
    EXPECT_EQ(ExpectPhoneLayout(scene, ui, *levelManager->ClaimRewardPopup), 1u);
    EXPECT_EQ(levelManager->ClaimRewardButton->gameObject()->Find("Label")->GetComponent<platform::Text>()->text,
              "Claim");
}

}  // namespace
}  // namespace rw::testing
