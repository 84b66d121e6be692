/*
 * Fills and drives the pop-up for one card. Show writes the texts and pictures that stay fixed for
 * the card, then Refresh writes what depends on its level, copies and equipped state. The click
 * methods change the card through CardEquipHelper or LevelUp and call Refresh again, as does the
 * player-data event while the panel is enabled.
 */
#include "cards/CardDetailsPanelUIController.h"

#include <string>

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardLookImage.h"
#include "cards/CardScreenTexts.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/LevelProgressViewUIController.h"
#include "cards/SceneUIController.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/PopUpAnimationManager.h"

namespace rw {

namespace {
constexpr float kShade = 0.8f;
}

// Without a card or its catalogue entry nothing changes, and a panel already open keeps its former
// card.
void CardDetailsPanelUIController::Show(CardCategoryEnum categoryEnum, Card* card, bool HideCardOptionsOnClick) {
    if (!card || !card->Info) return;
    CategoryEnum = categoryEnum;
    CurrentCard = card;
    const Card_SO& info = *card->Info;
    if (Obj_Buttons) Obj_Buttons->SetActive(!HideCardOptionsOnClick);
    CardLookImage::Show(info, Img_Card, Img_CardRarity);
    // Without a localization the plain enum name stands in.
    if (Txt_Rarity)
        Txt_Rarity->text = localization ? CardScreenTexts::RarityName(*localization, info.GetRarity())
                                        : std::string(RarityName(info.GetRarity()));
    if (Txt_Name) Txt_Name->text = localization ? CardScreenTexts::CardName(*localization, info) : info.Name;
    if (Txt_Description) Txt_Description->text = info.Description;
    if (Txt_Attribute) Txt_Attribute->text = info.Attributes.GetFirstAttributeString();
    // Runs before the panel opens, so the animation never starts on the previous card's level and
    // buttons.
    Refresh();
    PopUpAnimationManager::ShowPanel(panel ? *panel : *gameObject(), true, kShade);
}

void CardDetailsPanelUIController::Hide() {
    platform::GameObject* target = panel ? panel : gameObject();
    // Skips the closing animation for a panel that is already closed.
    if (target->activeSelf()) PopUpAnimationManager::HidePanel(*target, true, true);
}

void CardDetailsPanelUIController::Refresh() {
    if (!CurrentCard) return;
    const CardData& data = *CurrentCard->Data;
    if (Txt_Level) Txt_Level->text = "LVL " + std::to_string(data.CurrentLevel);
    // The equip and unequip buttons replace each other by IsEquipped; a card that is not owned
    // shows its button greyed out.
    if (Obj_EquipButton) {
        Obj_EquipButton->gameObject()->SetActive(!data.IsEquipped);
        Obj_EquipButton->interactable = data.IsUnlocked;
    }
    if (Obj_UnequipBtn) {
        Obj_UnequipBtn->gameObject()->SetActive(data.IsEquipped);
        Obj_UnequipBtn->interactable = data.IsUnlocked;
    }
    if (Btn_LevelUp) Btn_LevelUp->interactable = data.IsUnlocked && CurrentCard->CanLevelUp();
    if (!LevelUpProgressBar) return;
    const LevelProgression_SO* table = CurrentCard->Info->ProgressionData;
    // The order of the cases matters: a locked card shows an empty bar whatever its level, and the
    // top level is caught before a price for a further level is asked for. Otherwise 12 copies at
    // a price of 10 are passed on as 12 and 10.
    if (!data.IsUnlocked) {
        LevelUpProgressBar->Show("", 0);
    } else if (table && data.CurrentLevel == table->GetMaxLevel()) {
        LevelUpProgressBar->Show("MAX", 1);
    } else {
        LevelUpProgressBar->Show(data.Amount, CurrentCard->CopiesForNextLevel());
    }
}

void CardDetailsPanelUIController::OnEnable() {
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] {
        // The lookup may answer null, in which case Refresh returns and the panel keeps its last
        // contents.
        if (CurrentCard) CurrentCard = DatabaseController::FindCard(CategoryEnum, CurrentCard->Data->Id);
        Refresh();
    });
}

void CardDetailsPanelUIController::OnDisable() { GameEventsAbz::OnPlayerDataChanged.RemoveAll(this); }

void CardDetailsPanelUIController::OnEquipClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    // A free slot is used at once; only when none takes the card does the player get the screen to
    // choose one.
    if (!CardEquipHelper::TryEquipingCardOnEmptySlot(CategoryEnum, CurrentCard->Data->Id)) {
        SceneUIController::ShowCardEquip(CategoryEnum, CurrentCard);
    }
    Refresh();
}

void CardDetailsPanelUIController::OnUnequipClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    CardEquipHelper::UnequipCard(CategoryEnum, CurrentCard->Data->Id);
    Refresh();
}

void CardDetailsPanelUIController::OnLevelUpClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    // LevelUp checks the copies itself, so a click that comes too late spends nothing.
    CurrentCard->LevelUp(true);
    Refresh();
}

}  // namespace rw
