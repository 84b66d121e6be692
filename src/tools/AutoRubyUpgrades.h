#pragma once
#include <vector>

#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

class PlayerData;
class UpgradeItem;

// Buys the ruby upgrades, pass after pass, once the rubies reach the price of one of them.
class AutoRubyUpgrades : public AutoTest {
public:
    platform::Button* SupremeATKUpgradeButton = nullptr;
    platform::Button* SupremeHPUpgradeButton = nullptr;
    platform::Button* IdleTimeUpgradeButton = nullptr;
    platform::Button* BossDamageUpgradeButton = nullptr;
    platform::Button* CooldownUpgradeButton = nullptr;
    TabButtonS* UpgradesTab = nullptr;
    TabButtonS* RubiesTab = nullptr;
    std::vector<UpgradeItem*> upgradeItems;  // the ruby-priced rows
    const PlayerData* playerData = nullptr;

    AutoRubyUpgrades() { standardWaitTime = 0.2f; }
    void StartTest() override;

private:
    bool CanAffordOne() const;
    platform::Routine Run();
};

}  // namespace rw
