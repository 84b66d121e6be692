/*
 * Declares the coin upgrade test, whose control pointers may stay null because the inherited press
 * and tab helpers skip a missing control.
 */
#pragma once
#include "platform/Routine.h"
#include "tools/AutoTest.h"

namespace rw {

// Buys coin upgrades, pass after pass, until a pass finds nothing affordable.
class AutoUpgrades : public AutoTest {
public:
    platform::Button* ATKUpgradeButton = nullptr;
    platform::Button* HPUpgradeButton = nullptr;
    platform::Button* HPRegenUpgradeButton = nullptr;
    platform::Button* CritChanceUpgradeButton = nullptr;
    platform::Button* CritDamageUpgradeButton = nullptr;
    platform::Button* ATKSpeedUpgradeButton = nullptr;
    platform::Button* RangeUpgradeButton = nullptr;
    TabButtonS* UpgradesTab = nullptr;
    TabButtonS* UpgradesCoins = nullptr;

    // PressPasses waits this many seconds after each successful press, so 100 presses add about
    // one second of requested waiting.
    AutoUpgrades() { standardWaitTime = 0.01f; }
    void StartTest() override;

private:
    platform::Routine Run();
};

}  // namespace rw
