/*
 * Computes the health and damage of enemies, bosses and dungeon enemies from base values and
 * scaling records. The base pair is picked by ID, then scaled either by a power of the chapter
 * total or by a curve with an extra increase, as useQuad decides; dungeon enemies instead share
 * out a total supplied by the run. The records come from an authored file or from JSON texts, and
 * both routes parse into a separate copy first, so a rejected input leaves the manager's values as
 * they were. Field lists shared by the readers and writers keep the keys identical in both
 * directions.
 */
#include "combat/EnemyHealthAndDamageManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "combat/DungeonRun.h"
#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Log.h"
#include "stats/Calculations.h"

namespace rw {
namespace {

// The one list of the record's keys, shared by reading, writing and the authored file.
template <typename Record, typename Visit>
void ForEachField(Record& m, Visit&& visit) {
    // Record is deduced, so the same list hands out const fields for writing and mutable ones for
    // reading.
    visit("enemyHealthMultiplier", m.enemyHealthMultiplier);
    visit("enemyDamageMultiplier", m.enemyDamageMultiplier);
    visit("bossHealthMultiplier", m.bossHealthMultiplier);
    visit("bossDamageMultiplier", m.bossDamageMultiplier);
}

// Fields differ in type here, so a visitor must accept each of them; those with a rule for chapter
// numbers pick out int32_t at compile time and then look at the key's ending.
template <typename Record, typename Visit>
void ForEachQuadField(Record& q, Visit&& visit) {
    visit("useQuad", q.useQuad);
    visit("enemyhealth_growthRate", q.enemyhealth_growthRate);
    visit("enemyhealth_curveShape", q.enemyhealth_curveShape);
    visit("enemyhealth_multiplier", q.enemyhealth_multiplier);
    visit("enemyhealth_offset", q.enemyhealth_offset);
    visit("enemydamage_growthRate", q.enemydamage_growthRate);
    visit("enemydamage_curveShape", q.enemydamage_curveShape);
    visit("enemydamage_multiplier", q.enemydamage_multiplier);
    visit("enemydamage_offset", q.enemydamage_offset);
    visit("bosshealth_growthRate", q.bosshealth_growthRate);
    visit("bosshealth_curveShape", q.bosshealth_curveShape);
    visit("bosshealth_multiplier", q.bosshealth_multiplier);
    visit("bosshealth_offset", q.bosshealth_offset);
    visit("bossdamage_growthRate", q.bossdamage_growthRate);
    visit("bossdamage_curveShape", q.bossdamage_curveShape);
    visit("bossdamage_multiplier", q.bossdamage_multiplier);
    visit("bossdamage_offset", q.bossdamage_offset);
    visit("enemyhealth_extraIncreaseStartingChapter", q.enemyhealth_extraIncreaseStartingChapter);
    visit("enemyhealth_extraIncreaseEndChapter", q.enemyhealth_extraIncreaseEndChapter);
    visit("enemyhealth_extraIncreaseMultiplier", q.enemyhealth_extraIncreaseMultiplier);
    visit("enemydamage_extraIncreaseStartingChapter", q.enemydamage_extraIncreaseStartingChapter);
    visit("enemydamage_extraIncreaseEndChapter", q.enemydamage_extraIncreaseEndChapter);
    visit("enemydamage_extraIncreaseMultiplier", q.enemydamage_extraIncreaseMultiplier);
    visit("bosshealth_extraIncreaseStartingChapter", q.bosshealth_extraIncreaseStartingChapter);
    visit("bosshealth_extraIncreaseEndChapter", q.bosshealth_extraIncreaseEndChapter);
    visit("bosshealth_extraIncreaseMultiplier", q.bosshealth_extraIncreaseMultiplier);
    visit("bossdamage_extraIncreaseStartingChapter", q.bossdamage_extraIncreaseStartingChapter);
    visit("bossdamage_extraIncreaseEndChapter", q.bossdamage_extraIncreaseEndChapter);
    visit("bossdamage_extraIncreaseMultiplier", q.bossdamage_extraIncreaseMultiplier);
}

// A negative end chapter would make the clamp of the extra chapters meaningless.
std::optional<std::string> EndChapterFault(const QuadAttributes& q) {
    // Only the first offending key is kept, in list order. Start chapters are also int32_t but
    // fail the suffix test, so their sign is not checked.
    std::optional<std::string> fault;
    ForEachQuadField(q, [&](std::string_view key, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int32_t>) {
            if (!fault && key.ends_with("_extraIncreaseEndChapter") && field < 0) fault = std::string(key);
        }
    });
    return fault;
}

// Returns nothing if the text does not parse, is not an object or does not fit the record. Valid
// JSON such as [1, 2] stops at the object test, before the field reader sees it.
template <typename Record>
std::optional<Record> ParseRecord(std::string_view text, std::string_view source) {
    std::optional<nlohmann::json> json = platform::Json::Parse(text, source);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        platform::Log::Error("Invalid data in " + std::string(source) + ": the text must be a JSON object");
        return std::nullopt;
    }
    return platform::JsonReader::ReadRecord<Record>(*json, std::string(source));
}

