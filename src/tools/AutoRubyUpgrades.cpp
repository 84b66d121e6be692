/*
 * Checks the ruby balance against the listed prices before starting, then opens the two tabs and
 * leaves the buying to PressPasses, completing in either case.
 */
#include "tools/AutoRubyUpgrades.h"

#include <utility>
#include <vector>
#include "core/PlayerData.h"
#include "stats/UpgradeItem.h"

namespace rw {

bool AutoRubyUpgrades::CanAffordOne() const {
    if (!playerData) return false;
    for (const UpgradeItem* row : upgradeItems) {
        // Equality is enough: 50 rubies meet a cost of 50. Null rows are passed over.
        if (row && row->costValue <= playerData->rubies) return true;
    }
    return false;
}

void AutoRubyUpgrades::StartTest() {
    if (!CanAffordOne()) {
        Complete();
        return;
    }
    StartCoroutine(Run());
}

platform::Routine AutoRubyUpgrades::Run() {
    if (SelectIfDeselected(UpgradesTab)) co_await platform::WaitForSeconds(0.4f);
    if (SelectIfDeselected(RubiesTab)) co_await platform::WaitForSeconds(0.4f);
    std::vector<platform::Button*> order{SupremeATKUpgradeButton, SupremeHPUpgradeButton, IdleTimeUpgradeButton,
                                         BossDamageUpgradeButton, CooldownUpgradeButton};
    // Ends after a pass that pressed nothing, even if CanAffordOne was true.
    co_await PressPasses(std::move(order));
    Complete();
}

}  // namespace rw
