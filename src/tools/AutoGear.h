#pragma once
#include <string>

#include "cards/CardCategoryEnum.h"
#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

// Levels up every card that can level, then equips the strongest weapon and armor and the highest skills
// and companions, while the card screens point at something worth doing.
class AutoGear : public AutoTest {
public:
    platform::Button* LevelUpAllWeapons = nullptr;
    platform::Button* LevelUpAllArmor = nullptr;
    platform::Button* LevelUpAllSkills = nullptr;
    platform::Button* LevelUpAllCompanions = nullptr;
    platform::Button* LevelUpAllCloseBtn = nullptr;
    TabButtonS* GearTab = nullptr;
    platform::GameObject* GearIndication = nullptr;
    TabButtonS* WeaponsTab = nullptr;
    platform::GameObject* WeaponsIndication = nullptr;
    TabButtonS* ArmorTab = nullptr;
    platform::GameObject* ArmorIndication = nullptr;
    TabButtonS* BackupTab = nullptr;  // none where the four categories share one tab bar
    platform::GameObject* BackupIndication = nullptr;
    TabButtonS* SkillsTab = nullptr;
    platform::GameObject* SkillsIndication = nullptr;
    TabButtonS* CompanionsTab = nullptr;
    platform::GameObject* CompanionsIndication = nullptr;
    // The slots that take the strongest weapon and armor: the categories' first slots.
    std::string weaponSlotId = "ws1";
    std::string armorSlotId = "ar1";

    AutoGear() { standardWaitTime = 0.8f; }
    void StartTest() override;
    void StopTest() override;

private:
    platform::Routine Run();
    platform::Routine LevelUpAll(TabButtonS* tab, platform::Button* levelUpAll);
    platform::Routine Backup(CardCategoryEnum category, TabButtonS* tab, platform::GameObject* indication,
                             platform::Button* levelUpAll);
    static void EquipStrongest(CardCategoryEnum category, const std::string& slotId, bool byAttack);
};

}  // namespace rw
