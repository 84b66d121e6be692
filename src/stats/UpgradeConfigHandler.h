#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"
#include "stats/UpgradesData.h"

namespace rw::platform {
class App;
class RemoteConfigService;
}  // namespace rw::platform

namespace rw {

// Remote tuning of the upgrade definitions: one JSON entry per definition under "Upgrade_" + type name,
// whose default is the definition's `default_` fields. The tuning is applied when the handler starts and
// again at every activation of remote values, and the stats are recomputed so that prices and values
// shown match the new curves at once.
class UpgradeConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<UpgradesData*> upgrades;
    // Taken from the configuration manager when the handler is created, unless set before.
    platform::RemoteConfigService* remoteConfig = nullptr;
    platform::App* app = nullptr;  // serves only the developer copy

    void SetDefaultValues() override;
    // A missing, empty, malformed or wrongly shaped entry leaves its definition as it is; the others apply.
    void ApplyConfigValues();
    // Developer tool: the defaults in the shape of the remote entries. Numbers use the fixed "." decimal
    // mark whatever the device's culture, so each entry's object stays valid JSON.
    void CopyUpgradesToClipboard() const;
    // "0.###": at most three decimals, no trailing zeros, culture-fixed.
    static std::string FormatValue(double value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace rw
