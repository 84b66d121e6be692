#pragma once
#include <cstdint>

#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

class PlayerData;

// The summons page: a paid summon draws the cards, shows them, takes the gems and counts the summon.
class SummonMainPanelUI : public platform::Component {
public:
    platform::GameObject* TabbarIndication = nullptr;  // the new-portal markers of the companion portal
    platform::GameObject* CompanionGlow = nullptr;
    PlayerData* playerData = nullptr;  // required

    // A bonus summon (`isAD`) is paid by its reward button and takes no gems.
    void SummonButtonPressed(CardCategoryEnum cardCategory, int32_t summonAmount, int32_t summonCost, bool isAD);
    // Fixed-price summons: 10 cards for 15 gems and 25 for 30 (companions 8 and 20); any other amount is free.
    void OnSkillSummonClick(int32_t amount);
    void OnWeaponSummonClick(int32_t amount);
    void OnArmorSummonClick(int32_t amount);
    void OnCompanionSummonClick(int32_t amount);

private:
    void Draw(CardCategoryEnum category, int32_t amount);
    void CountSummon(CardCategoryEnum category, int32_t amount);
    void FixedPriceSummon(CardCategoryEnum category, int32_t amount);
};

}  // namespace rw
