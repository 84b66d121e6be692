/*
 * Chooses which pass the screen shows and keeps the tabs in step with it. OpenMenu derives the
 * pass from the reached world, SwitchBattlePass takes it from a tab, and both hand it to the UI
 * manager before UpdateTabs redraws highlights and locks.
 */
#include "rewards/BattlePassSwitcher.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/BP_RewardManager.h"
#include "rewards/BP_RewardUIManager.h"

namespace rw {

void BattlePassSwitcher::OpenMenu() {
    if (!rewardUIManager) {
        platform::Log::Error("Reward UI Manager is not set");
        return;
    }
    // Without a player record the player counts as being at world 1, which UpdateTabs assumes too.
    activeBattlePass = BP_RewardManager::PassOfWorld(playerData ? playerData->ReachedWorld : 1);
    rewardUIManager->SwitchToBattlePass(activeBattlePass);
    UpdateTabs();
    if (!scrollRect) {
        platform::Log::Error("ScrollRect is not set");
        return;
    }
    const size_t tabs = battlePassButtons.size();
    // Spreads the tabs over 0 to 1: pass 3 of 6 gives 2 / 5 = 0.4. A single tab would divide by
    // zero.
    if (tabs > 1) {
        scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(activeBattlePass - 1) /
                                                    static_cast<float>(tabs - 1));
    }
}

void BattlePassSwitcher::SwitchBattlePass(int32_t pass) {
    if (!rewardUIManager) {
        platform::Log::Error("Reward UI Manager is not set");
        return;
    }
    activeBattlePass = pass;
    rewardUIManager->SwitchToBattlePass(pass);
    UpdateTabs();
}

void BattlePassSwitcher::UpdateTabs() {
    const int32_t reached = playerData ? playerData->ReachedWorld : 1;
    for (size_t i = 0; i < battlePassButtons.size(); ++i) {
        // Tab index 1 (pass 2) unlocks at world 50, index 2 at 100; index 0 has a threshold of 0.
        const bool isLocked = reached < BP_RewardManager::kWorldsPerPass * static_cast<int32_t>(i);
        if (i < buttonImages.size() && buttonImages[i]) {
            buttonImages[i]->SetActive(static_cast<int32_t>(i) + 1 == activeBattlePass);
        }
        if (i < locked.size() && locked[i]) locked[i]->SetActive(isLocked);
        if (battlePassButtons[i]) battlePassButtons[i]->interactable = !isLocked;
    }
}

}  // namespace rw
