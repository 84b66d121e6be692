#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stats/AbilityTotalsSource.h"

namespace rw {

// One ability of the roll pool (assets/data/abilities.json): its kind, its save id and its percentage at
// each star rank.
struct AbilitySO {
    using AbilityType = AbilityTotalsSource::AbilityType;
    static constexpr size_t kStarRanks = 7;
    static constexpr const char* kNameTable = "Upgrades";

    AbilityType abilityType = AbilityType::Attack;
    int32_t id = 0;           // above 0; 0 marks an empty slot in the save file
    std::string abilityName;  // also the key of its name in the "Upgrades" table
    std::array<double, kStarRanks> value{};
    std::array<double, kStarRanks> default_Value{};  // the authored values, registered as remote defaults
    std::string sprite;
};

// The star-rank weights, index = star rank; normalised on each draw, so they need not sum to 1.
struct StarRankValuesSO {
    static constexpr std::array<double, AbilitySO::kStarRanks> kDefaults{0.34,  0.28,  0.1895, 0.12,
                                                                         0.038, 0.002, 0.0005};
    std::vector<double> starRankProbabilities{kDefaults.begin(), kDefaults.end()};
    std::vector<double> default_StarRankProbabilities{kDefaults.begin(), kDefaults.end()};
};

// The roll pool and the star-rank weights of the file; nothing (with an error per fault) when unusable.
struct AbilityData {
    std::vector<AbilitySO> abilities;
    StarRankValuesSO starRanks;

    static std::optional<AbilityData> Load(const std::filesystem::path& file);
};

}  // namespace rw
