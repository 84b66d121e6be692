#pragma once
#include <cstdint>

#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

class AchievementManagerB;
class ChapterUnlocks;
class PlayerData;

// Summons cards with the small portal buttons, in an order that turns with every pass, and helps the
// current achievement along with the middle buttons of its category.
class AutoSummon : public AutoTest {
public:
    platform::Button* SummonWeaponsSmall = nullptr;
    platform::Button* SummonWeaponsMid = nullptr;
    platform::Button* SummonArmorSmall = nullptr;
    platform::Button* SummonArmorMid = nullptr;
    platform::Button* SummonSkillsSmall = nullptr;
    platform::Button* SummonSkillsMid = nullptr;
    platform::Button* SummonCompanionsSmall = nullptr;
    platform::Button* SummonCompanionsMid = nullptr;
    platform::Button* SummonCloseButton = nullptr;
    TabButtonS* SummonTab = nullptr;
    int32_t summonVariation = 0;

    // Wiring beside the scene fields.
    const PlayerData* playerData = nullptr;
    const AchievementManagerB* achievements = nullptr;
    const ChapterUnlocks* unlocks = nullptr;

    static constexpr double kMinimumGems = 15;

    AutoSummon() { standardWaitTime = 0.8f; }
    void StartTest() override;
    void StopTest() override;

private:
    platform::Routine Run();
    platform::Routine HelpAchievement(bool& pressed);
    platform::Routine PressAndClose(platform::Button* button, bool& pressed);
};

}  // namespace rw
