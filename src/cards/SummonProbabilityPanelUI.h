#pragma once
#include <cstdint>
#include <vector>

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

// One rarity row of the drop-chance panel.
class SummonProbabilityPanelRarityObjectUI : public platform::Component {
public:
    platform::Image* Img_Rarity = nullptr;
    platform::Text* Txt_Rarity = nullptr;
    platform::Text* Txt_DropChance = nullptr;
};

// The chance of each rarity at a portal level; the player can browse every level, not only the reached one.
class SummonProbabilityPanelUI : public platform::Component {
public:
    platform::Button* Btn_Next = nullptr;
    platform::Button* Btn_Prev = nullptr;
    platform::Text* Txt_Lvl = nullptr;
    std::vector<SummonProbabilityPanelRarityObjectUI*> rarityObjectUIs;
    CardCategoryEnum CategoryEnum = CardCategoryEnum::Skill;
    int32_t CurrentLevel = 1;
    platform::Localization* localization = nullptr;  // required

    void Show(CardCategoryEnum category);
    void ShowLevel(int32_t level);
    void OnNextClick();
    void OnPrevClick();
    void Close();
};

}  // namespace rw
