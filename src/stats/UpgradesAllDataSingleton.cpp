/*
 * Rebuilds the combat stats from upgrade levels plus ability, card and rank bonuses, then
 * estimates damage per second from the results. Start hooks the stat and player-data events and
 * runs the first pass. UpdateAllStats writes value and valueWithoutPotions into the shared
 * definitions, runs the estimate, then notifies the upgrade rows and the turret's health.
 * CalculateATKS works on those stored values and does not recompute them, so a changed level or
 * bonus shows in it after a stat pass. SetDefinitions has to run before either, because both
 * dereference the named stat pointers.
 */
#include "stats/UpgradesAllDataSingleton.h"

#include <cmath>
#include <string>

#include <algorithm>

#include "combat/HealthManager.h"
#include "combat/PlayerTurret.h"
#include "combat/Spawner.h"
#include "combat/TowerSwitch.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
using Type = UpgradesData::UpgradeType;
using Ability = AbilityTotalsSource::AbilityType;

// A percentage as the factor (1 + percent / 100), formed in 32-bit arithmetic.
float PercentFactor(float percent) { return percent / 100.0f + 1.0f; }

// A null label is skipped, so the estimate can run without its texts.
void Show(platform::Text* text, double value) {
    if (text) text->text = StringManager::FormatCashDouble(value);
}
}  // namespace

// Keeps pointers into the caller's vector, which must therefore outlive this object's use of them
// and must not reallocate or reorder afterwards.
void UpgradesAllDataSingleton::SetDefinitions(std::vector<UpgradesData>& definitions) {
    // The enum value indexes this array, so the slots must follow the numbering of UpgradeType:
    // SupremeATK is 10 and fills the slot at index 10. A new type needs its slot at the matching
    // position.
    UpgradesData** fields[] = {&attack,         &attackSpeed, &criticalChance, &criticalFactor, &attackRange,
                               &damagePerMeter, &health,      &healthRegen,    &defensePercent, &defenseAbsolute,
                               &supremeATK,     &supremeHP,   &bossDamage,     &idleTime,       &skillCooldown};
    upgradesAllData.clear();
    for (UpgradesData& data : definitions) {
        upgradesAllData.push_back(&data);
        *fields[static_cast<size_t>(data.upgradeType)] = &data;
    }
}

void UpgradesAllDataSingleton::Start() {
    GameEvents::StatsUpdate.Add(this, [this] { UpdateAllStats(); });
    // A purchase event reruns the estimate alone, on the values already stored; new stat values
    // come from the other two events.
    GameEvents::UpgradePurchased.Add(this, [this] { CalculateATKS(); });
    GameEventsAbz::OnPlayerDataChanged.Add(this, [this] { UpdateAllStats(); });
    UpdateAllStats();
    CalculateATKS();
}

void UpgradesAllDataSingleton::UpdateAllStats() {
    // Attack, health and regeneration read the supreme values as they stand, so those go first
    // whatever the order of the definitions.
    UpdateValue(*supremeATK);
    UpdateValue(*supremeHP);
    // The supreme pair is computed again here with the same result, since a value is built from
    // level and curve and not from its previous value.
    for (UpgradesData* data : upgradesAllData) UpdateValue(*data);
    CalculateATKS();
    if (Instance && playerData && playerData->debugMenuEnabled) platform::Log::Info("Updating all stats");
    if (upgradesUIParent) {
        // Rows are told after the loop above, so they find this pass's values; children without an
        // UpgradeItem are passed over.
        for (platform::Transform* child : upgradesUIParent->transform().children()) {
            if (auto* row = child->gameObject()->GetComponent<UpgradeItem>()) row->UpdateStats();
        }
    }
    if (PlayerTurret::Instance && PlayerTurret::Instance->healthManager) {
        PlayerTurret::Instance->healthManager->UpdateHealth();
    }
}

// A total of 25 gives 1.25, and a total of 0 gives the neutral 1.
float UpgradesAllDataSingleton::AbilityFactor(Ability type) const {
    return PercentFactor(abilities->GetTotalValueOfType(type));
}

float UpgradesAllDataSingleton::EnemiesPerWave() const { return static_cast<float>(spawner ? spawner->enemyCount : 0); }

