/*
 * Compares a price with the player's holdings each frame and sets the button's interactable flag
 * from the result. Start writes the price to the text once; with showOwningAmount, Update then
 * overwrites it every frame with the amount owned.
 */
#include "idle/ButtonResourceCheck.h"

#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stats/StringManager.h"

namespace rw {

double ButtonResourceCheck::Owned() const {
    switch (currency) {
        case currencyType::coins:
            return playerData->coins;
        case currencyType::premiumCurrency:
            return playerData->premiumCurrency;
        case currencyType::keyA:
            return playerData->keyA;
        case currencyType::keyB:
            return playerData->keyB;
        case currencyType::keyC:
            return playerData->keyC;
        case currencyType::keyD:
            return playerData->keyD;
    }
    // Reached only for a value outside the enum; the player then counts as owning nothing, so only
    // a price of 0 or less is affordable.
    return 0;
}

void ButtonResourceCheck::Start() {
    if (!button) button = GetComponent<platform::Button>();
    isButton = button != nullptr;
    if (textValue) textValue->text = StringManager::FormatCashDouble(value);
}

void ButtonResourceCheck::Update() {
    if (showOwningAmount && textValue) textValue->text = StringManager::FormatCashDouble(Owned());
    if (isButton) button->interactable = CanAfford();
}

}  // namespace rw
