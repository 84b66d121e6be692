/*
 * Draws one slot in one of three states: card, empty frame or lock. Show chooses the state from
 * the slot's data and its unlock flag, and UpdateSlots feeds it again on every player data change
 * while the view is enabled. Skill and companion views also raise an equip event from Show.
 */
#include "cards/CardSlotUIController.h"

#include "cards/Card.h"
#include "cards/CardLookImage.h"
#include "cards/CardSlot.h"
#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rw {

namespace {
void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CardSlotUIController::Show(CardCategoryEnum categoryEnum, CardSlot* cardSlot) {
    CategoryEnum = categoryEnum;
    CurrentSlot = cardSlot;
    CurrentCard = nullptr;
    if (!cardSlot) return;
    // An occupied slot whose card cannot be found is drawn below as empty or locked, with
    // CurrentCard left null.
    Card* card = cardSlot->Data->IsOccupied ? DatabaseController::FindCard(categoryEnum, cardSlot->Data->EquippedCardId)
                                            : nullptr;
    if (card && card->Info) {
        CurrentCard = card;
        CardLookImage::Show(*card->Info, Img_Card, Img_CardRarity);
        if (Btn_Equip) Btn_Equip->interactable = true;
        SetShown(CardEquipped, true);
        SetShown(CardNotEquipped, false);
        SetShown(CardLocked, false);
        // Raised on every redraw, not only when the card changes, so listeners must accept the
        // same card repeatedly.
        if (IsSkill) GameEventsAbz::OnSkillEquipped.Raise(card, SkillReferences);
        if (IsCompanion) GameEventsAbz::OnCardEquippedWithSlotID.Raise(card, cardSlot->Info->SlotId);
        return;
    }
    if (Img_Card) Img_Card->SetEnabled(false);
    if (Img_CardRarity) Img_CardRarity->SetEnabled(false);
    SetShown(CardEquipped, false);
    // A view built without a lock object has no locked look, so it counts as unlocked and its
    // button stays usable.
    const bool unlocked = cardSlot->Info->IsUnlocked || !CardLocked;
    SetShown(CardLocked, !unlocked);
    SetShown(CardNotEquipped, unlocked);
    if (Btn_Equip) Btn_Equip->interactable = unlocked;
}

void CardSlotUIController::UpdateSlots() {
    if (!CurrentSlot) return;
    // Looks the slot up again by id instead of reusing the pointer. If the lookup gives null, Show
    // stores it and later refreshes stop at the check above.
    Show(CategoryEnum, DatabaseController::FindSlot(CategoryEnum, CurrentSlot->Info->SlotId));
}

void CardSlotUIController::OnEnable() {
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { UpdateSlots(); });
}

void CardSlotUIController::OnDisable() { GameEventsAbz::OnPlayerDataChanged.RemoveAll(this); }

void CardSlotUIController::Start() {
    if (IsSkill) UpdateSlots();
    if (IsCompanion) Show(CategoryEnum, CurrentSlot);
}

}  // namespace rw
