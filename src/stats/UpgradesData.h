#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class DataFile;

namespace platform {
class JsonReader;
class JsonWriter;
}  // namespace platform

// The remote tuning of one upgrade, served under "Upgrade_" + type name. A key the text lacks leaves
// its field at zero (false for useQuadratic).
struct UpgradeConfigJson {
    float factor = 0;
    float linear = 0;
    double baseCost = 0;
    double baseValue = 0;
    float startValue = 0;
    int32_t maxlevel = 0;
    float multiplier = 0;
    float offset = 0;
    float curveShape = 0;
    float growthRate = 0;
    bool useQuadratic = false;

    std::string ToJson() const;
    // Nothing when the text is not a JSON object; the error line names `source`.
    static std::optional<UpgradeConfigJson> FromJson(std::string_view text, std::string_view source);
};

void ReadFields(const platform::JsonReader& reader, UpgradeConfigJson& config);
void WriteFields(platform::JsonWriter& writer, const UpgradeConfigJson& config);

// One upgrade definition: its level, value curve, price curve and how its value is shown.
class UpgradesData {
public:
    // The names form remote keys and analytics sources.
    enum class UpgradeType : int32_t {
        Attack = 0,
        AttackTime = 1,
        CriticalChance = 2,
        CriticalFactor = 3,
        AttackRange = 4,
        DamagePerMeter = 5,
        Health = 6,
        HealthRegen = 7,
        DefensePercent = 8,
        DefenseAbsolute = 9,
        SupremeATK = 10,
        SupremeHP = 11,
        BossDamage = 12,
        IdleTime = 13,
        SkillCooldown = 14,
    };
    static constexpr int32_t kUpgradeTypeCount = 15;
    enum class CostType : int32_t { Coins = 0, Gems = 1, Rubies = 2 };
    enum class Type : int32_t { Gold = 0, Special = 1 };
    enum class ValueDisplayType : int32_t {
        Normal = 0,
        Percentage = 1,
        xNumber = 2,
        Meters = 3,
        MetersPerSecond = 4,
        WholeNumbers = 5,
        PerSecond = 6,
        TwoDecimals = 7,
        Time = 8,
    };
    enum class PriceIncreaseType : int32_t { Exponential = 0, Linear = 1 };

    UpgradeType upgradeType = UpgradeType::Attack;
    int32_t id = 0;
    CostType costType = CostType::Coins;
    Type type = Type::Gold;
    ValueDisplayType valueDisplayType = ValueDisplayType::Normal;
    PriceIncreaseType priceIncreaseType = PriceIncreaseType::Exponential;
    float factor = 1.5f;
    double baseCost = 10;
    bool useQuadratic = false;
    float growthRate = 0;
    float curveShape = 0;
    float multiplier = 0;
    float offset = 0;
    float linear = 0;
    double baseValue = 3;
    float startValue = 0;
    float addToDisplayValue = 0;
    double value = 0;
    double valueWithoutPotions = 0;
    std::string namee;
    std::string description;
    std::string descriptionKey;
    std::string sprite;
    int32_t level = 1;
    int32_t maxlevel = 99;
    float default_Factor = 0;
    float default_Linear = 0;
    double default_BaseCost = 0;
    bool default_UseQuadratic = false;
    float default_Multiplier = 0;
    float default_Offset = 0;
    float default_CurveShape = 0;
    float default_GrowthRate = 0;
    double default_BaseValue = 0;
    float default_StartValue = 0;
    int32_t default_MaxLevel = 0;

    void Reset() { level = 0; }
    void CopyDefaultValues();
    void CopyValuesFromDefaul();

    // The price of buying `levels` levels from the current one; 0 for fewer than one level.
    double PriceForLevels(int32_t levels) const;

    std::string RemoteConfigKey() const;
    // The tuning registered as the remote default: the `default_` fields.
    UpgradeConfigJson DefaultConfig() const;
    // Copies fetched tuning into the tunable fields; level, value and the `default_` fields stay.
    void ApplyConfig(const UpgradeConfigJson& config);

    // The asset form: every authored field by name, enumerations by their names; the entry's key in
    // the asset file names its type. The `default_` copies are not stored: an asset's defaults are its
    // authored values.
    nlohmann::json ToJson() const;
    // Nothing when a key is missing or invalid; each fault is logged by `entry` with its key.
    static std::optional<UpgradesData> FromJson(DataFile& entry, UpgradeType upgradeType);
    // The definitions of an asset file, one entry per type name, in type order (the order of the
    // upgrade arrays and of the save keys). Nothing when any entry is missing or faulty.
    static std::optional<std::vector<UpgradesData>> LoadAll(const std::filesystem::path& file);

    static std::string_view UpgradeTypeName(UpgradeType upgradeType);

private:
    double CurvePriceForLevels(int32_t levels) const;
};

}  // namespace rw
