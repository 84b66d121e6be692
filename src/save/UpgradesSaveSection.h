#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class UpgradesAllDataSingleton;
class UpgradesData;

// The level of every upgrade definition under "upgradesData" + its 1-based place in `upgrades`.
class UpgradesSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKeyPrefix = "upgradesData";

    // `stats` may be null; then the loaded levels are not turned into values here.
    UpgradesSaveSection(const std::vector<UpgradesData*>& upgrades, UpgradesAllDataSingleton* stats)
        : upgrades_(upgrades), stats_(stats) {}

    static std::string Key(size_t position) { return std::string(kKeyPrefix) + std::to_string(position); }

    void Save(platform::SaveKeySet& keys) override;
    // Missing levels load as 1. The away-time allowance and the skill cooldown are recomputed at once,
    // since the away reward of this start and the skills need them before any stat update.
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;
    std::string_view LoadTrace() const override { return "Loading upgrades"; }

private:
    const std::vector<UpgradesData*>& upgrades_;
    UpgradesAllDataSingleton* stats_;
};

}  // namespace rw