float UpgradesAllDataSingleton::StoppingDistance() const {
    return TowerSwitch::Instance ? TowerSwitch::Instance->stoppingDistance : 0.0f;
}

// A remote curve can make a value undefined (inf - inf, 0 x inf); a NaN passes every comparison, so a
// tower with NaN health could never fall. It counts as 0.
void UpgradesAllDataSingleton::UpdateValue(UpgradesData& data) const {
    ComputeValue(data);
    // The two values are tested separately because they can come from different calculations, so
    // one may be NaN while the other is usable. Infinity is not NaN and stays.
    if (std::isnan(data.value) || std::isnan(data.valueWithoutPotions)) {
        platform::Log::Warning("Upgrade value of " + std::string(UpgradesData::UpgradeTypeName(data.upgradeType)) +
                               " is not a number; 0 is used");
        if (std::isnan(data.value)) data.value = 0;
        if (std::isnan(data.valueWithoutPotions)) data.valueWithoutPotions = 0;
    }
}

// Cases that return have filled both values themselves; cases that break set only value and share
// the copy at the end.
void UpgradesAllDataSingleton::ComputeValue(UpgradesData& data) const {
    const auto plain = [&data](float potionMult, float abilityMult) {
        return Calculations::CalculateUpgradeValue(data.level, data.baseValue, data.startValue, potionMult,
                                                   abilityMult);
    };
    const int32_t rank = playerData ? playerData->rankChallengeLevel : 0;
    switch (data.upgradeType) {
        case Type::Attack: {
            // narrowing: the supreme multiplier is formed in 32-bit arithmetic
            const float supreme = PercentFactor(static_cast<float>(supremeATK->value));
            const float rankFactor = PercentFactor(ranks->RankATKPercent(rank));
            // Card percentages are summed before they are applied: 20 and 30 go in as 50, not as
            // two successive factors.
            const double cardPercent = cards->FirstWeaponATK() + cards->GetOwnedATK();
            const double companionsPercent = cards->GetOwnedCompanionsATK();
            const bool potion = playerData && playerData->potionA;
            // Both calls share the same captured inputs and differ in the flag alone, so a gap
            // between the two results comes from potions.
            const auto value = [&](bool withPotions) {
                return Calculations::CalculateUpgradeValueATK(data.level, data.baseValue, data.startValue, supreme,
                                                              AbilityFactor(Ability::Attack), rankFactor, withPotions,
                                                              cardPercent, companionsPercent, potion);
            };
            data.value = value(true);
            data.valueWithoutPotions = value(false);
            return;
        }
        case Type::Health:
        case Type::HealthRegen: {
            // narrowing: the supreme multiplier is formed in 32-bit arithmetic
            const float supreme = PercentFactor(static_cast<float>(supremeHP->value));
            const float rankFactor = PercentFactor(ranks->RankHPPercent(rank));
            // Health and regeneration differ in this ability total; supreme, rank, card and potion
            // inputs are common to both.
            const float ability =
                AbilityFactor(data.upgradeType == Type::Health ? Ability::Health : Ability::HealthRegen);
            const double cardPercent = cards->FirstArmorHP() + cards->GetOwnedHP();
            const bool potion = playerData && playerData->potionB;
            const auto value = [&](bool withPotions) {
                return Calculations::CalculateUpgradeValueHP(data.level, data.baseValue, data.startValue, supreme,
                                                             ability, rankFactor, withPotions, cardPercent, potion);
            };
            data.value = value(true);
            data.valueWithoutPotions = value(false);
            return;
        }
        case Type::AttackTime: {
            const float ability = AbilityFactor(Ability::AttackTime);
            // The potion swaps a multiplier of 1 for 1.5, while the ability factor enters both
            // values.
            data.value = plain(playerData && playerData->potionC ? 1.5f : 1.0f, ability);
            data.valueWithoutPotions = plain(1, ability);
            return;
        }
        case Type::CriticalFactor:
            // The ability scales the finished curve result: a curve value of 2 with a 50 percent
            // total gives 3.
            data.value = plain(1, 1) * AbilityFactor(Ability::CriticalFactor);
            break;
        case Type::AttackRange:
            // Twice the stopping distance is added on top of the curve: 30 with a distance of 5
            // becomes 40.
            data.value = plain(1, 1) + 2.0f * StoppingDistance();
            break;
        default:
            data.value = plain(1, 1);
            break;
    }
    data.valueWithoutPotions = data.value;
}

