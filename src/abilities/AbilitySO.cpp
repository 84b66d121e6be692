/*
 * Reads the ability list and star-rank weights from a data file and accepts them only as a whole.
 * ReadAbility checks one entry, and AbilityData::Load collects the entries and checks rules that
 * span them. A failed check does not stop the reading, so several mistakes can be found in one
 * pass, but any of them makes the result empty.
 */
#include "abilities/AbilitySO.h"

#include <algorithm>

#include "core/DataFile.h"

namespace rw {
namespace {

// A name's position is cast straight to AbilityType, so the order must match the enum: "Health" at
// index 3 becomes the enumerator with value 3.
constexpr std::array<const char*, 9> kTypeNames{"Attack",     "AttackTime", "CriticalFactor", "Health",  "HealthRegen",
                                                "BossDamage", "SkillDMG",   "CompanionATK",   "GoldRate"};

std::optional<AbilitySO> ReadAbility(DataFile& entry) {
    AbilitySO ability;
    std::string type;
    std::vector<double> values;
    bool ok = entry.ReadAbove("id", ability.id, 0);
    // The read stands left of && so that it still runs after an earlier failure.
    ok = entry.Read("abilityName", ability.abilityName) && ok;
    ok = entry.Read("sprite", ability.sprite) && ok;
    if (entry.Read("abilityType", type)) {
        const auto it = std::find(kTypeNames.begin(), kTypeNames.end(), type);
        if (it == kTypeNames.end()) {
            ok = entry.Fail("abilityType", "must be one of Attack .. GoldRate");
        } else {
            ability.abilityType = static_cast<AbilitySO::AbilityType>(it - kTypeNames.begin());
        }
    } else {
        ok = false;
    }
    if (entry.Read("value", values)) {
        if (values.size() != AbilitySO::kStarRanks) {
            ok = entry.Fail("value", "must hold 7 numbers, one per star rank");
        } else {
            std::copy(values.begin(), values.end(), ability.value.begin());
            // Keeps the authored numbers apart from value, which remote configuration may
            // overwrite.
            ability.default_Value = ability.value;
        }
    } else {
        ok = false;
    }
    if (!ok) return std::nullopt;
    return ability;
}

}  // namespace

std::optional<AbilityData> AbilityData::Load(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return std::nullopt;
    AbilityData result;
    bool ok = true;
    for (DataFile& entry : data->Items("abilities")) {
        std::optional<AbilitySO> ability = ReadAbility(entry);
        if (!ability) {
            ok = false;
            // A broken entry is left out, but the following ones are still checked.
            continue;
        }
        for (const AbilitySO& other : result.abilities) {
            if (other.id == ability->id) ok = entry.Fail("id", "must differ from every other ability's");
        }
        // A duplicate is stored as well, so later entries are compared with it too; the load fails
        // in the end regardless.
        result.abilities.push_back(std::move(*ability));
    }
    if (result.abilities.empty()) ok = data->Fail("abilities", "must hold at least one ability") && false;
    std::vector<double> weights;
    if (data->Read("starRankProbabilities", weights)) {
        const bool negative = std::any_of(weights.begin(), weights.end(), [](double w) { return w < 0; });
        // More than seven weights are allowed, fewer are not, and 0 is a valid weight.
        if (weights.size() < AbilitySO::kStarRanks || negative) {
            ok = data->Fail("starRankProbabilities", "must hold at least 7 weights of 0 or more");
        } else {
            result.starRanks.starRankProbabilities = weights;
            result.starRanks.default_StarRankProbabilities = weights;
        }
    } else {
        ok = false;
    }
    // Also asks the file itself, so a problem recorded there rejects the data even when ok is
    // still true.
    if (!ok || !data->ok()) return std::nullopt;
    return result;
}

}  // namespace rw
