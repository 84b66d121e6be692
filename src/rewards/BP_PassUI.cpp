/*
 * Shows one world's row of the chapter pass and passes its claims on to the reward manager. Setup
 * binds the row to an entry and fills the reward slots; RefreshUI redraws what depends on the
 * reached world and ends in UpdateClaimedStatus, which reads the claims afresh from the manager.
 */
#include "rewards/BP_PassUI.h"

#include <string>

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "rewards/BP_RewardData.h"
#include "rewards/BP_RewardManager.h"
#include "rewards/BP_RewardUI.h"

namespace rw {
namespace {
// Accepts missing objects, and skips SetActive when the state already matches.
void Show(platform::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void BP_PassUI::Setup(const BP_RewardEntry& entry, const std::vector<std::string>& rewardTypes,
                      BP_RewardManager& manager, int32_t pass) {
    _rewardManager = &manager;
    currentBattlePass = pass;
    rewardIndex = entry.Index;
    const std::string number = std::to_string(rewardIndex);
    if (passIndexText) passIndexText->text = number;
    if (passIndexText2) passIndexText2->text = number;
    // Needs _rewardManager and rewardIndex from above: without the manager the claim marks would
    // stay as they were.
    RefreshUI();
    Fill(entry.FreeRewards, rewardTypes, freeRewards);
    Fill(entry.PassRewards, rewardTypes, passRewards);
}

// Packs the non-zero rewards into the slots without gaps: amounts {0, 50, 0, 2} put kind 1 in slot
// 0 and kind 3 in slot 1. Slots left over are hidden, which also clears a row that is set up again
// with fewer rewards.
void BP_PassUI::Fill(const std::vector<int32_t>& amounts, const std::vector<std::string>& kinds,
                     std::vector<BP_RewardUI*>& slots) const {
    size_t used = 0;
    for (size_t j = 0; j < amounts.size() && j < kinds.size(); ++j) {
        if (amounts[j] <= 0) continue;
        if (used == slots.size()) {
            platform::Log::Warning("Chapter pass row " + std::to_string(rewardIndex) +
                                   " has not enough reward objects; the rest of its rewards is not shown");
            break;
        }
        BP_RewardUI* slot = slots[used++];
        Show(slot->gameObject(), true);
        if (icons) slot->Setup(kinds[j], amounts[j], *icons);
    }
    for (size_t i = used; i < slots.size(); ++i) Show(slots[i]->gameObject(), false);
}

void BP_PassUI::RefreshUI() {
    const bool reached = playerData && playerData->ReachedWorld >= rewardIndex;
    Show(darkOverlay, !reached);
    Show(inactiveParent, !reached);
    Show(activeParent, reached);
    Show(lockObject, false);
    UpdateClaimedStatus();
}

// With ReachedWorld 7, row 7 offers its unclaimed rewards and row 8 offers none. A claimed mark
// does not depend on the reached world.
void BP_PassUI::UpdateClaimedStatus() {
    if (!_rewardManager) return;
    const bool reached = playerData && playerData->ReachedWorld >= rewardIndex;
    const bool freeClaimed = _rewardManager->IsChapterClaimed(rewardIndex, false);
    const bool passClaimed = _rewardManager->IsChapterClaimed(rewardIndex, true);
    Show(claimedObjectFreeRewards, freeClaimed);
    Show(claimedObjectPassRewards, passClaimed);
    Show(claimableObjectFreeRewards, !freeClaimed && reached);
    Show(claimableObjectPassRewards, !passClaimed && reached);
}

void BP_PassUI::ClaimRewards(bool isPass) {
    if (!_rewardManager) return;
    _rewardManager->ClaimChapterRewards(rewardIndex, isPass, currentBattlePass);
    // Runs whatever the claim returned, since the marks come from the manager's record.
    UpdateClaimedStatus();
}

}  // namespace rw
