/*
 * Loads upgrade definitions, converts them to and from JSON, overlays remote tuning and prices
 * level purchases. LoadAll builds the definitions through FromJson, which ends by copying the
 * authored tuning into the default_ fields. ApplyConfig later overwrites the live fields, while
 * DefaultConfig and CopyValuesFromDefaul draw on that copy, so it has to be taken before remote
 * tuning arrives. Prices are worked out from the live fields and the current level at the time of
 * the call.
 */
#include "stats/UpgradesData.h"

#include "core/LoadedRange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "stats/Calculations.h"

namespace rw {

// The keys must match those in WriteFields: a key spelled differently on one side would bring its
// field back as zero after a round trip.
void ReadFields(const platform::JsonReader& reader, UpgradeConfigJson& config) {
    reader.Read("factor", config.factor);
    reader.Read("linear", config.linear);
    reader.Read("baseCost", config.baseCost);
    reader.Read("baseValue", config.baseValue);
    reader.Read("startValue", config.startValue);
    reader.Read("maxlevel", config.maxlevel);
    reader.Read("multiplier", config.multiplier);
    reader.Read("offset", config.offset);
    reader.Read("curveShape", config.curveShape);
    reader.Read("growthRate", config.growthRate);
    reader.Read("useQuadratic", config.useQuadratic);
}

void WriteFields(platform::JsonWriter& writer, const UpgradeConfigJson& config) {
    writer.Write("factor", config.factor);
    writer.Write("linear", config.linear);
    writer.Write("baseCost", config.baseCost);
    writer.Write("baseValue", config.baseValue);
    writer.Write("startValue", config.startValue);
    writer.Write("maxlevel", config.maxlevel);
    writer.Write("multiplier", config.multiplier);
    writer.Write("offset", config.offset);
    writer.Write("curveShape", config.curveShape);
    writer.Write("growthRate", config.growthRate);
    writer.Write("useQuadratic", config.useQuadratic);
}

namespace {

using Data = UpgradesData;

// Indexed by the enum value, so the order must follow UpgradeType. The names are also the entry
// keys of the asset file and the tail of the remote keys, so renaming one detaches the data stored
// under the old name. Raising kUpgradeTypeCount without adding a name leaves an empty one at the
// end.
constexpr std::array<std::string_view, Data::kUpgradeTypeCount> kUpgradeTypeNames{
    "Attack",         "AttackTime", "CriticalChance", "CriticalFactor", "AttackRange",
    "DamagePerMeter", "Health",     "HealthRegen",    "DefensePercent", "DefenseAbsolute",
    "SupremeATK",     "SupremeHP",  "BossDamage",     "IdleTime",       "SkillCooldown",
};
// In this table and the three below, the position is the enum value for both reading and writing,
// so a new enumerator needs its name at the same index.
constexpr std::array<std::string_view, 3> kCostTypeNames{"Coins", "Gems", "Rubies"};
constexpr std::array<std::string_view, 2> kTypeNames{"Gold", "Special"};
constexpr std::array<std::string_view, 9> kValueDisplayTypeNames{
    "Normal", "Percentage", "xNumber", "Meters", "MetersPerSecond", "WholeNumbers", "PerSecond", "TwoDecimals", "Time",
};
constexpr std::array<std::string_view, 2> kPriceIncreaseTypeNames{"Exponential", "Linear"};

// The value must be a declared enumerator of the matching enum, as the index is not checked.
template <typename Enum, size_t N>
std::string NameOf(Enum value, const std::array<std::string_view, N>& names) {
    return std::string(names[static_cast<size_t>(value)]);
}

// Matching is exact, including case: "coins" is not "Coins". An unknown name is reported on the
// entry, and the field keeps the value it had.
template <typename Enum, size_t N>
void ReadName(DataFile& entry, std::string_view key, Enum& field, const std::array<std::string_view, N>& names) {
    std::string name;
    if (!entry.Read(key, name)) return;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        entry.Fail(key, "has the unknown value \"" + name + "\"");
        return;
    }
    // The index found is the enum value: "Rubies" sits at 2, which is CostType::Rubies.
    field = static_cast<Enum>(it - names.begin());
}

// Prices one level on the linear or the factor curve. The power-law curve does not come through
// here, since CurvePriceForLevels handles it first; useQuadratic has no effect on linear pricing.
double SingleLevelPrice(const Data& data, int32_t level) {
    if (data.priceIncreaseType == Data::PriceIncreaseType::Linear) {
        return Calculations::CalculateUpgradeCostLinear(level, data.baseCost, data.linear);
    }
    return Calculations::CalculateUpgradeCost(level, data.baseCost, data.factor);
}

}  // namespace

std::string UpgradeConfigJson::ToJson() const { return platform::JsonWriter::WriteRecord(*this).dump(); }

std::optional<UpgradeConfigJson> UpgradeConfigJson::FromJson(std::string_view text, std::string_view source) {
    const std::optional<nlohmann::json> json = platform::Json::Parse(text, source);
    if (!json) return std::nullopt;
    // Valid JSON such as an array or a bare number parses but has no keys to read, so it is
    // refused here with its own error line.
    if (!json->is_object()) {
        platform::Log::Error("Invalid JSON in " + std::string(source) + ": expected an object");
        return std::nullopt;
    }
    return platform::JsonReader::ReadRecord<UpgradeConfigJson>(*json, std::string(source));
}

// Covers the same fields as UpgradeConfigJson. A new tunable field has to be added here, in
// CopyValuesFromDefaul, DefaultConfig and ApplyConfig, and in the two functions that read and
// write the config.
void UpgradesData::CopyDefaultValues() {
    default_Factor = factor;
    default_Linear = linear;
    default_BaseCost = baseCost;
    default_UseQuadratic = useQuadratic;
    default_Multiplier = multiplier;
    default_Offset = offset;
    default_CurveShape = curveShape;
    default_GrowthRate = growthRate;
    default_BaseValue = baseValue;
    default_StartValue = startValue;
    default_MaxLevel = maxlevel;
}

// Needs an earlier CopyDefaultValues: until then the default_ fields are zero, and this would wipe
// the tuning. Level and the computed values are left alone.
void UpgradesData::CopyValuesFromDefaul() {
    factor = default_Factor;
    linear = default_Linear;
    baseCost = default_BaseCost;
    useQuadratic = default_UseQuadratic;
    multiplier = default_Multiplier;
    offset = default_Offset;
    curveShape = default_CurveShape;
    growthRate = default_GrowthRate;
    baseValue = default_BaseValue;
    startValue = default_StartValue;
    maxlevel = default_MaxLevel;
}

// An undefined price (remote curves giving 0 x infinity) is never affordable: a NaN would slip past the
// price checks.
double UpgradesData::PriceForLevels(int32_t levels) const {
    const double price = CurvePriceForLevels(levels);
    // Infinity exceeds any finite balance, so a plain comparison rejects it.
    return std::isnan(price) ? std::numeric_limits<double>::infinity() : price;
}

double UpgradesData::CurvePriceForLevels(int32_t levels) const {
    if (levels < 1) return 0;
    // The power-law curve is priced at the level reached, the other two at the level left.
    if (priceIncreaseType == PriceIncreaseType::Exponential && useQuadratic) {
        return Calculations::CalculateTotalCostForLevels(level, levels, growthRate, multiplier, offset, curveShape);
    }
    // No level lies beyond the largest 32-bit one.
    const int64_t last = std::min<int64_t>(int64_t{level} + levels - 1, std::numeric_limits<int32_t>::max());
    double total = 0;
    // Buying 3 levels from level 5 sums the prices of levels 5, 6 and 7. The counter is 64-bit
    // because last may be the largest 32-bit value, which a 32-bit counter could not step past to
    // end the loop. maxlevel plays no part in the sum, so limiting the count is up to the caller.
    for (int64_t at = level; at <= last; ++at) total += SingleLevelPrice(*this, static_cast<int32_t>(at));
    return total;
}

// Attack gives "Upgrade_Attack".
std::string UpgradesData::RemoteConfigKey() const { return "Upgrade_" + std::string(UpgradeTypeName(upgradeType)); }

UpgradeConfigJson UpgradesData::DefaultConfig() const {
    // Filled by position, so the order must follow the declaration of UpgradeConfigJson; two
    // swapped floats would still compile.
    return {default_Factor,     default_Linear,     default_BaseCost,    default_BaseValue,
            default_StartValue, default_MaxLevel,   default_Multiplier,  default_Offset,
            default_CurveShape, default_GrowthRate, default_UseQuadratic};
}

// Replaces the whole tuning without merging: a key absent from the remote text arrives as zero and
// overwrites the authored number. The stored value does not follow until the stats are recomputed.
void UpgradesData::ApplyConfig(const UpgradeConfigJson& config) {
    factor = config.factor;
    linear = config.linear;
    baseCost = config.baseCost;
    baseValue = config.baseValue;
    startValue = config.startValue;
    maxlevel = config.maxlevel;
    // The config reader sets no range for this number, so the limits are applied here, and the
    // message names the remote key concerned.
    LoadedRange::Clamp(maxlevel, 0, LoadedRange::kCountLimit, "Remote config key " + RemoteConfigKey() + " maxlevel");
    growthRate = config.growthRate;
    curveShape = config.curveShape;
    multiplier = config.multiplier;
    offset = config.offset;
    useQuadratic = config.useQuadratic;
}

