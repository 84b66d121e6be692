/*
 * Runs the chapter pass screen: it picks a pass, fills pooled rows from the reward manager's table
 * and switches off the contents of rows out of view. SwitchToBattlePass builds the pool if needed;
 * DisplayPasses then queues the pass's entries for a full set-up or, while isInitialized holds,
 * just refreshes the rows. Both ways run SetUpRows, and the previous run is stopped first because
 * runs share passPool and currentPassIndex. FinishSetUp then scrolls to the reached world and
 * starts following the scroll.
 */
#include "rewards/BP_RewardUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/BP_PassUI.h"
#include "rewards/BP_RewardData.h"
#include "rewards/BP_RewardManager.h"

namespace rw {

void BP_RewardUIManager::Start() { StartCoroutine(StartUp()); }

// Spread over a few frames and half a second of real time, which a slowed or paused game clock
// does not stretch. The menu button stays hidden meanwhile and comes back at the end if the
// chapter pass is enabled.
platform::Routine BP_RewardUIManager::StartUp() {
    co_await platform::NextFrame();
    if (menuButton) menuButton->SetActive(false);
    co_await platform::NextFrame();
    if (rewardManager && playerData) rewardManager->CheckUnclaimedRewards(playerData->ReachedWorld);
    co_await platform::NextFrame();
    // A pool that lives in the scene is collected from the container's children. One already
    // filled by an early opening is left alone.
    if (passPool.empty() && passContainer) {
        for (platform::Transform* child : passContainer->gameObject()->transform().children()) {
            if (auto* row = child->gameObject()->GetComponent<BP_PassUI>()) passPool.push_back(row);
        }
    }
    co_await platform::WaitForSecondsRealtime(0.5f);
    const bool enabled = rewardManager && rewardManager->chapterPassEnabled;
    if (menuButton) menuButton->SetActive(enabled);
    if (rewardManager) {
        // A later activation may switch the chapter pass on or off.
        rewardManager->onChanged.Add(this, [this] {
            if (menuButton) menuButton->SetActive(rewardManager->chapterPassEnabled);
        });
    }
    GameEvents::NextWorld.Add(this, [this] { IndicationCheck(); });
}

void BP_RewardUIManager::IndicationCheck() {
    // The manager checks a second after every new world itself; the open screen shows the new row at once.
    if (mainMenuParent && mainMenuParent->activeInHierarchy() && isInitialized) RefreshPasses();
}

void BP_RewardUIManager::SwitchToBattlePass(int32_t pass) {
    // New rows hold no data yet, so isInitialized is cleared to force the full set-up; a refresh
    // alone would leave them blank.
    if (passPool.empty() && buildPool) {
        buildPool();
        isInitialized = false;
    }
    if (pass != currentBattlePass || !isInitialized) {
        currentBattlePass = pass;
        isInitialized = false;
    }
    if (mainMenuParent && !mainMenuParent->activeSelf()) mainMenuParent->SetActive(true);
    DisplayPasses();
}

void BP_RewardUIManager::DisplayPasses() {
    if (isInitialized) {
        RefreshPasses();
        return;
    }
    currentPassIndex = 0;
    queuedRewardEntries_.clear();
    rewardTypes_.clear();
    if (rewardManager) {
        if (const std::vector<BP_RewardEntry>* entries = rewardManager->GetRewardEntries(currentBattlePass)) {
            // A copy, so that writing Index below leaves the manager's table untouched. Index
            // becomes the world number: in pass 2, k = 0 gives 50 * 1 + 0 + 1 = 51.
            queuedRewardEntries_ = *entries;
            for (size_t k = 0; k < queuedRewardEntries_.size(); ++k) {
                queuedRewardEntries_[k].Index =
                    BP_RewardManager::kWorldsPerPass * (currentBattlePass - 1) + static_cast<int32_t>(k) + 1;
            }
        } else {
            // The queue stays empty here, so SetUpRows hides the whole pool and the screen opens
            // without rows.
            platform::Log::Error("Battle pass number " + std::to_string(currentBattlePass) +
                                 " is out of range or reward data is not loaded.");
        }
        if (const std::vector<std::string>* types = rewardManager->GetRewardTypes(currentBattlePass)) {
            rewardTypes_ = *types;
        }
    }
    StopCoroutine(setupRoutine_);
    setupRoutine_ = StartCoroutine(SetUpRows(false));
    isInitialized = true;
    lastUpdatedBattlePass = currentBattlePass;
}

void BP_RewardUIManager::RefreshPasses() {
    StopCoroutine(setupRoutine_);
    setupRoutine_ = StartCoroutine(SetUpRows(true));
}

// Works in batches of kRowsPerFrame with a frame between them, hidden at alpha 0 until the rows
// are done: 50 rows take five batches. A refresh revisits the rows already in use; a full set-up
// assigns them anew.
platform::Routine BP_RewardUIManager::SetUpRows(bool refresh) {
    if (containerFade) containerFade->alpha = 0;
    co_await platform::NextFrame();
    if (refresh) {
        for (size_t i = 0; i < static_cast<size_t>(currentPassIndex) && i < passPool.size(); ++i) {
            passPool[i]->RefreshUI();
            if ((i + 1) % kRowsPerFrame == 0) co_await platform::NextFrame();
        }
    } else {
        // Rows the pass does not use stay out of the list.
        for (size_t i = queuedRewardEntries_.size(); i < passPool.size(); ++i) {
            passPool[i]->gameObject()->SetActive(false);
        }
        for (size_t i = 0; i < queuedRewardEntries_.size(); ++i) {
            if (static_cast<size_t>(currentPassIndex) >= passPool.size()) {
                platform::Log::Error("Not enough objects in the pool." + std::to_string(currentPassIndex) + " " +
                                     std::to_string(passPool.size()));
                break;
            }
            // Starting from 0 for each pass, currentPassIndex ends as the number of rows in use,
            // which refreshing, scrolling and the visibility check rely on.
            BP_PassUI* row = passPool[currentPassIndex++];
            row->gameObject()->SetActive(true);
            if (rewardManager) row->Setup(queuedRewardEntries_[i], rewardTypes_, *rewardManager, currentBattlePass);
            if ((i + 1) % kRowsPerFrame == 0) co_await platform::NextFrame();
        }
    }
    FinishSetUp();
    // Unscaled time keeps the fade running while the game is paused. The loop leaves before t
    // reaches fadeSeconds, so the line after it sets full opacity; with fadeSeconds at 0 the rows
    // appear at once.
    for (float t = 0; t < fadeSeconds; t += platform::Time::unscaledDeltaTime) {
        if (containerFade) containerFade->alpha = std::clamp(t / fadeSeconds, 0.0f, 1.0f);
        co_await platform::NextFrame();
    }
    if (containerFade) containerFade->alpha = 1;
}

// Scrolls before listening, so the first jump does not reach OnScroll. The listener is added once
// for the component's life, guarded by listening_, as this runs after every set-up and refresh.
// The visibility update is called directly because the jump may have been too small, or unheard,
// to trigger one.
void BP_RewardUIManager::FinishSetUp() {
    ScrollToCurrentChapter();
    if (scrollRect && !listening_) {
        scrollRect->onValueChanged.Add(this, [this](platform::Vector2 position) { OnScroll(position); });
        listening_ = true;
    }
    if (scrollRect) lastScrollPos = scrollRect->verticalNormalizedPosition();
    UpdateVisibleItems();
}

// Normalized positions run from 0 at the top of the list to 1 at its bottom.
void BP_RewardUIManager::ScrollToCurrentChapter() {
    if (!scrollRect || !playerData) return;
    // For pass 2 with 50 rows, first is 51: world 75 gives (75 - 51) / 49, about 0.49, worlds up
    // to 51 stay at the top and worlds from 100 on go to the bottom. The floor of 1 on entries and
    // the check for more than one keep the divisor above zero.
    const int32_t first = BP_RewardManager::kWorldsPerPass * (currentBattlePass - 1) + 1;
    const int32_t entries = std::max(currentPassIndex, 1);
    const int32_t reached = playerData->ReachedWorld;
    float position = 0;
    if (reached >= first + entries - 1) {
        position = 1;
    } else if (reached > first && entries > 1) {
        position = static_cast<float>(reached - first) / static_cast<float>(entries - 1);
    }
    scrollRect->SetVerticalNormalizedPosition(position);
}

void BP_RewardUIManager::OnScroll(platform::Vector2 position) {
    // The distance is measured from the last update, not the last event, so a slow drag still adds
    // up to an update.
    if (std::abs(position.y - lastScrollPos) <= scrollThreshold) return;
    lastScrollPos = position.y;
    UpdateVisibleItems();
}

void BP_RewardUIManager::UpdateVisibleItems() {
    if (!scrollRect || !passContainer || passPool.empty()) return;
    const auto* firstRow = passPool.front()->GetComponent<platform::RectTransform>();
    // The floor of 1 guards the divisions below against a row without height.
    const float h = std::max(rowStep > 0 ? rowStep : firstRow->sizeDelta.y, 1.0f);
    const float contentHeight = passContainer->GetSize().y;
    const float viewportHeight = scrollRect->GetViewportRect().height;
    const float top = -passContainer->anchoredPosition.y;
    const int32_t count = std::min(currentPassIndex, static_cast<int32_t>(passPool.size()));
    // With h = 240, top = 1200, a viewport of 960 and a buffer of 4, rows 5 to 9 are in view and
    // indices 1 to 13 are shown. Clamping to the content height covers a list pulled past its
    // ends, and with no rows in use last is -1.
    const int32_t first = std::max(static_cast<int32_t>(std::clamp(top, 0.0f, contentHeight) / h) - buffer, 0);
    const int32_t last =
        std::min(static_cast<int32_t>(std::clamp(top + viewportHeight, 0.0f, contentHeight) / h) + buffer, count - 1);
    for (int32_t i = 0; i < count; ++i) {
        platform::GameObject* body = passPool[i]->rowBody;
        const bool shown = i >= first && i <= last;
        // Only the body is switched; the row object stays active and keeps its place in the list.
        // Comparing first avoids needless SetActive calls.
        if (body && body->activeSelf() != shown) body->SetActive(shown);
    }
}

bool BP_RewardUIManager::IsRowShown(size_t poolIndex) const {
    if (poolIndex >= passPool.size()) return false;
    const BP_PassUI* row = passPool[poolIndex];
    return row->gameObject()->activeInHierarchy() && (!row->rowBody || row->rowBody->activeSelf());
}

void BP_RewardUIManager::ShowInfoPopup() {
    // Passes count from 1 and the look tables from 0. A pass beyond either table leaves the colour
    // or icon as it was.
    const size_t index = static_cast<size_t>(std::max(currentBattlePass - 1, 0));
    if (infoGlow && index < passColors.size()) infoGlow->color = passColors[index];
    if (infoIcon && index < passImages.size()) infoIcon->sprite = passImages[index];
    if (infoHeader) {
        const std::string number = std::to_string(currentBattlePass);
        infoHeader->text = localization ? localization->Get("Main", "pass_title", {number}) : number;
    }
    if (infoText) {
        // The first and last world of the pass: pass 2 reads "51 - 100".
        infoText->text = std::to_string(BP_RewardManager::kWorldsPerPass * (currentBattlePass - 1) + 1) + " - " +
                         std::to_string(BP_RewardManager::kWorldsPerPass * currentBattlePass);
    }
    if (infoPopup) infoPopup->SetActive(true);
}

void BP_RewardUIManager::CloseScreen() {
    // Must come before the rows are destroyed, because a set-up still waiting for its next frame
    // would go on using them.
    StopCoroutine(setupRoutine_);
    CloseInfoPopup();
    if (mainMenuParent) mainMenuParent->SetActive(false);
    // Without a builder the rows could not be made again, so they are kept. With one, clearing
    // isInitialized makes the next opening set up the new rows from the start.
    if (!buildPool) return;
    for (BP_PassUI* row : passPool) scene()->Destroy(row->gameObject());
    passPool.clear();
    currentPassIndex = 0;
    isInitialized = false;
}

void BP_RewardUIManager::CloseInfoPopup() {
    if (infoPopup) infoPopup->SetActive(false);
}

}  // namespace rw
