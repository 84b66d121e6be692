#pragma once
#include <vector>

#include "cards/AppDatabase_SO.h"
#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

namespace platform {
class RemoteConfigService;
}

// The remote amount and price of every summon button ("summonButton_" + buttonID, a JSON object with
// summonAmount and summonCost), applied when it starts and at every activation of remote values. A button
// without a configuration keeps its authored values. It keeps the catalogue's button records current and
// registers their authored values as the defaults; the on-screen buttons take their values from the same keys.
class SummonButtonConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<SummonButtonData>* summonButtons = nullptr;  // the catalogue's buttons; the screens read them
    platform::RemoteConfigService* remoteConfig = nullptr;

    void ApplyConfigValues();
    void SetDefaultValues() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::vector<SummonButtonData> authored_;
};

}  // namespace rw
