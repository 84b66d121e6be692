/*
 * Presents one selected card of a fixed category and acts on its buttons. A card arrives through
 * OnCardSelected or, when none is held yet, from the category's first selected card; Show draws
 * the parts that depend only on which card it is, then calls Refresh for what its progress can
 * change. Refresh also runs alone after a player data change and after each button action, so it
 * must redraw from scratch every time. CurrentCard is the state they share.
 */
#include "cards/SelectedCardViewUI.h"

#include <optional>
#include <string>

#include "cards/Card.h"
#include "cards/CardEquipHelper.h"
#include "cards/CardLookImage.h"
#include "cards/CardScreenTexts.h"
#include "cards/CardStatTexts.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/LevelProgressViewUIController.h"
#include "cards/SceneUIController.h"
#include "cards/SessionData.h"
#include "core/GameEventsAbz.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"
#include "settings/LevelUpFX.h"

namespace rw {

namespace {
// These helpers skip a null target, so a layout may leave out widgets it has no use for.
// localization has no such guard and must be set before Show or Refresh runs.
void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}
void PlayUI(AudioManager::UISound sound) {
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(sound);
}
}  // namespace

void SelectedCardViewUI::OnEnable() {
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] {
        // Looks the card up again by ID, so the view follows the object the database now returns.
        // If the lookup finds nothing, CurrentCard becomes null and Refresh stops after hiding the
        // attribute blocks.
        if (CurrentCard) CurrentCard = DatabaseController::FindCard(CardCategory, CurrentCard->Data->Id);
        Refresh();
    });
    GameEventsAbz::OnCardSelected.Add(this, [this](Card* card) { Show(card); });
    // A view that is enabled again keeps its earlier card and raises no selection event.
    if (CurrentCard) {
        Show(CurrentCard);
        return;
    }
    Card* first = DatabaseController::GetFirstSelectedCard(CardCategory);
    if (!first || !first->Info) return;
    // The selection is stored before the event goes out, so listeners that ask SessionData already
    // get the new card. This view draws the card through its own listener, which is why the
    // subscription above has to come first.
    SessionData::SelectCard(*first->Info);
    GameEventsAbz::OnCardSelected.Raise(first);
}

void SelectedCardViewUI::OnDisable() {
    // The listeners capture this, so they have to be gone before the component is.
    GameEventsAbz::OnPlayerDataChanged.RemoveAll(this);
    GameEventsAbz::OnCardSelected.RemoveAll(this);
}

void SelectedCardViewUI::Show(Card* card) {
    // The event carries cards of whichever category was tapped; a view ignores those that are not
    // its own. The card's Data must be set too, because Refresh reads it without a check.
    if (!card || !card->Info || card->Info->Category != CardCategory) return;
    CurrentCard = card;
    const Card_SO& info = *card->Info;
    CardLookImage::Show(info, Img_Card, Img_CardRarity);
    if (Img_CardRarityTag) CardLookImage::Show(info, nullptr, Img_CardRarityTag);
    SetText(Txt_Rarity, CardScreenTexts::RarityName(*localization, info.GetRarity()));
    SetText(Txt_Name, CardScreenTexts::CardName(*localization, info));
    const bool skill = CardCategory == CardCategoryEnum::Skill;
    if (Txt_Description) {
        Txt_Description->gameObject()->SetActive(skill);
        if (skill) Txt_Description->text = CardScreenTexts::SkillDescription(*localization, info);
    }
    Refresh();
}

