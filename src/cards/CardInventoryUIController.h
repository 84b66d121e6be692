/*
 * Declares the grid component for one card category: a template function makes the cells at the
 * first enable that has a template and a parent, and they are kept from then on.
 */
#pragma once
#include <functional>
#include <vector>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
}  // namespace rw::platform

namespace rw {

class Card;
class CardInventoryViewUIController;

// One category's grid of every catalogue card, with the level-up-all button.
class CardInventoryUIController : public platform::Component {
public:
    using CellTemplate = std::function<CardInventoryViewUIController*(platform::GameObject* parent)>;

    CardCategoryEnum CardCatagoryEnum = CardCategoryEnum::Weapon;
    platform::GameObject* CardListParent = nullptr;
    // Must return a cell, because the result is used without a null check.
    CellTemplate cardCellTemplate;
    std::vector<CardInventoryViewUIController*> shownCells;
    std::vector<Card*> AllShowingCards;
    platform::Button* Btn_LevelUpAll = nullptr;
    // Once true, later enables build no further cells.
    bool HasInitialisedCardList = false;

    void RefreshButtons();
    void LevelUpAllCards();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw
