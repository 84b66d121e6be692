/*
 * Holds the rules of a generator's data: what a new game resets, how full the milestone bar is,
 * how long a cycle takes, and how the authored list is loaded. LoadAll returns nothing if any
 * entry is bad, which keeps each generatorNumber equal to the entry's position in the list.
 */
#include "idle/GeneratorData.h"

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace rw {

// Level starts at 1 and sheepCount at 0, which counts only the units beyond the first. Computed
// costs and incomes are left as they were until the next recalculation.
void GeneratorData::ResetState() {
    autoCollect = false;
    purchased = false;
    isPurchasable = false;
    produce = false;
    progress = 0;
    storage = 0;
    productionLevel = 1;
    productionStrengthBonus = 1;
    productionStrenghtMultiplier = 1;
    sheepCount = 0;
}

float GeneratorData::LevelFill(int32_t level) const {
    // Avoids a modulo by zero. Returning 1 rather than 0 also means no free sheep, as
    // ProductionLevelUp grants one when the fill is 0.
    if (milestoneEvery <= 0) return 1;
    // With a milestone every 10 levels, level 13 gives 0.3 and level 20 gives 0.
    return static_cast<float>(level % milestoneEvery) / static_cast<float>(milestoneEvery);
}

float GeneratorData::ProductionTime(float baseProductionTime, int32_t level, float speedFactorUpgrade) {
    // A base of 3 s at level 10 with a factor of 1 gives 3 - 0.15 = 2.85 s. The result can reach
    // zero or below at high levels; Generator::ProductionTime applies the lower limit.
    return baseProductionTime - 0.015f * static_cast<float>(level) / speedFactorUpgrade;
}

std::optional<std::vector<GeneratorData>> GeneratorData::LoadAll(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> document = platform::Json::LoadFile(file);
    if (!document) return std::nullopt;
    const auto list = document->is_object() ? document->find("generators") : document->end();
    if (!document->is_object() || list == document->end() || !list->is_array() || list->empty()) {
        platform::Log::Error("Invalid data in " + file.string() + ": key \"generators\" must be a list of generators");
        return std::nullopt;
    }
    std::vector<GeneratorData> all;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i) {
        std::optional<DataFile> entry =
            DataFile::FromJson((*list)[i], file.string() + " generators[" + std::to_string(i) + "]");
        if (!entry) {
            ok = false;
            continue;
        }
        GeneratorData data;
        entry->Read("generatorName", data.generatorName);
        entry->Read("generatorImage", data.generatorImage);
        entry->ReadAbove("generatorCost", data.generatorCost, 0.0);
        entry->ReadAtLeast("autoCollectCost", data.autoCollectCost, 0.0);
        entry->ReadAtLeast("sheepMaxCount", data.sheepMaxCount, 0);
        entry->ReadAbove("baseProductionTime", data.baseProductionTime, 0.0f);
        entry->ReadAbove("generatorBaseIncome", data.generatorBaseIncome, 0.0f);
        entry->ReadAbove("upgradeCostMultFactor", data.upgradeCostMultFactor, 0.0f);
        entry->ReadAbove("milestoneEvery", data.milestoneEvery, 0);
        ok = entry->ok() && ok;
        // Counts from 0 and is taken from the place in the file, so reordering the entries
        // renumbers the generators.
        data.generatorNumber = static_cast<int32_t>(i);
        all.push_back(std::move(data));
    }
    if (!ok) return std::nullopt;
    return all;
}

}  // namespace rw
