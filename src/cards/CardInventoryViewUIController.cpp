/*
 * Shows one card's state in a cell and turns a tap into a selection. Show binds the card and
 * settles the new tags, and Refresh draws the rest; while enabled, the cell refreshes on player
 * data and tutorial arrow events. A tap records the selection in SessionData first, then either
 * opens the details page or raises OnCardSelected, on which enabled cells of that category compare
 * ids and move the highlight.
 */
#include "cards/CardInventoryViewUIController.h"

#include "cards/Card.h"
#include "cards/CardLookImage.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "cards/LevelProgressViewUIController.h"
#include "cards/SceneUIController.h"
#include "cards/SessionData.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/AudioManager.h"

namespace rw {

namespace {
// The markers are optional: a null object is skipped, so a cell may be built without some of them.
void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

int32_t SummonsOf(const PlayerData& player, CardCategoryEnum category) {
    switch (category) {
        case CardCategoryEnum::Skill:
            return player.skillSummons;
        case CardCategoryEnum::Weapon:
            return player.weaponSummons;
        case CardCategoryEnum::Armor:
            return player.armorSummons;
        case CardCategoryEnum::Companion:
            return player.companionSummons;
    }
    // Reached only by a value outside the four categories; zero keeps the new tag off.
    return 0;
}
}  // namespace

void CardInventoryViewUIController::Show(Card* card, bool isNew) {
    if (!card || !card->Info) return;
    CurrentCard = card;
    CategoryEnum = card->Info->Category;
    CardLookImage::Show(*card->Info, Img_Card, Img_CardRarity);
    // The first summon of a category is all new; tagging every card then would say nothing.
    const bool tagged = ShowNewTag && isNew && playerData && SummonsOf(*playerData, CategoryEnum) >= 2;
    SetShown(Obj_TagNew, tagged);
    // The glow needs the tag as well: a tagged Common card gets no glow, a tagged card of higher
    // rarity gets both.
    SetShown(Obj_TagNewGlow, tagged && card->Info->GetRarity() > CardRarity::Common);
    Refresh();
}

void CardInventoryViewUIController::Refresh() {
    if (!CurrentCard) return;
    const CardData& data = *CurrentCard->Data;
    const bool owned = data.IsUnlocked;
    const bool equipped = ShowEquipStatus && data.IsEquipped;
    SetShown(Obj_Locked, !owned);
    // Skills have a marker of their own, so at most one of the two is shown.
    SetShown(Obj_Equipped, equipped && CategoryEnum != CardCategoryEnum::Skill);
    SetShown(Obj_Equipped_Skills, equipped && CategoryEnum == CardCategoryEnum::Skill);
    SetShown(Obj_TagLevelUp, CurrentCard->CanLevelUp());
    if (Txt_Level) {
        Txt_Level->text = owned ? localization->Get("Main", "LVL") + " " + std::to_string(data.CurrentLevel) : "";
    }
    if (LevelUpProgressBar) {
        LevelUpProgressBar->gameObject()->SetActive(owned);
        if (owned) LevelUpProgressBar->Show(data.Amount, CurrentCard->CopiesForNextLevel());
    }
    if (ShowCardSelectedHighlight) {
        // The selection is read back from SessionData, so a redraw keeps the highlight that the
        // last tap set.
        ShowSelected(SessionData::IsSelected(CategoryEnum, data.Id));
    } else {
        SetShown(Obj_CardSelected, false);
        SetShown(Obj_CardUnselected, false);
    }
    SetShown(Obj_MorePowerful, CurrentCard->IsMostPowerfulAndNotEquipped());
    if (Obj_TutorialArrow) {
        // Only on the card the tutorial marked: the cell's switch alone would put an arrow on every card.
        const bool arrow = ShowTutorialArrow && data.ShowTutorialArrow;
        // The arrow is touched only when its state changes, so a refresh does not activate an
        // arrow that is already showing.
        if (arrow != Obj_TutorialArrow->activeSelf()) Obj_TutorialArrow->SetActive(arrow);
    }
}

void CardInventoryViewUIController::ShowSelected(bool selected) {
    if (!ShowCardSelectedHighlight) return;
    SetShown(Obj_CardSelected, selected);
    SetShown(Obj_CardUnselected, !selected);
}

void CardInventoryViewUIController::OnEnable() {
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] {
        // The card is looked up again by id, so the cell does not go on drawing an object that the
        // data change replaced. Refresh returns early if the lookup yields null.
        if (CurrentCard) CurrentCard = DatabaseController::FindCard(CategoryEnum, CurrentCard->Data->Id);
        Refresh();
    });
    GameEventsAbz::UpdateTutorialCardArrow.Add(this, [this] { Refresh(); });
    GameEventsAbz::OnCardSelected.Add(this, [this](Card* card) {
        // Selections in other categories are ignored, so each category keeps its own highlight.
        if (!CurrentCard || !card || !card->Info || card->Info->Category != CategoryEnum) return;
        ShowSelected(card->Data->Id == CurrentCard->Data->Id);
    });
    // Events raised while the cell was disabled did not reach it, so a bound card is redrawn now.
    if (CurrentCard) Refresh();
}

void CardInventoryViewUIController::OnDisable() {
    GameEventsAbz::OnPlayerDataChanged.RemoveAll(this);
    GameEventsAbz::UpdateTutorialCardArrow.RemoveAll(this);
    GameEventsAbz::OnCardSelected.RemoveAll(this);
}

void CardInventoryViewUIController::OnClick() {
    if (!CurrentCard) return;
    platform::Transform& t = transform();
    // A punch still running is stopped and the scale reset, so quick taps start from full size and
    // not from a half-finished punch.
    platform::Tween::KillTarget(&t);
    t.SetLocalScale({1, 1, 1});
    platform::Tween::PunchScale(t, {0.1f, 0.1f, 0}, 0.15f, 2, 0.3f).OnComplete([&t] { t.SetLocalScale({1, 1, 1}); });
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::ClickB);
    SessionData::SelectCard(*CurrentCard->Info);
    if (OpenFullPageCardDetailOnClick) {
        SceneUIController::ShowCardDetails(CategoryEnum, CurrentCard, HideCardOptionsOnClick);
    } else {
        GameEventsAbz::OnCardSelected.Raise(CurrentCard);
    }
}

}  // namespace rw