void SelectedCardViewUI::Refresh() {
    // Everything optional starts hidden, so the switch below only has to turn on what its category
    // uses, and nothing is left over from the previous card.
    SetShown(Attribute_2, false);
    SetShown(Attribute_3, false);
    SetShown(Attribute_4, false);
    SetShown(Attribute_5, false);
    SetShown(Attribute_Row_2, false);
    if (!CurrentCard) return;
    const Card_SO& info = *CurrentCard->Info;
    const CardData& data = *CurrentCard->Data;
    SetText(Txt_Level, localization->Get("Main", "LVL") + " " + std::to_string(data.CurrentLevel));
    SetShown(Obj_Locked, !data.IsUnlocked);
    SetShown(Obj_Unlocked, data.IsUnlocked);
    if (Obj_EquipButton) {
        // Equip and unequip are shown in opposite states. A locked card still shows its button,
        // but it cannot be pressed.
        Obj_EquipButton->gameObject()->SetActive(!data.IsEquipped);
        Obj_EquipButton->interactable = data.IsUnlocked;
    }
    if (Obj_UnequipBtn) {
        Obj_UnequipBtn->gameObject()->SetActive(data.IsEquipped);
        Obj_UnequipBtn->interactable = data.IsUnlocked;
    }
    if (Btn_LevelUp) Btn_LevelUp->interactable = data.IsUnlocked && CurrentCard->CanLevelUp();

    // Comparison is against slot 0 alone. A card equipped elsewhere has data.IsEquipped set but
    // isEquipped false here, and is still compared with the card in slot 0.
    const Card* equipped = CardEquipHelper::GetEquippedCard(CardCategory, 0);
    const bool isEquipped = equipped == CurrentCard;
    const auto L = [this](const char* key) { return localization->Get("Gear and Backup", key); };
    const auto C = [&](const char* key, double value, double equippedValue) {
        // An empty optional tells the text helper that nothing is equipped, which differs from an
        // equipped card whose value is 0.
        return CardStatTexts::Comparison(L(key), value, equipped ? std::optional(equippedValue) : std::nullopt,
                                         isEquipped);
    };
    // Reads the given member from the equipped card. The 0.0 is only a filler: without an equipped
    // card, C passes no value on.
    const auto E = [equipped](auto field) { return equipped ? equipped->Info->*field : 0.0; };
    switch (CardCategory) {
        case CardCategoryEnum::Weapon:
            SetShown(Attribute_2, true);
            SetText(Txt_Attribute[0], C("ATK", info.ATK, E(&Card_SO::ATK)));
            SetText(Txt_Attribute[1], CardStatTexts::Percent(L("Owned ATK"), info.ATKForOwning));
            break;
        case CardCategoryEnum::Armor: {
            // Anything under 0.001 counts as no regen, so 0.0005 leaves the block hidden.
            const bool regen = info.StartHPRegen >= 0.001;
            const bool ownedRegen = info.StartHPRegenForOwning >= 0.001;
            SetShown(Attribute_2, true);
            SetShown(Attribute_4, regen);
            SetShown(Attribute_5, ownedRegen);
            SetShown(Attribute_Row_2, info.StartHPRegen > 0.001 || info.StartHPRegenForOwning > 0.001);
            SetText(Txt_Attribute[0], C("HP", info.HP, E(&Card_SO::HP)));
            SetText(Txt_Attribute[1], CardStatTexts::Percent(L("Owned HP"), info.HPForOwning));
            SetText(Txt_Attribute[3], C("HP Regen", info.HPRegen, E(&Card_SO::HPRegen)));
            SetText(Txt_Attribute[4], CardStatTexts::Percent(L("Owned HP Regen"), info.HPRegenForOwning));
            break;
        }
        case CardCategoryEnum::Skill:
            SetShown(Attribute_2, true);
            SetText(Txt_Attribute[0], CardScreenTexts::SkillCooldown(*localization, info));
            SetText(Txt_Attribute[1], CardScreenTexts::SkillArea(*localization, info));
            break;
        case CardCategoryEnum::Companion: {
            const bool owned = info.StartATKForOwning >= 0.001;
            SetShown(Attribute_2, true);
            SetShown(Attribute_3, false);
            SetShown(Attribute_4, owned);
            SetShown(Attribute_Row_2, owned);
            // Companion attack is printed as a plain percentage, without a comparison to the
            // equipped one.
            SetText(Txt_Attribute[0], CardStatTexts::Percent(L("ATK"), info.ATK));
            SetText(Txt_Attribute[3], CardStatTexts::Percent(L("Owned ATK"), info.ATKForOwning));
            SetText(Txt_Attribute[1], CardScreenTexts::CompanionSpeed(*localization, info));
            SetText(Txt_Attribute[2], CardScreenTexts::CompanionAttackPerSecond(*localization, info));
            break;
        }
    }
    if (LevelUpProgressBar) {
        // A locked card gets an empty label and zero progress instead of its copy count.
        if (data.IsUnlocked) {
            LevelUpProgressBar->Show(data.Amount, CurrentCard->CopiesForNextLevel());
        } else {
            LevelUpProgressBar->Show("", 0);
        }
    }
}

void SelectedCardViewUI::OnEquipClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    // With no empty slot to take the card, the equip screen opens so the player can decide there.
    // The refresh and the sound follow in both cases.
    if (!CardEquipHelper::TryEquipingCardOnEmptySlot(CardCategory, CurrentCard->Data->Id)) {
        SceneUIController::ShowCardEquip(CardCategory, CurrentCard);
    }
    Refresh();
    PlayUI(AudioManager::UISound::EquipA);
}

void SelectedCardViewUI::OnUnequipClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    CardEquipHelper::UnequipCard(CardCategory, CurrentCard->Data->Id);
    Refresh();
    PlayUI(AudioManager::UISound::ClickC);
}

void SelectedCardViewUI::OnLevelUpClick() {
    if (!CurrentCard || !CurrentCard->Data->IsUnlocked) return;
    CurrentCard->LevelUp(true);
    // The level, the copies bar and the button states all depend on what LevelUp just changed.
    Refresh();
    if (Obj_LevelUpFX) Obj_LevelUpFX->Animate();
    PlayUI(AudioManager::UISound::LevelUp);
}

}  // namespace rw
