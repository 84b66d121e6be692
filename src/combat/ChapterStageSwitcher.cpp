/*
 * Lets the player browse worlds and start any stage already reached. Here currentChapter is the
 * world on display, matched against CurrentWorld and ReachedWorld, while the stage buttons stand
 * for the player's chapter within it. Browsing changes only that number and redraws through
 * UpdateUI; nothing is written to the player data until SwitchStage, which also restarts the
 * spawner. Player data and spawner must be set, as they are used unchecked.
 */
#include "combat/ChapterStageSwitcher.h"

#include <algorithm>
#include <string>

#include "combat/LevelManager.h"
#include "combat/PlayerTurret.h"
#include "combat/Spawner.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {
namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Child 0 is the normal look and child 1 the look of the stage being played; a button with fewer
// children just skips the missing one.
void ShowLook(platform::Button& button, bool current) {
    const platform::Transform& looks = button.transform();
    if (looks.childCount() > 0) looks.GetChild(0)->gameObject()->SetActive(!current);
    if (looks.childCount() > 1) looks.GetChild(1)->gameObject()->SetActive(current);
}

}  // namespace

void ChapterStageSwitcher::Start() {
    if (nextChapterButton) nextChapterButton->onClick.Add(this, [this] { ChangeChapter(1); });
    if (prevChapterButton) prevChapterButton->onClick.Add(this, [this] { ChangeChapter(-1); });
    for (size_t i = 0; i < stageButtons.size(); ++i) {
        // Stages count from 1, the buttons from 0. The lambda copies the number, so each button
        // keeps its own stage.
        const auto stage = static_cast<int32_t>(i) + 1;
        stageButtons[i]->onClick.Add(this, [this, stage] { SwitchStage(stage); });
    }
    // Redraws when progress is made, but leaves the player on the world being browsed.
    GameEvents::NextChapter.Add(this, [this] { UpdateUI(); });
    UpdateUI();
}

// There is no last world: the menu may look ahead at worlds not reached yet.
void ChapterStageSwitcher::ChangeChapter(int32_t delta) {
    currentChapter = std::max(1, currentChapter + delta);
    UpdateUI();
}

bool ChapterStageSwitcher::IsReachable(int32_t stage) const {
    // With world 3, chapter 2 reached, all of world 2 is open, world 3 up to stage 2, and world 4
    // not at all.
    return currentChapter < playerData->ReachedWorld ||
           (currentChapter == playerData->ReachedWorld && stage <= playerData->ReachedChapter);
}

void ChapterStageSwitcher::UpdateUI() {
    if (chapterText) chapterText->text = std::to_string(currentChapter);
    // At the first world the step back leads nowhere, and looks it.
    if (prevChapterButton) prevChapterButton->interactable = currentChapter > 1;
    for (size_t i = 0; i < stageButtons.size(); ++i) {
        const auto stage = static_cast<int32_t>(i) + 1;
        if (i < stageTexts.size() && stageTexts[i]) stageTexts[i]->text = std::to_string(stage);
        const bool reachable = IsReachable(stage);
        // Both parts must match, or the same stage number would be marked in each world browsed.
        const bool current = currentChapter == playerData->CurrentWorld && stage == playerData->CurrentChapter;
        platform::Button& button = *stageButtons[i];
        button.gameObject()->SetActive(reachable);
        // The stage in play stays visible but can't be pressed, so it isn't restarted from here.
        button.interactable = reachable && !current;
        ShowLook(button, current);
        if (i < stageLocks.size()) SetActive(stageLocks[i], !reachable);
    }
}

void ChapterStageSwitcher::SwitchToCurrentChapterUI() {
    currentChapter = playerData->CurrentWorld;
    UpdateUI();
    ScrollToCurrentChapter();
}

// The first chapter at the top of the list, the last at the bottom. Placed in unscaled units: the menu
// may still be growing in from scale 0, where the scroll view's own positioning cannot measure.
void ChapterStageSwitcher::ScrollToCurrentChapter() const {
    if (!stageScrollRect || !stageScrollRect->content || !stageScrollRect->ViewportTransform()) return;
    // An inactive list is left as it is, so the menu has to be shown before this is called.
    if (!stageScrollRect->gameObject()->activeInHierarchy()) return;
    const auto stages = static_cast<int32_t>(stageButtons.size());
    // Also keeps the division by stages - 1 below from dividing by zero.
    if (stages < 2) return;
    // Sizes are read below, so the layout must be up to date first.
    platform::LayoutRebuilder::Rebuild(*stageScrollRect->gameObject());
    // Chapter 3 of 5 gives 2 / 4 = 0.5; a chapter outside the list is clamped to its nearest end.
    const float position =
        static_cast<float>(std::clamp(playerData->CurrentChapter, 1, stages) - 1) / static_cast<float>(stages - 1);
    // The distance the content can move: 900 high in a viewport of 500 leaves 400, so position 0.5
    // sets y to -200. Content that fits gives 0 and stays put.
    const float range =
        std::max(0.0f, stageScrollRect->content->GetSize().y - stageScrollRect->ViewportTransform()->GetSize().y);
    // Leftover scroll speed would carry the list away from the position set next.
    stageScrollRect->StopMovement();
    stageScrollRect->content->anchoredPosition.y = -position * range;
}

void ChapterStageSwitcher::ShowCurrentChapterList() {
    if (MenuParent) PopUpAnimationManager::ShowPanel(*MenuParent, false, 0);
    SwitchToCurrentChapterUI();
}

void ChapterStageSwitcher::SwitchStage(int32_t stage) {
    // Takes the world on display, which may differ from the one being played until now.
    playerData->CurrentWorld = currentChapter;
    playerData->CurrentChapter = stage;
    // Only the highest stage reached starts its boss by itself; a replay offers the fight-boss button.
    playerData->hasFailedBossFight =
        !(currentChapter == playerData->ReachedWorld && stage == playerData->ReachedChapter);
    // The running modes end before the wave goes back to 1, and normal mode starts only once
    // world, chapter and wave are all set.
    spawner->StopModes();
    playerData->CurrentWave = 1;
    spawner->StartNormalMode();
    if (levelManager) levelManager->NextWorldNoRewards(true);
    GameEvents::UpdateStats();
    SetActive(MenuParent, false);
    SetActive(MenuParent2, false);
}

void ChapterStageSwitcher::CloseMenu() {
    // Leaving the menu without choosing a stage while the tower is dead revives it, so the battle
    // isn't left with a dead tower. This happens even if the menu is already hidden.
    if (revive && PlayerTurret::TowerIsDead()) revive->Revive();
    if (MenuParent && MenuParent->activeSelf()) PopUpAnimationManager::HidePanel(*MenuParent, false, false);
}

}  // namespace rw
