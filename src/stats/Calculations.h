#pragma once
#include <cstdint>

namespace rw {

// The game's pure formulas. Every result is 64-bit; the terms that the balance data defines in 32-bit
// arithmetic are formed in float first and then widened (each one marked in the source).
class Calculations {
public:
    static double CalculateUpgradeValue(int32_t level, double basevalue, float startValue, float potionMult,
                                        float abilityMult);
    // cardPercent: the first weapon slot's ATK plus the owned-cards attack bonus; companionsPercent: the owned
    // companions' attack bonus; potionActive: the attack potion runs (it counts only withPotions).
    static double CalculateUpgradeValueATK(int32_t level, double basevalue, float startValue, float supremeMult,
                                           float abilityMult, float resurgenceMult, bool withPotions,
                                           double cardPercent, double companionsPercent, bool potionActive);
    // cardPercent: the first armor slot's HP plus the owned-cards health bonus; potionActive: the health potion.
    static double CalculateUpgradeValueHP(int32_t level, double basevalue, float startValue, float supremeMult,
                                          float abilityMult, float resurgenceMult, bool withPotions, double cardPercent,
                                          bool potionActive);

    static double CalculateUpgradeCost(int32_t level, double basevalue, float factor);
    static double CalculateUpgradeCostQuadratic(int32_t level, float growthRate, float Multiplier, float Offset,
                                                float curveShape);
    // The power-law prices of the levels currentLevel + 1 .. currentLevel + numberOfLevels.
    static double CalculateTotalCostForLevels(int32_t currentLevel, int32_t numberOfLevels, float growthRate,
                                              float Multiplier, float Offset, float curveShape);
    static double CalculateUpgradeCostLinear(int32_t level, double basevalue, float linear);

    static double CalculateDungeonValue(int32_t level, double basevalue, float factor);
    static double CalculateDungeonRewardValue(int32_t level, double basevalue, float factor, float linearAddition);
    static double CalculateGearValue(int32_t level, int32_t id, int32_t rarity, double basevalue, float constantvalue,
                                     float factor, int32_t amountperrarity, float levelFactor);

    // bonus, dpaFactor1 and dpaFactor2 take no part; every generator caller passes the same list.
    static double CalculateGeneratorIncomePerSecond(int32_t level, float bonus, float cpsMultiplier, float basevalue,
                                                    float dpaFactor1, float dpaFactor2, int32_t sheepCount,
                                                    float cpsTimeBoostMultiplier);
    static double CalculateGeneratorIncomePerSession(int32_t level, float basevalue, float secondsToComplete,
                                                     float cpsMultiplier, int32_t sheepCount,
                                                     float cpsTimeBoostMultiplier);
    static double CalculateNextDifference(int32_t level, float bonus, float cpsMultiplier, float basevalue,
                                          float dpaFactor1, float dpaFactor2, int32_t sheepCount,
                                          float cpsTimeBoostMultiplier);
    static double CalculateGeneratorUpgradeCostNew(int32_t level, double startingCost, float upgradeCostMultFactor,
                                                   int32_t discountLevel, float costDiscount);
    static double CalculateSheepCost(int32_t level, double startingCost, float upgradeCostMultFactor);

    // min is tested first, so min wins when min > max.
    static double Clamp(double value, double min, double max);
};

}  // namespace rw