// The authored values, checked whole before any replaces the manager's.
struct AuthoredValues {
    // LoadAsset fills this by position, so the order of the members has to match its initializer;
    // two swapped doubles would still compile.
    double enemyAHealth, enemyADamage, enemyBHealth, enemyBDamage, bossAHealth, bossADamage;
    Multipliers multipliers;
    QuadAttributes quadAttributes;
};

// Gathers one group of record fields into the form CurveValue takes. The arguments are positional
// and several share a type, so callers must keep this order.
CurveParameters Curve(float growthRate, float curveShape, float multiplier, float offset, int32_t start, int32_t end,
                      float extraMultiplier) {
    return {growthRate, curveShape, multiplier, offset, start, end, extraMultiplier};
}

}  // namespace

void ReadFields(const platform::JsonReader& reader, Multipliers& multipliers) {
    ForEachField(multipliers, [&](std::string_view key, auto& field) { reader.Read(key, field); });
}

void WriteFields(platform::JsonWriter& writer, const Multipliers& multipliers) {
    ForEachField(multipliers, [&](std::string_view key, const auto& field) { writer.Write(key, field); });
}

void ReadFields(const platform::JsonReader& reader, QuadAttributes& quad) {
    ForEachQuadField(quad, [&](std::string_view key, auto& field) { reader.Read(key, field); });
}

void WriteFields(platform::JsonWriter& writer, const QuadAttributes& quad) {
    ForEachQuadField(quad, [&](std::string_view key, const auto& field) { writer.Write(key, field); });
}

// The handler registers this text as the remote default, so FromJson has to be able to read it
// back; the shared field list ensures that the keys agree.
std::string Multipliers::ToJson() const { return platform::Json::Dump(platform::JsonWriter::WriteRecord(*this)); }

std::optional<Multipliers> Multipliers::FromJson(std::string_view text, std::string_view source) {
    return ParseRecord<Multipliers>(text, source);
}

std::string QuadAttributes::ToJson() const { return platform::Json::Dump(platform::JsonWriter::WriteRecord(*this)); }

// The shape is settled first and the range of the end chapters second, so a record that is
// returned can be passed to CurveValue without another check of those bounds.
std::optional<QuadAttributes> QuadAttributes::FromJson(std::string_view text, std::string_view source) {
    std::optional<QuadAttributes> quad = ParseRecord<QuadAttributes>(text, source);
    if (!quad) return std::nullopt;
    if (std::optional<std::string> key = EndChapterFault(*quad)) {
        platform::Log::Error("Invalid data in " + std::string(source) + ": key \"" + *key + "\" must be at least 0");
        return std::nullopt;
    }
    return quad;
}

CurveParameters QuadAttributes::Health(bool isBoss) const {
    return isBoss ? Curve(bosshealth_growthRate, bosshealth_curveShape, bosshealth_multiplier, bosshealth_offset,
                          bosshealth_extraIncreaseStartingChapter, bosshealth_extraIncreaseEndChapter,
                          bosshealth_extraIncreaseMultiplier)
                  : Curve(enemyhealth_growthRate, enemyhealth_curveShape, enemyhealth_multiplier, enemyhealth_offset,
                          enemyhealth_extraIncreaseStartingChapter, enemyhealth_extraIncreaseEndChapter,
                          enemyhealth_extraIncreaseMultiplier);
}

CurveParameters QuadAttributes::Damage(bool isBoss) const {
    return isBoss ? Curve(bossdamage_growthRate, bossdamage_curveShape, bossdamage_multiplier, bossdamage_offset,
                          bossdamage_extraIncreaseStartingChapter, bossdamage_extraIncreaseEndChapter,
                          bossdamage_extraIncreaseMultiplier)
                  : Curve(enemydamage_growthRate, enemydamage_curveShape, enemydamage_multiplier, enemydamage_offset,
                          enemydamage_extraIncreaseStartingChapter, enemydamage_extraIncreaseEndChapter,
                          enemydamage_extraIncreaseMultiplier);
}

