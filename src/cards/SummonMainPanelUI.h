#pragma once
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

class PlayerData;

// The summons page: a summon (CardSummoner) and the results panel that shows what it gave.
class SummonMainPanelUI : public platform::Component {
public:
    platform::GameObject* TabbarIndication = nullptr;  // the new-portal markers of the companion portal
    platform::GameObject* CompanionGlow = nullptr;
    PlayerData* playerData = nullptr;  // required

    // A bonus summon (`isAD`) is paid by its reward button and takes no gems.
    void SummonButtonPressed(CardCategoryEnum cardCategory, int32_t summonAmount, int32_t summonCost, bool isAD);
    void OnSkillSummonClick(int32_t amount);
    void OnWeaponSummonClick(int32_t amount);
    void OnArmorSummonClick(int32_t amount);
    void OnCompanionSummonClick(int32_t amount);

private:
    void ShowResults(CardCategoryEnum category, const std::vector<DroppedCard>& cards);
};

}  // namespace rw
