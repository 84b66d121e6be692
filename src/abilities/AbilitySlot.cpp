/*
 * Keeps one slot's lock, freeze, ability and star rank, and mirrors them onto whatever display
 * parts are present. SetLockStatus and UpdateAbility change the state and finish in UpdateUI,
 * which works out what is visible from isLocked, isUnassigned and assignedAbility; ToggleFreeze
 * only switches its own indicator. InitializeAbilitySlot replays the stored fields through the
 * same two methods. UpdateAbility writes the value text, icon and colours, while UpdateUI writes
 * the name and the stars.
 */
#include "abilities/AbilitySlot.h"

#include <algorithm>
#include <string>

#include "abilities/AbilitySO.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AnimateFX.h"
#include "settings/AudioManager.h"
#include "stats/StringManager.h"

namespace rw {
namespace {

void PlayUISound(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}

// The rank counts from zero, so rank 0 gives "*" and rank 2 gives "* * *"; a negative rank gives
// an empty string.
std::string Stars(int32_t rank) {
    std::string stars;
    for (int32_t i = 0; i <= rank; ++i) stars += i == 0 ? "*" : " *";
    return stars;
}

}  // namespace

void AbilitySlot::Show(platform::GameObject* object, bool shown) const {
    if (object) object->SetActive(shown);
}

void AbilitySlot::InitializeAbilitySlot(platform::Color starRankColor) {
    SetLockStatus(isLocked);
    // Passing false for playFX keeps the roll animation and its sound out of a plain set-up.
    if (!isLocked && !isUnassigned && assignedAbility) {
        UpdateAbility(assignedAbility, starRankColor, currentStarRank, false);
        Show(freezeIndicator, isFrozen);
    }
    UpdateUI();
}

void AbilitySlot::ToggleFreeze() {
    if (isLocked || isUnassigned) return;
    isFrozen = !isFrozen;
    Show(freezeIndicator, isFrozen);
    if (animateFXFreeze) animateFXFreeze->PlayRestart();
    PlayUISound(AudioManager::UISound::ClickA);
}

void AbilitySlot::SetLockStatus(bool lockedStatus) {
    isLocked = lockedStatus;
    Show(lockedIndicator, lockedStatus);
    UpdateUI();
}

void AbilitySlot::UpdateAbility(const AbilitySO* newAbility, platform::Color starRankColor, int32_t starRank,
                                bool playFX) {
    // A locked slot or a null ability leaves everything as it was, the stored rank included.
    if (isLocked || !newAbility) return;
    // The clamp must come before the rank is used below as an index into the ability's value
    // table.
    currentStarRank = std::clamp<int32_t>(starRank, 0, AbilitySO::kStarRanks - 1);
    assignedAbility = newAbility;
    isUnassigned = false;
    if (abilityValueText) {
        abilityValueText->text =
            StringManager::FormatNumber(newAbility->value[static_cast<size_t>(currentStarRank)],
                                        NumberPattern{0, 2, false}, StringManager::CurrentCulture()) +
            "%";
    }
    if (iconImage) iconImage->sprite = newAbility->sprite;
    Show(HighestRankBG, currentStarRank == static_cast<int32_t>(AbilitySO::kStarRanks) - 1);
    // Only red, green and blue are taken from the rank colour; alpha is fixed at 1, so a
    // transparent input still gives an opaque background.
    if (backgroundImage) backgroundImage->color = {starRankColor.r, starRankColor.g, starRankColor.b, 1};
    if (playFX && animateFXRoll) {
        if (fXRollImage) fXRollImage->color = BrightenColor(starRankColor, 0.35f);
        animateFXRoll->PlayRestart();
        PlayUISound(AudioManager::UISound::RollDice);
    }
    UpdateUI();
}

void AbilitySlot::UpdateUI() {
    const bool shown = !isLocked && !isUnassigned && assignedAbility;
    if (shown && abilityNameText) {
        abilityNameText->text = localization ? localization->Get(AbilitySO::kNameTable, assignedAbility->abilityName)
                                             : assignedAbility->abilityName;
    }
    if (shown && starRankImage) starRankImage->text = Stars(currentStarRank);
    if (backgroundImage) backgroundImage->SetEnabled(shown);
    for (platform::Component* part :
         {static_cast<platform::Component*>(abilityNameText), static_cast<platform::Component*>(starRankImage),
          static_cast<platform::Component*>(abilityValueText), static_cast<platform::Component*>(iconImage)}) {
        if (part) part->SetEnabled(shown);
    }
    // This only ever hides the background; UpdateAbility is where the rank is compared and it is
    // turned on.
    if (!shown) Show(HighestRankBG, false);
    Show(freezeIndicator, shown && isFrozen);
    Show(lockedIndicator, isLocked);
    // The lock wins over the empty state: a slot that is both locked and unassigned shows only the
    // locked indicator.
    Show(unassignedIndicator, !isLocked && isUnassigned);
}

// Adds the factor to each colour channel and caps the sum: with 0.35, a channel of 0.2 becomes
// 0.55 and one of 0.8 stops at 1. Alpha passes through unchanged.
platform::Color AbilitySlot::BrightenColor(platform::Color colour, float factor) {
    return {std::clamp(colour.r + factor, 0.0f, 1.0f), std::clamp(colour.g + factor, 0.0f, 1.0f),
            std::clamp(colour.b + factor, 0.0f, 1.0f), colour.a};
}

}  // namespace rw
