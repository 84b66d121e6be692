/*
 * Lets the player choose which slot a card goes into. Show remembers the card and category, lays
 * out the matching slots panel and wires a click handler for each usable slot view; a tap then
 * equips the card through CardEquipHelper and closes the panel. Show must come first, because a
 * click without a remembered card does nothing.
 */
#include "cards/CardEquipPanelUIController.h"

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardLookImage.h"
#include "cards/CardSlot.h"
#include "cards/CardSlotUIController.h"
#include "cards/CardSlot_SO.h"
#include "cards/CardSlotsPanelUIController.h"
#include "cards/Card_SO.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

namespace {
constexpr float kShade = 0.8f;
}

void CardEquipPanelUIController::Show(CardCategoryEnum categoryEnum, Card* card) {
    if (!card || !card->Info) return;
    CategoryEnum = categoryEnum;
    CurrentCard = card;
    CardLookImage::Show(*card->Info, Img_Card, Img_CardRarity);
    // Without a companion panel, companions fall back to the general one, which then stays active.
    const bool companions = categoryEnum == CardCategoryEnum::Companion && CardSlotsPanelCompanions;
    cardSlotsPanelScript = companions ? CardSlotsPanelCompanions : CardSlotsPanel;
    if (CardSlotsPanel) CardSlotsPanel->gameObject()->SetActive(!companions);
    if (CardSlotsPanelCompanions) CardSlotsPanelCompanions->gameObject()->SetActive(companions);
    if (cardSlotsPanelScript) {
        cardSlotsPanelScript->Initialise(categoryEnum);
        for (CardSlotUIController* view : cardSlotsPanelScript->CardSlotObjects) {
            if (!view->Btn_Equip || !view->CurrentSlot) continue;
            const std::string slotId = view->CurrentSlot->Info->SlotId;
            // Removing this panel's earlier handler keeps one handler per button when Show meets
            // the same view again.
            view->Btn_Equip->onClick.RemoveAll(this);
            view->Btn_Equip->onClick.Add(this, [this, slotId] { OnCardSlotClick(slotId); });
        }
    }
    PopUpAnimationManager::ShowPanel(*gameObject(), true, kShade);
}

void CardEquipPanelUIController::OnCardSlotClick(const std::string& SlotId) {
    if (!CurrentCard) return;
    CardEquipHelper::EquipCard(CategoryEnum, CurrentCard->Data->Id, SlotId);
    Hide();
}

void CardEquipPanelUIController::Hide() {
    // A panel that is already inactive is left alone, so no closing animation starts on it.
    if (gameObject()->activeSelf()) PopUpAnimationManager::HidePanel(*gameObject(), true, true);
}

}  // namespace rw
