#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace rw {

namespace platform {
class JsonReader;
class JsonWriter;
}  // namespace platform

class DungeonRun;

struct EnemyAttributes {
    double InitialHealth = 0;
    double InitialDamage = 0;
};

// Exponents of the power formula, served as the JSON text "multipliers_config".
struct Multipliers {
    float enemyHealthMultiplier = 1.55f;
    float enemyDamageMultiplier = 1.55f;
    float bossHealthMultiplier = 1.55f;
    float bossDamageMultiplier = 1.55f;

    std::string ToJson() const;
    // Keys the text lacks keep the defaults above; nothing (with an error naming `source`) when the
    // text is not a JSON object.
    static std::optional<Multipliers> FromJson(std::string_view text, std::string_view source);
};

// The parameters of one curve: health or damage of normal enemies or of bosses.
struct CurveParameters {
    float growthRate = 0;
    float curveShape = 0;
    float multiplier = 0;
    float offset = 0;
    int32_t extraIncreaseStartingChapter = 0;
    int32_t extraIncreaseEndChapter = 0;
    float extraIncreaseMultiplier = 0;
};

// Parameters of the curve formula, served as the JSON text "quad_attributes".
struct QuadAttributes {
    bool useQuad = false;
    float enemyhealth_growthRate = 0.013f;
    float enemyhealth_curveShape = 3.12f;
    float enemyhealth_multiplier = 1;
    float enemyhealth_offset = 0;
    float enemydamage_growthRate = 0.013f;
    float enemydamage_curveShape = 3;
    float enemydamage_multiplier = 1;
    float enemydamage_offset = 0;
    float bosshealth_growthRate = 0.013f;
    float bosshealth_curveShape = 3.12f;
    float bosshealth_multiplier = 1;
    float bosshealth_offset = 0;
    float bossdamage_growthRate = 0.013f;
    float bossdamage_curveShape = 3;
    float bossdamage_multiplier = 1;
    float bossdamage_offset = 0;
    int32_t enemyhealth_extraIncreaseStartingChapter = 10;
    int32_t enemyhealth_extraIncreaseEndChapter = 1000;
    float enemyhealth_extraIncreaseMultiplier = 0.003f;
    int32_t enemydamage_extraIncreaseStartingChapter = 10;
    int32_t enemydamage_extraIncreaseEndChapter = 1000;
    float enemydamage_extraIncreaseMultiplier = 0.003f;
    int32_t bosshealth_extraIncreaseStartingChapter = 10;
    int32_t bosshealth_extraIncreaseEndChapter = 1000;
    float bosshealth_extraIncreaseMultiplier = 0.003f;
    int32_t bossdamage_extraIncreaseStartingChapter = 10;
    int32_t bossdamage_extraIncreaseEndChapter = 1000;
    float bossdamage_extraIncreaseMultiplier = 0.003f;

    CurveParameters Health(bool isBoss) const;
    CurveParameters Damage(bool isBoss) const;

    std::string ToJson() const;
    // As Multipliers::FromJson; an end chapter below 0 also rejects the text.
    static std::optional<QuadAttributes> FromJson(std::string_view text, std::string_view source);
};

void ReadFields(const platform::JsonReader& reader, Multipliers& multipliers);
void WriteFields(platform::JsonWriter& writer, const Multipliers& multipliers);
void ReadFields(const platform::JsonReader& reader, QuadAttributes& quad);
void WriteFields(platform::JsonWriter& writer, const QuadAttributes& quad);

// The base health and damage of every enemy kind and how they grow with progress.
class EnemyHealthAndDamageManager : public platform::Component {
public:
    Multipliers multipliers;
    double enemyAHealth = 8;
    double enemyADamage = 1;
    double enemyBHealth = 16;
    double enemyBDamage = 2;
    double bossAHealth = 600;
    double bossADamage = 4;
    QuadAttributes quadAttributes;

    // The remote texts "multipliers_config" and "quad_attributes": an empty text keeps the record, a
    // valid one replaces it, an invalid one is logged and keeps it.
    void ApplyMultipliersJson(std::string_view text);
    void ApplyQuadAttributesJson(std::string_view text);

    // 1 and 2 are the normal kinds; other ids give (4, 0.7) with a warning.
    EnemyAttributes GetEnemyAttributes(int32_t enemyID) const;
    // 1 is the only boss kind; other ids give (1500, 15) with a warning.
    EnemyAttributes GetBossAttributes(int32_t bossID) const;

    // Health and damage of a normal enemy or boss of kind `id` at running chapter `chapterTotal` of
    // world `world`, by the power or the curve formula as `quadAttributes.useQuad` selects.
    EnemyAttributes ScaledAttributes(int32_t id, bool isBoss, int32_t chapterTotal, int32_t world,
                                     int32_t chaptersPerWorld) const;
    // Rank-challenge enemies: the boss curves with boss kind 1 at the rank's chapter number.
    EnemyAttributes RankChallengeAttributes(int32_t rankChapter, int32_t chaptersPerWorld) const;

    // Dungeon enemies: the level's value shared out over every enemy of the run; damage is a fraction
    // of that health.
    static EnemyAttributes DungeonAttributes(const DungeonRun& dungeon);

    // base × f32(T ^ exponent) × W
    static double PowerValue(double base, int32_t chapterTotal, float exponent, int32_t world);
    // ((T − 1) ^ shape × G + M + offset) × base, G and M in 32-bit.
    static double CurveValue(double base, int32_t chapterTotal, const CurveParameters& curve, int32_t chaptersPerWorld);

    // The authored values (assets/data/enemy_scaling.json, keyed like the remote configuration);
    // false with an error per faulty key, and nothing changes, when the file is unusable.
    bool LoadAsset(const std::filesystem::path& file);
};

}  // namespace rw
