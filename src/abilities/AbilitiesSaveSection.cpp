/*
 * Carries ability slots between AbilityManager and the save's key set. Save writes the slots of
 * every setup, while Load checks what it reads, replaces damaged values with usable ones and logs
 * them. Load and NewGame both fill the slots first and only then switch setup and refresh locks,
 * because those calls redraw and recompute from the slots. The player's rank level must already be
 * in place, as the locks are derived from it.
 */
#include "abilities/AbilitiesSaveSection.h"

#include "abilities/AbilityManager.h"
#include "abilities/AbilitySO.h"
#include "abilities/AbilitySlot.h"
#include "abilities/RankChallengeManagar.h"
#include "platform/Log.h"

namespace rw {
namespace {

// Only logs; the caller makes the repair. A roll count of -4 reads: Save key "RollCount" holds -4;
// counting from 0.
void Damaged(const std::string& key, const std::string& what, const std::string& kept) {
    platform::Log::Warning("Save key \"" + key + "\" holds " + what + "; " + kept);
}

}  // namespace

// Setup 2, slot 1 and "_rank" give "AbilitySlot_setup2_1_rank". These strings are the save format,
// so changing them orphans the values in existing saves.
std::string AbilitiesSaveSection::SlotKey(int32_t setup, size_t slot, const char* suffix) {
    return "AbilitySlot_setup" + std::to_string(setup) + "_" + std::to_string(slot) + suffix;
}

void AbilitiesSaveSection::Save(platform::SaveKeySet& keys) {
    keys.SetInt(kCurrentSetupKey, manager_.currentSetup);
    for (int32_t setup = 1; setup <= AbilityManager::kSetupCount; ++setup) {
        const std::vector<AbilitySlot*>& slots = manager_.SetupSlots(setup);
        for (size_t i = 0; i < slots.size(); ++i) {
            const AbilitySlot& slot = *slots[i];
            // An empty slot is stored as ability 0, which Load takes as empty without a warning.
            const bool assigned = !slot.isUnassigned && slot.assignedAbility;
            keys.SetBool(SlotKey(setup, i + 1, "_frozen"), slot.isFrozen);
            keys.SetBool(SlotKey(setup, i + 1, "_locked"), slot.isLocked);
            keys.SetInt(SlotKey(setup, i + 1, "_rank"), slot.currentStarRank);
            keys.SetInt(SlotKey(setup, i + 1, "_abilityID"), assigned ? slot.assignedAbility->id : 0);
        }
    }
    keys.SetInt(kRollCountKey, manager_.rollCount);
}

void AbilitiesSaveSection::Load(const platform::SaveKeySet& keys) {
    // Without this key nothing is touched, so the manager keeps the state it had before the load.
    if (!keys.HasKey(kCurrentSetupKey)) return;
    int32_t setup = keys.GetInt(kCurrentSetupKey, 1);
    if (setup < 1 || setup > AbilityManager::kSetupCount) {
        Damaged(kCurrentSetupKey, std::to_string(setup), "opening setup 1");
        setup = 1;
    }
    for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
        std::vector<AbilitySlot*>& slots = manager_.SetupSlots(s);
        for (size_t i = 0; i < slots.size(); ++i) {
            AbilitySlot& slot = *slots[i];
            // This value is provisional: UpdateLockedStatus at the end sets the lock again from
            // the rank level.
            slot.isLocked = keys.GetBool(SlotKey(s, i + 1, "_locked"), slot.isLocked);
            const std::string idKey = SlotKey(s, i + 1, "_abilityID");
            const int32_t id = keys.GetInt(idKey, 0);
            // Ids of 0 or less mean empty. A positive id missing from the roll pool also empties
            // the slot, but is logged.
            const AbilitySO* ability = id > 0 ? manager_.FindAbility(id) : nullptr;
            if (id > 0 && !ability) Damaged(idKey, "the unknown ability " + std::to_string(id), "the slot is empty");
            if (!ability) {
                slot.isUnassigned = true;
                slot.assignedAbility = nullptr;
                slot.isFrozen = false;
                continue;
            }
            slot.assignedAbility = ability;
            slot.isUnassigned = false;
            slot.isFrozen = keys.GetBool(SlotKey(s, i + 1, "_frozen"), false);
            const std::string rankKey = SlotKey(s, i + 1, "_rank");
            const int32_t rank = keys.GetInt(rankKey, 0);
            // The rank indexes a table of seven values, so 0 to 6 are valid and a stored 7 becomes
            // 0.
            if (rank < 0 || rank >= static_cast<int32_t>(AbilitySO::kStarRanks)) {
                Damaged(rankKey, std::to_string(rank), "reading star rank 0");
                slot.currentStarRank = 0;
            } else {
                slot.currentStarRank = rank;
            }
        }
    }
    const int32_t rolls = keys.GetInt(kRollCountKey, 0);
    if (rolls < 0) Damaged(kRollCountKey, std::to_string(rolls), "counting from 0");
    manager_.rollCount = rolls < 0 ? 0 : rolls;
    manager_.starRankMultiplier = 0;  // the next roll recomputes it before its draw
    // The slots are complete by now, so the stats recomputed in the switch count the loaded
    // abilities.
    manager_.SwitchSetup(setup);
    manager_.UpdateLockedStatus();
    // The rank level came with the player record; the ladder follows it.
    if (RankChallengeManagar::Instance) RankChallengeManagar::Instance->UpdateUI();
}

// Lock flags are not reset in the loop because UpdateLockedStatus derives them from the player's
// rank level.
void AbilitiesSaveSection::NewGame() {
    for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
        for (AbilitySlot* slot : manager_.SetupSlots(s)) {
            slot->isFrozen = false;
            slot->isUnassigned = true;
            slot->assignedAbility = nullptr;
            slot->currentStarRank = 0;
        }
    }
    manager_.rollCount = 0;
    manager_.starRankMultiplier = 0;
    manager_.SwitchSetup(1);
    manager_.UpdateLockedStatus();
    if (RankChallengeManagar::Instance) RankChallengeManagar::Instance->UpdateUI();
}

}  // namespace rw
