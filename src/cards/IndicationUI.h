#pragma once
#include "cards/CardCategoryEnum.h"
#include "platform/Component.h"

namespace rw::platform {
class GameObject;
}

namespace rw {

// The markers that point at something worth doing in a category: a card that can level up, or an owned
// card stronger than the equipped one. They sit on the bottom bar, the category tab and the level-up-all
// button; any may be absent.
class IndicationUI : public platform::Component {
public:
    platform::GameObject* IndicationTabBar = nullptr;
    platform::GameObject* IndicationTabMenu = nullptr;
    platform::GameObject* IndicationLvlUpAll = nullptr;
    CardCategoryEnum cardCategory = CardCategoryEnum::Weapon;
    bool isGear = false;    // weapons and armor
    bool isBackup = false;  // skills and companions

    void checkState();
    static bool IsAnyGearUpgradeable();

protected:
    void Start() override;
};

}  // namespace rw
