/*
 * Declares a slot component whose state is public and whose display parts are plain pointers that
 * it uses but never deletes. A new slot starts locked and unassigned, so it must be unlocked
 * before UpdateAbility will accept an ability.
 */
#pragma once
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"

namespace rw {

namespace platform {
class Image;
class Localization;
class Text;
}  // namespace platform

class AnimateFX;
struct AbilitySO;

// One ability slot of a setup: what it holds and its display. Display parts may be absent.
class AbilitySlot : public platform::Component {
public:
    bool isFrozen = false;
    bool isLocked = true;
    // Kept apart from assignedAbility: the ability is displayed only when this is false and the
    // pointer is set. UpdateAbility clears it.
    bool isUnassigned = true;
    const AbilitySO* assignedAbility = nullptr;
    // Counts from zero; UpdateAbility keeps it between 0 and AbilitySO::kStarRanks - 1.
    int32_t currentStarRank = 0;

    platform::Image* backgroundImage = nullptr;
    platform::Text* abilityNameText = nullptr;
    platform::Text* starRankImage = nullptr;  // the star row of the rank
    platform::Image* iconImage = nullptr;
    platform::Text* abilityValueText = nullptr;
    platform::GameObject* freezeIndicator = nullptr;
    platform::GameObject* lockedIndicator = nullptr;
    platform::GameObject* unassignedIndicator = nullptr;
    AnimateFX* animateFXRoll = nullptr;
    platform::Image* fXRollImage = nullptr;
    AnimateFX* animateFXFreeze = nullptr;
    platform::GameObject* HighestRankBG = nullptr;
    platform::Localization* localization = nullptr;

    void ToggleFreeze();
    void SetLockStatus(bool lockedStatus);
    void UpdateAbility(const AbilitySO* newAbility, platform::Color starRankColor, int32_t starRank, bool playFX);
    void UpdateUI();
    void InitializeAbilitySlot(platform::Color starRankColor);
    static platform::Color BrightenColor(platform::Color colour, float factor);

private:
    void Show(platform::GameObject* object, bool shown) const;
};

}  // namespace rw
