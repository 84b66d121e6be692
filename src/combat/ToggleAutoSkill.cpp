#include "combat/ToggleAutoSkill.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace rw {

void ToggleAutoSkill::Start() {
    if (toggleAutoSkillButton) toggleAutoSkillButton->onClick.Add(this, [this] { ToggleAutoSkillValue(); });
    ShowVisuals();
}

void ToggleAutoSkill::ToggleAutoSkillValue() {
    if (!playerData) return;
    playerData->autoSkill = !playerData->autoSkill;
    ShowVisuals();
}

// The flag also changes elsewhere (the developer's cooldown switch, a loaded save), so the visuals follow it.
void ToggleAutoSkill::Update() {
    if (playerData && (!shown_ || shownValue_ != playerData->autoSkill)) ShowVisuals();
}

void ToggleAutoSkill::ShowVisuals() {
    const bool on = playerData && playerData->autoSkill;
    if (activeVisuals) activeVisuals->SetActive(on);
    if (inactiveVisuals) inactiveVisuals->SetActive(!on);
    shown_ = true;
    shownValue_ = on;
}

}  // namespace rw
