/*
 * Builds a category's card grid when it is first enabled and keeps the level-up-all button in step
 * with the player's cards. While enabled it listens for player data changes, and each one rechecks
 * whether some card can level up.
 */
#include "cards/CardInventoryUIController.h"

#include "cards/Card.h"
#include "cards/CardInventoryViewUIController.h"
#include "cards/DatabaseController.h"
#include "core/GameEventsAbz.h"
#include "platform/ui/Button.h"
#include "settings/AudioManager.h"

namespace rw {

void CardInventoryUIController::OnEnable() {
    // The flag is set only after the cells are built, so an enable without a template or parent
    // leaves the build to a later one.
    if (!HasInitialisedCardList && cardCellTemplate && CardListParent) {
        AllShowingCards = DatabaseController::GetAllCards(CardCatagoryEnum);
        for (Card* card : AllShowingCards) {
            CardInventoryViewUIController* cell = cardCellTemplate(CardListParent);
            cell->Show(card, false);
            shownCells.push_back(cell);
        }
        HasInitialisedCardList = true;
    }
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { RefreshButtons(); });
    RefreshButtons();
}

void CardInventoryUIController::OnDisable() { GameEventsAbz::OnPlayerDataChanged.RemoveAll(this); }

void CardInventoryUIController::RefreshButtons() {
    if (!Btn_LevelUpAll) return;
    bool any = false;
    for (const Card* card : DatabaseController::GetAllCards(CardCatagoryEnum)) any = any || card->CanLevelUp();
    Btn_LevelUpAll->interactable = any;
}

void CardInventoryUIController::LevelUpAllCards() {
    DatabaseController::LevelUpAllCards(CardCatagoryEnum);
    if (AudioManager::Instance) AudioManager::Instance->PlayUISound(AudioManager::UISound::LevelUp);
}

}  // namespace rw
