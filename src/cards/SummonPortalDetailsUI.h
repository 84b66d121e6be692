#pragma once
#include <cstdint>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class Button;
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class LevelProgressViewUIController;

// A portal's level and its progress towards the next one, with the button to its drop chances.
class SummonPortalDetailsUI : public platform::Component {
public:
    CardCategoryEnum CardCategory = CardCategoryEnum::Skill;
    LevelProgressViewUIController* SummonPortalProgressBar = nullptr;
    platform::Text* Txt_SummonPortalLevel = nullptr;
    platform::Button* Btn_DropChances = nullptr;
    int32_t CurrentLevel = 1;
    platform::Localization* localization = nullptr;  // required

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw
