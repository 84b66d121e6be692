#pragma once
#include <cstdint>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class Card;
class LevelProgressViewUIController;
class PlayerData;

// One card cell: the card's picture and level, and the markers that say what it is worth doing with it.
// Used in the inventory grids, the summon results and the level-up-all result.
class CardInventoryViewUIController : public platform::Component {
public:
    platform::Image* Img_Card = nullptr;
    platform::Image* Img_CardRarity = nullptr;
    platform::Text* Txt_Level = nullptr;
    platform::GameObject* Obj_Locked = nullptr;
    platform::GameObject* Obj_Equipped = nullptr;
    platform::GameObject* Obj_Equipped_Skills = nullptr;
    platform::GameObject* Obj_TagNew = nullptr;
    platform::GameObject* Obj_TagNewGlow = nullptr;
    platform::GameObject* Obj_MorePowerful = nullptr;
    platform::GameObject* Obj_TagLevelUp = nullptr;
    platform::GameObject* Obj_CardSelected = nullptr;
    platform::GameObject* Obj_CardUnselected = nullptr;
    platform::GameObject* Obj_TutorialArrow = nullptr;
    LevelProgressViewUIController* LevelUpProgressBar = nullptr;
    bool ShowEquipStatus = true;
    bool ShowNewTag = true;
    bool OpenFullPageCardDetailOnClick = false;
    bool HideCardOptionsOnClick = false;
    bool ShowCardSelectedHighlight = true;
    bool ShowTutorialArrow = false;
    Card* CurrentCard = nullptr;
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Skill;
    platform::Localization* localization = nullptr;  // required
    PlayerData* playerData = nullptr;                // the summon counters; no new tags without it

    void Show(Card* card, bool isNew);
    void Refresh();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelected(bool selected);
};

}  // namespace rw
