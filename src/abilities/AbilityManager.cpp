/*
 * Rolls abilities into slots and turns the active setup into stat totals. A button press pays dice
 * and starts a coroutine that fills the open slots one by one, then triggers a stat refresh once
 * at the end. activeSlots points at one of the three setup vectors and is what rolling, totals and
 * redraws work on, so SwitchSetup must have run before they have any effect. Lock flags come from
 * the player's rank level and must be refreshed when it changes.
 */
#include "abilities/AbilityManager.h"

#include <algorithm>
#include <string>

#include "abilities/AbilitySO.h"
#include "abilities/AbilitySlot.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

// Neither scales the value nor adds the sign; callers do both where needed.
std::string Percent(double value) {
    return StringManager::FormatNumber(value, NumberPattern{0, 4, false}, StringManager::CurrentCulture());
}

}  // namespace

void AbilityManager::SingletonAwake() {
    // Makes the first SwitchSetup skip its stat refresh; the flag clears itself there, so later
    // switches do refresh.
    isStart = true;
    SwitchSetup(currentSetup);
}

void AbilityManager::Start() { StartCoroutine(StartAfterFrames()); }

// The roll listener is added only after the wait, so earlier clicks do nothing.
platform::Routine AbilityManager::StartAfterFrames() {
    co_await platform::WaitFrames(8);
    UpdateLockedStatus();
    FillInfoPopup();
    if (rollButton) rollButton->onClick.Add(this, [this] { RollButtonPress(); });
}

void AbilityManager::Update() {
    const int32_t unfrozen = GetUnfrozenSlotCount();
    // With no open slots the cost is 0 and CanRoll can be true, hence the separate check on the
    // count.
    if (rollButton) rollButton->interactable = unfrozen > 0 && CanRoll();
    if (rollButtonText) {
        const std::string text = std::to_string(unfrozen);
        if (rollButtonText->text != text) rollButtonText->text = text;
    }
}

// Any number other than 2 or 3 yields setup 1, so callers must check the range themselves, as
// SwitchSetup does.
std::vector<AbilitySlot*>& AbilityManager::SetupSlots(int32_t setupNumber) {
    switch (setupNumber) {
        case 2:
            return setup2Slots;
        case 3:
            return setup3Slots;
        default:
            return setup1Slots;
    }
}

// Sums the value at each matching slot's star rank: two Attack slots worth 5 and 3 give 8. Frozen
// slots count too, as freezing only shields a slot from rolls.
float AbilityManager::GetTotalValueOfType(AbilityType type) const {
    if (!activeSlots) return 0;
    float total = 0;
    for (const AbilitySlot* slot : *activeSlots) {
        if (!slot || slot->isUnassigned || !slot->assignedAbility || slot->assignedAbility->abilityType != type)
            continue;
        // Keeps the table index valid: a rank of 9 reads entry 6 and a negative one entry 0.
        const size_t rank =
            static_cast<size_t>(std::clamp<int32_t>(slot->currentStarRank, 0, AbilitySO::kStarRanks - 1));
        total += static_cast<float>(slot->assignedAbility->value[rank]);
    }
    return total;
}

// Empty slots are included, since a roll fills them and they are paid for. At 2 dice per slot,
// four open slots cost 8.
int32_t AbilityManager::GetUnfrozenSlotCount() const {
    if (!activeSlots) return 0;
    return static_cast<int32_t>(std::count_if(activeSlots->begin(), activeSlots->end(), [](const AbilitySlot* slot) {
        return slot && !slot->isFrozen && !slot->isLocked;
    }));
}

bool AbilityManager::CanRoll() const {
    return playerData && playerData->dices >= static_cast<double>(costPerRoll) * GetUnfrozenSlotCount();
}

void AbilityManager::UpdateStarRankMultiplier() {
    if (maxRollsForMultiplier <= 0) {
        starRankMultiplier = 1;  // no ramp configured: the configured odds from the first roll
        return;
    }
    // With a maximum of 30, roll 15 gives 0.5, and roll 30 or later gives 1.
    const float ramp =
        static_cast<float>(std::clamp(rollCount, 0, maxRollsForMultiplier)) / static_cast<float>(maxRollsForMultiplier);
    starRankMultiplier = std::clamp(ramp, 0.0f, 1.0f);
}

void AbilityManager::RollButtonPress() {
    rollCount += 1;
    // Must come before RandomizeAbilities so that this roll's draws use the new multiplier.
    UpdateStarRankMultiplier();
    // The product is computed as a double, so a large cost can't overflow int32_t.
    const double cost = static_cast<double>(costPerRoll) * GetUnfrozenSlotCount();
    if (!playerData || playerData->dices < cost) return;
    playerData->SubtractDices(cost, "roll");
    RandomizeAbilities();
}

// Only one roll runs at a time. Stopping the old one also skips its stat refresh, which the new
// routine makes up for when it ends.
void AbilityManager::RandomizeAbilities() {
    if (rollRoutine_ != 0) StopCoroutine(rollRoutine_);
    rollRoutine_ = StartCoroutine(RollSlots());
}

bool AbilityManager::IsRolling() const { return rollRoutine_ != 0 && IsRunning(rollRoutine_); }

platform::Routine AbilityManager::RollSlots() {
    if (activeSlots && !availableAbilities.empty()) {
        // A copy: a setup switch while the roll runs must not move it to another setup.
        const std::vector<AbilitySlot*> slots = *activeSlots;
        for (AbilitySlot* slot : slots) {
            if (!slot || slot->isFrozen || slot->isLocked) continue;
            // Ability first, then rank: a seeded source repeats a roll only while this order of
            // draws is kept.
            const int32_t k = Rng().Range(0, static_cast<int32_t>(availableAbilities.size()));
            const int32_t star = GetRandomStarRank();
            slot->UpdateAbility(availableAbilities[static_cast<size_t>(k)], GetStarRankColor(star), star, true);
            co_await platform::WaitForSeconds(kSlotRevealDelay);
        }
    }
    // Runs once after the last slot, not per slot, so the stats change when the whole roll is
    // shown.
    RecomputeStats();
}

// Draws a rank by weight, walking the chances and subtracting each from v until one covers it.
// Weights 5, 3, 1, 2, 0, 0, 0 at multiplier 0.5 become 5, 3, 1, 1 with sum 10. A v of 0.85 drops
// to 0.35, then 0.05, which is below 0.1, so the rank is 2.
int32_t AbilityManager::GetRandomStarRank() {
    float v = Rng().Value();
    std::vector<double> p =
        starRankValues ? starRankValues->starRankProbabilities
                       : std::vector<double>(StarRankValuesSO::kDefaults.begin(), StarRankValuesSO::kDefaults.end());
    // Only ranks 3 and up are scaled; p is a copy, so the configured weights stay as they are. A
    // multiplier of 0 rules those ranks out.
    for (size_t i = 3; i < p.size() && i < AbilitySO::kStarRanks; ++i) p[i] *= starRankMultiplier;
    double sum = 0;
    for (double weight : p) sum += weight;
    // Written as a negation so that a NaN sum also ends here, before the division.
    if (!(sum > 0)) return 0;
    for (size_t i = 0; i < p.size() && i < AbilitySO::kStarRanks; ++i) {
        const float chance = static_cast<float>(p[i] / sum);
        if (v < chance) return static_cast<int32_t>(i);
        v -= chance;
    }
    return 0;
}

platform::Color AbilityManager::GetStarRankColor(int32_t starRank) const {
    if (starRank >= 0 && static_cast<size_t>(starRank) < starRankColors.size())
        return starRankColors[static_cast<size_t>(starRank)];
    return platform::Color::white();
}

// All parents are hidden first, so at most one setup is visible.
void AbilityManager::SwitchSetup(int32_t setupNumber) {
    for (platform::GameObject* parent : {setup1SlotsParent, setup2SlotsParent, setup3SlotsParent}) {
        if (parent) parent->SetActive(false);
    }
    currentSetup = setupNumber;
    if (setupNumber < 1 || setupNumber > kSetupCount) {
        platform::Log::Warning("Invalid setup number: " + std::to_string(setupNumber));
        return;
    }
    // Points into a member vector, so edits to that setup's slots show up in the totals without
    // copying.
    activeSlots = &SetupSlots(setupNumber);
    platform::GameObject* parent = setupNumber == 1   ? setup1SlotsParent
                                   : setupNumber == 2 ? setup2SlotsParent
                                                      : setup3SlotsParent;
    if (parent) parent->SetActive(true);
    UpdateAllSlots();
    if (!isStart) RecomputeStats();
    isStart = false;
}

void AbilityManager::SwitchSetupButtonPress(int32_t setupNumber) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickA);
    SwitchSetup(setupNumber);
}

// Level 0 opens the first slot and each further level one more: level 2 opens indexes 0 to 2. The
// 64-bit sum can't overflow at the largest level.
void AbilityManager::UpdateLockedStatus() {
    const int32_t level = playerData ? playerData->rankChallengeLevel : 0;
    for (int32_t setup = 1; setup <= kSetupCount; ++setup) {
        std::vector<AbilitySlot*>& slots = SetupSlots(setup);
        for (size_t b = 0; b < slots.size(); ++b) {
            if (slots[b]) slots[b]->isLocked = static_cast<int64_t>(b) >= static_cast<int64_t>(level) + 1;
        }
    }
    UpdateAllSlots();
}

// Feeds each open slot its own ability and rank again, so changed values or colors reach the
// display. The final false sets this apart from a real roll, which passes true.
void AbilityManager::UpdateAllSlots() {
    if (!activeSlots) return;
    for (AbilitySlot* slot : *activeSlots) {
        if (!slot) continue;
        slot->SetLockStatus(slot->isLocked);
        if (!slot->isLocked && !slot->isUnassigned && slot->assignedAbility)
            slot->UpdateAbility(slot->assignedAbility, GetStarRankColor(slot->currentStarRank), slot->currentStarRank,
                                false);
        slot->UpdateUI();
    }
}

// Returns null for an id outside the roll pool; AbilitiesSaveSection relies on that to spot
// unknown abilities.
const AbilitySO* AbilityManager::FindAbility(int32_t id) const {
    for (const AbilitySO* ability : availableAbilities) {
        if (ability && ability->id == id) return ability;
    }
    return nullptr;
}

void AbilityManager::FillInfoPopup() {
    // Each loop stops at the shorter list, so spare text fields keep their old content.
    for (size_t i = 0; i < maxMinValues.size() && i < availableAbilities.size(); ++i) {
        const AbilitySO& ability = *availableAbilities[i];
        if (maxMinValues[i])
            maxMinValues[i]->text = Percent(ability.value[0]) + " - " + Percent(ability.value[6]) + "%";
    }
    if (starRankValues) {
        for (size_t i = 0; i < starRankPercentage.size() && i < starRankValues->starRankProbabilities.size(); ++i) {
            // Shows the configured weight times 100, so 0.25 is displayed as 25; the roll
            // multiplier is not applied.
            if (starRankPercentage[i])
                starRankPercentage[i]->text = Percent(starRankValues->starRankProbabilities[i] * 100) + "%";
        }
    }
    for (size_t i = 0; i < starRankColorBGs.size() && i < starRankColors.size(); ++i) {
        if (!starRankColorBGs[i]) continue;
        const platform::Color c = starRankColors[i];
        // Only the color channels are replaced; the image keeps its own alpha.
        starRankColorBGs[i]->color = {c.r, c.g, c.b, starRankColorBGs[i]->color.a};
    }
}

platform::Random& AbilityManager::Rng() const { return random ? *random : platform::Random::Global(); }

// Needed after anything that alters the active slots' sums. Both database updates finish before
// the general stats event is raised.
void AbilityManager::RecomputeStats() {
    DatabaseController::UpdateSkillStats();
    DatabaseController::UpdateCompanionStats();
    GameEvents::UpdateStats();
}

}  // namespace rw
