/*
 * Opens the upgrades tab and its coin tab, waiting only after a switch that was needed, then lets
 * PressPasses buy until a pass presses nothing.
 */
#include "tools/AutoUpgrades.h"
#include <utility>
#include <vector>

namespace rw {

// Needs no balance check: with nothing pressable, one empty pass ends the run.
void AutoUpgrades::StartTest() { StartCoroutine(Run()); }

platform::Routine AutoUpgrades::Run() {
    if (SelectIfDeselected(UpgradesTab)) co_await platform::WaitForSeconds(0.4f);
    if (SelectIfDeselected(UpgradesCoins)) co_await platform::WaitForSeconds(0.4f);
    std::vector<platform::Button*> order{ATKUpgradeButton,       HPUpgradeButton,    ATKSpeedUpgradeButton,
                                         HPRegenUpgradeButton,   RangeUpgradeButton, CritChanceUpgradeButton,
                                         CritDamageUpgradeButton};
    co_await PressPasses(std::move(order));
    Complete();
}

}  // namespace rw
