#pragma once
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

// The card pop-up: a card's picture, texts and level, with its equip and level-up buttons unless it
// was opened only to look (a summon result).
class CardDetailsPanelUIController : public platform::Component {
public:
    platform::Image* Img_Card = nullptr;
    platform::Image* Img_CardRarity = nullptr;
    platform::Text* Txt_Level = nullptr;
    platform::Text* Txt_Attribute = nullptr;
    platform::Text* Txt_Rarity = nullptr;
    platform::Text* Txt_Name = nullptr;
    platform::Text* Txt_Description = nullptr;
    platform::GameObject* Obj_Buttons = nullptr;
    platform::Button* Obj_EquipButton = nullptr;
    platform::Button* Obj_UnequipBtn = nullptr;
    platform::Button* Btn_LevelUp = nullptr;
    LevelProgressViewUIController* LevelUpProgressBar = nullptr;
    Card* CurrentCard = nullptr;
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Weapon;
    platform::GameObject* panel = nullptr;  // what opens and closes; this object when unset
    platform::Localization* localization = nullptr;

    void Show(CardCategoryEnum categoryEnum, Card* card, bool HideCardOptionsOnClick);
    void Hide();
    void Refresh();
    void OnEquipClick();
    void OnUnequipClick();
    void OnLevelUpClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw
