#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rw {

// One gem-priced boost of the idle economy: a time boost that raises the generators' production
// multiplier for a while, or a time jump that pays a stretch of time at once.
struct BoostData {
    enum class BoostType : int32_t { CpsTimeMultiplier = 0, TimeJump = 1 };

    BoostType upgradeType = BoostType::CpsTimeMultiplier;
    std::string image;
    float value = 0;          // added to the production multiplier
    float time = 0;           // seconds the boost runs, or the seconds a jump pays
    double cost = 0;          // gems
    std::string boostName;    // string key in the "Popups" table
    std::string description;  // string key in the "Popups" table
    bool ad = false;          // the price label reads "AD"

    // The boosts of assets/data/boosts.json in order; nothing when a fault was logged.
    static std::optional<std::vector<BoostData>> LoadAll(const std::filesystem::path& file);
};

}  // namespace rw
