/*
 * Declares the component that shows a category's selected card. The widget pointers are wired from
 * outside and are not owned here; most may stay null, while localization may not. Show switches to
 * another card and ends in Refresh, which can also be called alone when only the card's progress
 * has changed.
 */
#pragma once
#include <array>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class Card;
class LevelProgressViewUIController;
class LevelUpFX;

// The large view of one category's selected card: its numbers against the equipped card, and the
// equip, unequip and level-up buttons.
class SelectedCardViewUI : public platform::Component {
public:
    // Must match a card's category for Show to accept it, and picks the attribute layout in
    // Refresh.
    CardCategoryEnum CardCategory = CardCategoryEnum::Weapon;
    platform::Image* Img_Card = nullptr;
    platform::Image* Img_CardRarity = nullptr;
    platform::Image* Img_CardRarityTag = nullptr;
    platform::Text* Txt_Level = nullptr;
    // Zero-based, so Txt_Attribute[3] is the text that goes with Attribute_4.
    std::array<platform::Text*, 5> Txt_Attribute{};  // Txt_Attribute_1 … Txt_Attribute_5
    platform::Text* Txt_Rarity = nullptr;
    platform::Text* Txt_Name = nullptr;
    platform::Text* Txt_Description = nullptr;
    platform::GameObject* Obj_Buttons = nullptr;
    platform::GameObject* Obj_Locked = nullptr;
    platform::GameObject* Obj_Unlocked = nullptr;
    platform::GameObject* Attribute_2 = nullptr;
    platform::GameObject* Attribute_3 = nullptr;
    platform::GameObject* Attribute_4 = nullptr;
    platform::GameObject* Attribute_5 = nullptr;
    platform::GameObject* Attribute_Row_2 = nullptr;
    platform::Button* Obj_EquipButton = nullptr;
    platform::Button* Obj_UnequipBtn = nullptr;
    platform::Button* Btn_LevelUp = nullptr;
    LevelProgressViewUIController* LevelUpProgressBar = nullptr;
    LevelUpFX* Obj_LevelUpFX = nullptr;
    // Not owned; null until a first card is shown, and the click handlers then do nothing.
    Card* CurrentCard = nullptr;
    platform::Localization* localization = nullptr;  // required

    void Show(Card* card);
    void Refresh();
    void OnEquipClick();
    void OnUnequipClick();
    void OnLevelUpClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw
