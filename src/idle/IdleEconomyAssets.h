#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "idle/BoostData.h"
#include "idle/GeneratorData.h"
#include "platform/Component.h"
#include "rewards/ShopData.h"

namespace rw {

// The authored data of the idle economy and the shop, read and checked before the battle is built:
// generators.json, boosts.json (with the potions' duration and daily uses) and shop.json.
class IdleEconomyAssets : public platform::Component {
public:
    std::vector<GeneratorData> generators;
    std::vector<BoostData> boosts;
    std::vector<ShopData> offers;
    float potionResetTime = 300;
    int32_t potionMaxAmount = 5;

    // False when a file is unusable; every fault is logged with its file and key.
    bool Load(const std::filesystem::path& dataDir);

    const BoostData* Boost(BoostData::BoostType type) const;
    const ShopData* Offer(ShopData::CostType type) const;
};

}  // namespace rw
