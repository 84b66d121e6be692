/*
 * Writes the button's interactable state from playerData, and leaves it as it stands while either
 * pointer is null.
 */
#include "cards/ButtonResourceCheck.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace rw {

void ButtonResourceCheck::Awake() {
    if (!button) button = GetComponent<platform::Button>();
}

void ButtonResourceCheck::Update() {
    if (button && playerData) button->interactable = playerData->premiumCurrency >= threshold;
}

}  // namespace rw