// Ten enemies are neutral. With the default slope of 0.025, 30 enemies give 1.5 and an absent
// spawner, counted as 0, gives 0.75.
float UpgradesAllDataSingleton::RemapA(float x) const { return (x - 10.0f) * remapAValue + 1.0f; }

float UpgradesAllDataSingleton::RemapB(float x) const { return (x - 10.0f) * remapBValue + 1.0f; }

// Takes off 0.06 per slot beyond the first: 1 slot gives 1, 3 give 0.88, and from 6 on the floor
// of 0.7 holds. Zero slots would give 1.06 and are capped at 1.
float UpgradesAllDataSingleton::RemapSlots(float x) { return std::clamp((x - 1.0f) * -0.06f + 1.0f, 0.7f, 1.0f); }

void UpgradesAllDataSingleton::CalculateATKS() {
    const double T = TowerPart();
    const double K = SkillsPart();
    const double C = CompanionsPart();
    Show(playerATKsText, T);
    Show(skillsATKsText, K);
    Show(companionsATKsText, C);
    if (playerData) playerData->globalATKstrenght = T + K + C;
}

double UpgradesAllDataSingleton::TowerPart() const {
    const double A = attack->valueWithoutPotions;
    // Critical chance takes the default case, where both values are equal, so no potion enters
    // here.
    const double CC = criticalChance->value;
    const double CF = criticalFactor->valueWithoutPotions;
    const float D = playerData ? playerData->delayBtwAttacks : 1.0f;
    // narrowing: the shot interval is formed in 32-bit arithmetic
    const float interval = D / (static_cast<float>(attackSpeed->valueWithoutPotions) + 1.0f) + 0.25f;
    // Average hit over shot interval. Attack 100, chance 20, factor 2, delay 1 and speed 1 give
    // 120 / 0.75 = 160 at ten enemies. The added 0.25 limits what more attack speed can gain.
    return (A + A * (CC / 100) * (CF - 1)) / interval * playerATKSMultiplier * RemapA(EnemiesPerWave());
}

double UpgradesAllDataSingleton::SkillsPart() const {
    const int32_t count = cards->EquippedSkillCount();
    double sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const SkillCardStats card = cards->EquippedSkill(i);
        // Strength as a share of attack: ATK 200, Amount 3, Cooldown 10 and AoE 5 give 6 / 12 * 2
        // = 1.
        const double b = (card.ATK / 100 * card.Amount) / (card.Cooldown * 1.2) * (card.AoE / 5.0f + 1.0f);
        double a = 0.6f * b;  // the balance sheet's 0.6 is a 32-bit constant
        // Projectiles keep the 0.6 share set above, whatever they target; the branches below
        // replace it for the rest.
        if (card.targetsEnemy && !card.isProjectile) {
            a = b;
        } else if (!card.targetsEnemy && !card.isProjectile) {
            // A mine skips the indirect-hit multiplier because its own follows: by default it ends
            // at 0.5 of b, not 0.2.
            a = card.isMine ? b : b * skillsIfNotDirectHitMultiplier;
        }
        if (card.isMine) a *= skillsIsMineMultiplier;
        sum += a * skillsATKSMultiplier;
    }
    return sum * RemapB(EnemiesPerWave()) * RemapSlots(static_cast<float>(count)) * attack->valueWithoutPotions;
}

double UpgradesAllDataSingleton::CompanionsPart() const {
    const int32_t count = cards->EquippedCompanionCount();
    double sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CompanionCardStats card = cards->EquippedCompanion(i);
        // ATK 100 with a delay of 0.75 adds 1 / 1 * 0.4, so 0.4 of the attack value before the
        // slot and enemy factors.
        sum += (card.ATK / 100) / (card.delayBtwAttacks + 0.25f) * companionATKSMultiplier;
    }
    return attack->valueWithoutPotions * sum * RemapSlots(static_cast<float>(count)) * RemapB(EnemiesPerWave());
}

}  // namespace rw
