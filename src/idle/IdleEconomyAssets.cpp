/*
 * Reads three JSON files into the component's lists and potion settings, and checks that the
 * entries later fetched by type are present. A failed step clears the result flag without stopping
 * the load, so the remaining files are still read in the same run. The two lookups serve as the
 * checks during loading and as the accessors afterwards.
 */
#include "idle/IdleEconomyAssets.h"

#include "core/DataFile.h"
#include "platform/Log.h"

namespace rw {

bool IdleEconomyAssets::Load(const std::filesystem::path& dataDir) {
    bool ok = true;
    if (auto loaded = GeneratorData::LoadAll(dataDir / "generators.json")) {
        generators = std::move(*loaded);
    } else {
        ok = false;
    }
    const std::filesystem::path boostsFile = dataDir / "boosts.json";
    if (auto loaded = BoostData::LoadAll(boostsFile)) {
        boosts = std::move(*loaded);
        for (BoostData::BoostType type : {BoostData::BoostType::CpsTimeMultiplier, BoostData::BoostType::TimeJump}) {
            // The idle view dereferences both boost lookups without a null check, so a missing
            // type has to fail the load here.
            if (!Boost(type)) {
                platform::Log::Error("Invalid data in " + boostsFile.string() +
                                     ": key \"boosts\" needs one time boost and one time jump");
                ok = false;
                break;
            }
        }
    } else {
        ok = false;
    }
    if (std::optional<DataFile> document = DataFile::Load(boostsFile)) {
        if (std::optional<DataFile> potions = document->Object("potions")) {
            potions->ReadAbove("resetTime", potionResetTime, 0.0f);
            potions->ReadAtLeast("maxAmount", potionMaxAmount, 0);
            // Good potion values do not cancel an earlier failure: both flags must hold.
            ok = potions->ok() && ok;
        } else {
            ok = false;
        }
    } else {
        ok = false;
    }
    const std::filesystem::path shopFile = dataDir / "shop.json";
    if (auto loaded = ShopData::LoadAll(shopFile)) {
        offers = std::move(*loaded);
        if (!Offer(ShopData::CostType::FreeWithCountdown) || !Offer(ShopData::CostType::Ad)) {
            platform::Log::Error("Invalid data in " + shopFile.string() +
                                 ": key \"offers\" needs one FreeWithCountdown and one Ad offer");
            ok = false;
        }
    } else {
        ok = false;
    }
    return ok;
}

// Returns the first match in file order, or null. The pointer leads into the vector, so loading
// again can leave it dangling.
const BoostData* IdleEconomyAssets::Boost(BoostData::BoostType type) const {
    for (const BoostData& boost : boosts) {
        if (boost.upgradeType == type) return &boost;
    }
    return nullptr;
}

const ShopData* IdleEconomyAssets::Offer(ShopData::CostType type) const {
    for (const ShopData& offer : offers) {
        if (offer.costType == type) return &offer;
    }
    return nullptr;
}

}  // namespace rw
