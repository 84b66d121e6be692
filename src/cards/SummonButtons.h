#pragma once
#include <cstdint>
#include <string>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class ButtonResourceCheck;
class SummonMainPanelUI;
struct SummonButtonData;

// One summon button: its amount and price (remote "summonButton_" + buttonID, applied to its catalogue
// record by the SummonButtonManager) and the summon on a tap.
class SummonButtons : public platform::Component {
public:
    const SummonButtonData* data = nullptr;  // the catalogue record; its values win over the fields below
    CardCategoryEnum cardCategory = CardCategoryEnum::Skill;
    std::string buttonID;
    int32_t summonAmount = 0;
    int32_t summonCost = 0;
    bool isAD = false;
    platform::Text* Txt_SummonAmount = nullptr;
    platform::Text* Txt_SummonCost = nullptr;
    SummonMainPanelUI* summonMainPanelUI = nullptr;
    ButtonResourceCheck* buttonResourceCheck = nullptr;
    platform::Localization* localization = nullptr;  // required

    void OnClick();
    // Shows the amount and price and hands the price to the gem check.
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace rw
