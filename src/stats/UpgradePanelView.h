#pragma once
#include <array>
#include <vector>

#include "stats/UpgradesData.h"

namespace rw::platform {
class GameObject;
class Localization;
class ScrollRect;
}  // namespace rw::platform

namespace rw {

class CostUIMultiplier;
class PlayerData;
class TabButtonS;
class TabGroup;
class UpgradeItem;
class UpgradesAllDataSingleton;

// The upgrade panel: a tab per currency that prices upgrades, the 1/10/50 switch over the coin
// upgrades and the list of upgrade rows.
class UpgradePanelView {
public:
    static constexpr float kRowHeight = 180;

    platform::GameObject* root = nullptr;
    TabGroup* currencyTabs = nullptr;
    std::array<TabButtonS*, 3> currencyTab{};  // by UpgradesData::CostType; none for an unused currency
    CostUIMultiplier* quantitySwitch = nullptr;
    platform::ScrollRect* list = nullptr;
    std::vector<UpgradeItem*> rows;  // in the order of the definitions

    TabButtonS* tab(UpgradesData::CostType currency) const { return currencyTab[static_cast<size_t>(currency)]; }
    // Nothing when no row shows that upgrade.
    UpgradeItem* row(UpgradesData::UpgradeType type) const;
};

// Builds the panel inside `parent` (the Upgrades menu page, MenuBarView::content) with one row per
// definition of `stats`, and makes the row list stats.upgradesUIParent so that every stat update
// refreshes the rows. `stats` must hold its definitions already (SetDefinitions); `playerData` and
// `localization` must outlive the scene.
UpgradePanelView BuildUpgradePanel(platform::GameObject* parent, UpgradesAllDataSingleton& stats,
                                   PlayerData& playerData, platform::Localization& localization);

}  // namespace rw