// Writes the live fields, so a definition under remote tuning would be stored with that tuning;
// CopyValuesFromDefaul brings the authored numbers back first. Level and the computed values are
// left out because they are not authored.
nlohmann::json UpgradesData::ToJson() const {
    platform::JsonWriter writer;
    writer.Write("id", id);
    writer.Write("costType", NameOf(costType, kCostTypeNames));
    writer.Write("type", NameOf(type, kTypeNames));
    writer.Write("valueDisplayType", NameOf(valueDisplayType, kValueDisplayTypeNames));
    writer.Write("priceIncreaseType", NameOf(priceIncreaseType, kPriceIncreaseTypeNames));
    writer.Write("factor", factor);
    writer.Write("baseCost", baseCost);
    writer.Write("useQuadratic", useQuadratic);
    writer.Write("growthRate", growthRate);
    writer.Write("curveShape", curveShape);
    writer.Write("multiplier", multiplier);
    writer.Write("offset", offset);
    writer.Write("linear", linear);
    writer.Write("baseValue", baseValue);
    writer.Write("startValue", startValue);
    writer.Write("addToDisplayValue", addToDisplayValue);
    writer.Write("namee", namee);
    writer.Write("description", description);
    writer.Write("descriptionKey", descriptionKey);
    writer.Write("sprite", sprite);
    writer.Write("maxlevel", maxlevel);
    return writer.Object();
}

std::optional<UpgradesData> UpgradesData::FromJson(DataFile& entry, UpgradeType upgradeType) {
    UpgradesData data;
    // The type comes from the key under which the caller found the entry, not from a field inside
    // it.
    data.upgradeType = upgradeType;
    entry.Read("id", data.id);
    ReadName(entry, "costType", data.costType, kCostTypeNames);
    ReadName(entry, "type", data.type, kTypeNames);
    ReadName(entry, "valueDisplayType", data.valueDisplayType, kValueDisplayTypeNames);
    ReadName(entry, "priceIncreaseType", data.priceIncreaseType, kPriceIncreaseTypeNames);
    entry.Read("factor", data.factor);
    entry.Read("baseCost", data.baseCost);
    entry.Read("useQuadratic", data.useQuadratic);
    entry.Read("growthRate", data.growthRate);
    entry.Read("curveShape", data.curveShape);
    entry.Read("multiplier", data.multiplier);
    entry.Read("offset", data.offset);
    entry.Read("linear", data.linear);
    entry.Read("baseValue", data.baseValue);
    entry.Read("startValue", data.startValue);
    entry.Read("addToDisplayValue", data.addToDisplayValue);
    entry.Read("namee", data.namee);
    entry.Read("description", data.description);
    entry.Read("descriptionKey", data.descriptionKey);
    entry.Read("sprite", data.sprite);
    // Zero is accepted as a maximum level; a negative number counts as a fault.
    entry.ReadAtLeast("maxlevel", data.maxlevel, 0);
    // Checked once after all the reads, so one load can report several faults of the same entry.
    if (!entry.ok()) return std::nullopt;
    // Has to follow the reads, or the copy would hold the member initializers instead of the
    // authored values.
    data.CopyDefaultValues();
    return data;
}

std::optional<std::vector<UpgradesData>> UpgradesData::LoadAll(const std::filesystem::path& file) {
    std::optional<DataFile> document = DataFile::Load(file);
    if (!document) return std::nullopt;
    std::vector<UpgradesData> all;
    // Walks the enum, not the file, so the result is in type order however the entries are
    // arranged.
    for (int32_t t = 0; t < kUpgradeTypeCount; ++t) {
        const auto upgradeType = static_cast<UpgradeType>(t);
        std::optional<DataFile> entry = document->Object(UpgradeTypeName(upgradeType));
        // Carries on after a missing entry so that the remaining ones are still checked in the
        // same run.
        if (!entry) continue;
        std::optional<UpgradesData> data = FromJson(*entry, upgradeType);
        if (data) all.push_back(std::move(*data));
    }
    // A type adds at most one definition, so a full count proves that none is absent; 14 good
    // entries out of 15 still reject the file.
    if (all.size() != static_cast<size_t>(kUpgradeTypeCount)) return std::nullopt;
    return all;
}

// The view refers to static storage and stays valid for the whole run.
std::string_view UpgradesData::UpgradeTypeName(UpgradeType upgradeType) {
    return kUpgradeTypeNames[static_cast<size_t>(upgradeType)];
}

}  // namespace rw
