#pragma once
#include <functional>
#include <vector>

#include "cards/Card.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
class Text;
}  // namespace rw::platform

namespace rw {

class CardInventoryViewUIController;

// The "3 > 5" line under a cell of the level-up-all result.
class LevelUpAllCardView : public platform::Component {
public:
    platform::Text* Txt_LevelUpDetails = nullptr;
};

// What a level-up-all did: one cell per card that levelled, with its levels before and after.
class LevelUpAllPanelUI : public platform::Component {
public:
    // A cell with its level line; the cell's object carries the LevelUpAllCardView.
    using CellTemplate = std::function<CardInventoryViewUIController*(platform::GameObject* parent)>;

    platform::GameObject* ContentTransform = nullptr;
    CellTemplate cardCellTemplate;
    std::vector<platform::GameObject*> ShownObjects;
    platform::GameObject* emptyNote = nullptr;  // shown when nothing levelled; optional

    void Show(const std::vector<LeveledUpCardDetails>& cards);
    void OnHideClick();
};

}  // namespace rw
