#pragma once
#include <cstdint>
#include <vector>

#include "platform/Singleton.h"
#include "stats/AbilityTotalsSource.h"
#include "stats/CardBonusSource.h"
#include "stats/RankBonusSource.h"

namespace rw::platform {
class Text;
}

namespace rw {

class PlayerData;
class Spawner;
class UpgradesData;

// Owns the recomputation of every combat stat from the upgrade levels and the bonuses of the other
// systems, always from scratch, and the estimate of the player's damage per second derived from them.
class UpgradesAllDataSingleton : public platform::Singleton<UpgradesAllDataSingleton> {
public:
    std::vector<UpgradesData*> upgradesAllData;
    UpgradesData* attack = nullptr;
    UpgradesData* attackSpeed = nullptr;
    UpgradesData* criticalChance = nullptr;
    UpgradesData* criticalFactor = nullptr;
    UpgradesData* attackRange = nullptr;
    UpgradesData* damagePerMeter = nullptr;
    UpgradesData* health = nullptr;
    UpgradesData* healthRegen = nullptr;
    UpgradesData* defensePercent = nullptr;
    UpgradesData* defenseAbsolute = nullptr;
    UpgradesData* supremeATK = nullptr;
    UpgradesData* supremeHP = nullptr;
    UpgradesData* bossDamage = nullptr;
    UpgradesData* idleTime = nullptr;
    UpgradesData* skillCooldown = nullptr;
    platform::GameObject* upgradesUIParent = nullptr;
    float playerATKSMultiplier = 1;
    float companionATKSMultiplier = 0.4f;
    float skillsATKSMultiplier = 0.13f;
    float skillsIfNotDirectHitMultiplier = 0.4f;
    float skillsIsMineMultiplier = 0.5f;
    float remapAValue = 0.025f;
    float remapBValue = 0.025f;
    platform::Text* playerATKsText = nullptr;
    platform::Text* skillsATKsText = nullptr;
    platform::Text* companionsATKsText = nullptr;
    int32_t enemyCount = 0;  // not read by the estimate: the spawner's own count is
    PlayerData* playerData = nullptr;
    Spawner* spawner = nullptr;

    // The bonus systems; never null.
    const AbilityTotalsSource* abilities = &kNoAbilities;
    const CardBonusSource* cards = &kNoCards;
    const RankBonusSource* ranks = &kNoRankBonus;

    // Points `upgradesAllData` at every definition, in their order, and each stat field at the one of its type.
    void SetDefinitions(std::vector<UpgradesData>& definitions);

    void UpdateAllStats();
    void CalculateATKS();
    // One definition's `value` and `valueWithoutPotions`, by its type.
    void UpdateValue(UpgradesData& data) const;

    float RemapA(float x) const;
    float RemapB(float x) const;
    static float RemapSlots(float x);

protected:
    void Start() override;

private:
    void ComputeValue(UpgradesData& data) const;
    double TowerPart() const;
    double SkillsPart() const;
    double CompanionsPart() const;
    float AbilityFactor(AbilityTotalsSource::AbilityType type) const;
    float StoppingDistance() const;
    float EnemiesPerWave() const;

    static inline const NoAbilities kNoAbilities;
    static inline const NoCards kNoCards;
    static inline const NoRankBonus kNoRankBonus;
};

}  // namespace rw