// An empty text means no remote value and is passed over without an error. A faulty one is dropped
// whole, so the multipliers in use never mix old and new fields.
void EnemyHealthAndDamageManager::ApplyMultipliersJson(std::string_view text) {
    if (text.empty()) return;
    if (std::optional<Multipliers> parsed = Multipliers::FromJson(text, "multipliers_config")) multipliers = *parsed;
}

void EnemyHealthAndDamageManager::ApplyQuadAttributesJson(std::string_view text) {
    if (text.empty()) return;
    if (std::optional<QuadAttributes> parsed = QuadAttributes::FromJson(text, "quad_attributes")) {
        quadAttributes = *parsed;
    }
}

// An unknown ID logs a warning and still yields a usable pair, 4 health and 0.7 damage, so callers
// need no failure path.
EnemyAttributes EnemyHealthAndDamageManager::GetEnemyAttributes(int32_t enemyID) const {
    if (enemyID == 1) return {enemyAHealth, enemyADamage};
    if (enemyID == 2) return {enemyBHealth, enemyBDamage};
    platform::Log::Warning("Enemy ID " + std::to_string(enemyID) + " not found. Returning default attributes.");
    return {4, 0.7};
}

EnemyAttributes EnemyHealthAndDamageManager::GetBossAttributes(int32_t bossID) const {
    if (bossID == 1) return {bossAHealth, bossADamage};
    platform::Log::Warning("Boss ID " + std::to_string(bossID) + " not found. Returning default attributes.");
    return {1500, 15};
}

// The two modes use different inputs: the curve takes chaptersPerWorld and ignores world, while
// the power form multiplies by world and ignores chaptersPerWorld. Health and damage are scaled
// separately, each with its own parameters.
EnemyAttributes EnemyHealthAndDamageManager::ScaledAttributes(int32_t id, bool isBoss, int32_t chapterTotal,
                                                              int32_t world, int32_t chaptersPerWorld) const {
    const EnemyAttributes base = isBoss ? GetBossAttributes(id) : GetEnemyAttributes(id);
    if (quadAttributes.useQuad) {
        return {CurveValue(base.InitialHealth, chapterTotal, quadAttributes.Health(isBoss), chaptersPerWorld),
                CurveValue(base.InitialDamage, chapterTotal, quadAttributes.Damage(isBoss), chaptersPerWorld)};
    }
    const float healthExponent = isBoss ? multipliers.bossHealthMultiplier : multipliers.enemyHealthMultiplier;
    const float damageExponent = isBoss ? multipliers.bossDamageMultiplier : multipliers.enemyDamageMultiplier;
    return {PowerValue(base.InitialHealth, chapterTotal, healthExponent, world),
            PowerValue(base.InitialDamage, chapterTotal, damageExponent, world)};
}

// Uses the boss curves on boss 1 whatever useQuad says, so changes to the boss fields of
// quadAttributes reach the rank challenge even while normal chapters use the power form.
EnemyAttributes EnemyHealthAndDamageManager::RankChallengeAttributes(int32_t rankChapter,
                                                                     int32_t chaptersPerWorld) const {
    const EnemyAttributes base = GetBossAttributes(1);
    return {CurveValue(base.InitialHealth, rankChapter, quadAttributes.Health(true), chaptersPerWorld),
            CurveValue(base.InitialDamage, rankChapter, quadAttributes.Damage(true), chaptersPerWorld)};
}

// The level's value is the health of the whole run, split evenly over its enemies: 1200 over 4
// waves of 5 gives 60 each, and a divider of 10 then gives 6 damage. The product is taken in 64
// bits so that large counts cannot overflow. Both counts and the divider must be nonzero.
EnemyAttributes EnemyHealthAndDamageManager::DungeonAttributes(const DungeonRun& dungeon) {
    const double health = Calculations::CalculateDungeonValue(dungeon.Level(), dungeon.EnemyBaseHealthValue(),
                                                              dungeon.EnemyBaseHealthFactor()) /
                          (int64_t{dungeon.EnemyCountPerWave()} * dungeon.Waves());
    return {health, health / dungeon.DamageFromHealthDivider()};
}

double EnemyHealthAndDamageManager::PowerValue(double base, int32_t chapterTotal, float exponent, int32_t world) {
    // The growth factor is rounded to 32-bit before it scales the 64-bit base.
    const float growth = static_cast<float>(std::pow(static_cast<double>(chapterTotal), static_cast<double>(exponent)));
    // With base 10, chapter total 4, exponent 0.5 and world 2, growth is 2 and the result 40. At
    // chapter total 1 growth is 1 for any exponent, leaving base times world.
    return base * growth * world;
}

