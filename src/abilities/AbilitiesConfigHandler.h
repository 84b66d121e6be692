#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/ConfigDefaultsProvider.h"

namespace rw {

struct AbilitySO;
struct StarRankValuesSO;

// The remote ability values ("Ability_" + id records of {"value": [7 numbers]}) and the star-rank weights
// ("StarRankProbabilities"): registers the authored values as the defaults and applies the remote ones at
// every activation. A record of the wrong shape is logged and the values stay.
class AbilitiesConfigHandler : public platform::Component, public ConfigDefaultsProvider {
public:
    static constexpr const char* kAbilityPrefix = "Ability_";
    static constexpr const char* kStarRankKey = "StarRankProbabilities";

    std::vector<AbilitySO*> abilityDataArray;
    StarRankValuesSO* starRankValuesData = nullptr;

    static std::string ConfigKey(const AbilitySO& ability);
    void SetDefaultValues() override;
    void ApplyConfigValues();
    // One line per record as the remote document takes it.
    std::string CopyValuesToClipboard() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
};

}  // namespace rw
