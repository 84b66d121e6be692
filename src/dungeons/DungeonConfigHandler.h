#pragma once
#include <vector>

#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

class Dungeon;
class KeyRefill;
class KeyTrader;

// The remote values of the dungeons ("dungeon_" + id records) and of the keys (refill amount, trader switch
// and factor): registers the authored values as the defaults and applies the remote ones at every
// activation. Each dungeon and the refill also read theirs as they start.
class DungeonConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    std::vector<Dungeon*> dungeons;
    KeyRefill* keyRefill = nullptr;
    KeyTrader* keyTrader = nullptr;

    void SetDefaultValues() override;
    void ApplyConfigValues();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
};

}  // namespace rw