// Gives base * ((chapterTotal - 1)^curveShape * growth + multiplier * chapterTotal + offset). For
// base 10, chapter total 3, growth 0.5, shape 2, multiplier 1 and offset 1 that is (2 + 3 + 1) *
// 10 = 60. chapterTotal should be at least 1, since a negative number raised to a fractional power
// is not a number.
double EnemyHealthAndDamageManager::CurveValue(double base, int32_t chapterTotal, const CurveParameters& curve,
                                               int32_t chaptersPerWorld) {
    // 64-bit products: the bounds of remote values must not overflow before the clamp.
    const int64_t start = int64_t{chaptersPerWorld} * curve.extraIncreaseStartingChapter;
    // This bound limits the distance past start, not the chapter total itself. With 10 chapters
    // per world, a start of 2 and an end of 3, start is 20 and the limit 30: total 35 gives extra
    // 15, and from total 50 onwards extra stays at 30.
    const int64_t end = int64_t{chaptersPerWorld} * curve.extraIncreaseEndChapter;
    int64_t extra = chapterTotal - start;
    if (extra < 0) {
        extra = 0;
    } else if (extra > end) {
        extra = end;
    }
    // extra lies within 0 .. chapterTotal here, so it fits the 32-bit float arithmetic below.
    const float growth = curve.growthRate * (curve.extraIncreaseMultiplier * static_cast<float>(extra) + 1.0f);
    const float linear = curve.multiplier * static_cast<float>(chapterTotal);
    // At chapter total 1 the power term is zero for a positive curveShape, so the first value is
    // (multiplier + offset) * base.
    return (std::pow(static_cast<double>(chapterTotal - 1), static_cast<double>(curve.curveShape)) * growth + linear +
            curve.offset) *
           base;
}

bool EnemyHealthAndDamageManager::LoadAsset(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return false;
    // Starting from the current values means that a field left alone by a read keeps what the
    // manager already has.
    AuthoredValues loaded{enemyAHealth, enemyADamage, enemyBHealth, enemyBDamage,
                          bossAHealth,  bossADamage,  multipliers,  quadAttributes};
    // Health must be above zero because it later becomes a divisor in the health fraction; damage
    // may be zero, which makes a harmless enemy.
    data->ReadAbove("enemyA_health", loaded.enemyAHealth, 0.0);
    data->ReadAtLeast("enemyA_damage", loaded.enemyADamage, 0.0);
    data->ReadAbove("enemyB_health", loaded.enemyBHealth, 0.0);
    data->ReadAtLeast("enemyB_damage", loaded.enemyBDamage, 0.0);
    data->ReadAbove("bossA_health", loaded.bossAHealth, 0.0);
    data->ReadAtLeast("bossA_damage", loaded.bossADamage, 0.0);
    if (std::optional<DataFile> m = data->Object("multipliers_config")) {
        ForEachField(loaded.multipliers, [&](std::string_view key, auto& field) { m->Read(key, field); });
        // A nested object tracks its own faults, so they are passed up to the file; otherwise the
        // final check would miss them.
        if (!m->ok()) data->Fail("multipliers_config", "has faulty keys");
    }
    if (std::optional<DataFile> q = data->Object("quad_attributes")) {
        ForEachQuadField(loaded.quadAttributes, [&](std::string_view key, auto& field) {
            // Enforces while reading the same lower bound that EndChapterFault applies to JSON
            // texts, so neither route lets a negative limit reach CurveValue. The compile-time
            // test keeps the integer check away from the float and bool fields.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int32_t>) {
                if (key.ends_with("_extraIncreaseEndChapter")) {
                    q->ReadAtLeast(key, field, 0);
                    return;
                }
            }
            q->Read(key, field);
        });
        if (!q->ok()) data->Fail("quad_attributes", "has faulty keys");
    }
    // Testing once after all the reads lets one load report faults in several keys, and nothing
    // below can fail halfway through the copy.
    if (!data->ok()) return false;
    multipliers = loaded.multipliers;
    enemyAHealth = loaded.enemyAHealth;
    enemyADamage = loaded.enemyADamage;
    enemyBHealth = loaded.enemyBHealth;
    enemyBDamage = loaded.enemyBDamage;
    bossAHealth = loaded.bossAHealth;
    bossADamage = loaded.bossADamage;
    quadAttributes = loaded.quadAttributes;
    return true;
}

}  // namespace rw
