/*
 * Computes upgrade values, prices and incomes from the arguments alone, with no state and no
 * required call order. Several public methods are thin wrappers around shared curves: a factor
 * raised to a level, a power law with a linear term, the generator income, and the level value
 * with its card bonus. The products formed in float must stay that way to keep the results, since
 * a 32-bit float holds whole numbers exactly only up to 16,777,216.
 */
#include "stats/Calculations.h"

#include <cmath>

namespace rw {
namespace {

// Level 0 gives basevalue itself; factor 2, level 3 and basevalue 10 give 8 × 10 = 80.
double Exponential(double factor, int64_t level, double basevalue) {
    return std::pow(factor, static_cast<double>(level)) * basevalue;
}

// Level 4 with growthRate 2, Multiplier 3, Offset 1 and curveShape 0.5 costs 2 × 2 + 12 + 1 = 17.
double PowerLawCost(int64_t level, float growthRate, float Multiplier, float Offset, float curveShape) {
    const float linearTerm = static_cast<float>(level) * Multiplier;  // 32-bit by definition of the curve
    return std::pow(static_cast<double>(level), static_cast<double>(curveShape)) * growthRate + linearTerm + Offset;
}

// Income per second is the income of a one-second session (multiplying by 1 is exact).
double GeneratorIncome(int64_t level, float basevalue, float secondsToComplete, float cpsMultiplier, int32_t sheepCount,
                       float cpsTimeBoostMultiplier) {
    const float income = static_cast<float>(level) * basevalue;  // 32-bit by definition of the curve
    const float boost = cpsTimeBoostMultiplier + 1.0f;           // 32-bit by definition of the curve
    // Each whole step of cpsMultiplier doubles the income, and the added ones keep zero sheep or
    // zero boost neutral. Level 10, basevalue 2, one second, cpsMultiplier 3, 4 sheep and a time
    // boost of 0.5 give 8 × 20 × 1 × 5 × 1.5 = 1200.
    return std::pow(2.0, static_cast<double>(cpsMultiplier)) * income * secondsToComplete *
           (static_cast<double>(sheepCount) + 1.0) * boost;
}

// The shared part of the attack and health values: P × ((L − 1) × basevalue + startValue) × (1 + card / 100).
double CardValue(int32_t level, double basevalue, float startValue, bool potionDoubles, double cardPercent) {
    const double potion = potionDoubles ? 2.0 : 1.0;
    // Level 1 yields startValue alone. Level 11, basevalue 5, startValue 10 and a card bonus of 50
    // with the potion give 2 × 60 × 1.5 = 180. The level is widened before 1 is taken off, so the
    // subtraction cannot overflow 32 bits.
    return potion * ((static_cast<double>(level) - 1.0) * basevalue + startValue) * (1.0 + cardPercent / 100.0);
}

}  // namespace

double Calculations::CalculateUpgradeValue(int32_t level, double basevalue, float startValue, float potionMult,
                                           float abilityMult) {
    // The two multipliers are plain factors, not percentages: 1 means no bonus, and 0 makes the
    // whole value 0.
    return ((static_cast<double>(level) - 1.0) * basevalue + startValue) * abilityMult * potionMult;
}

double Calculations::CalculateUpgradeValueATK(int32_t level, double basevalue, float startValue, float supremeMult,
                                              float abilityMult, float resurgenceMult, bool withPotions,
                                              double cardPercent, double companionsPercent, bool potionActive) {
    // Card and companion percentages multiply instead of adding up: 50 and 20 give 1.5 × 1.2 =
    // 1.8, not 1.7.
    return CardValue(level, basevalue, startValue, withPotions && potionActive, cardPercent) *
           (1.0 + companionsPercent / 100.0) * supremeMult * abilityMult * resurgenceMult;
}

// Shares CardValue with the attack value but has no companions term; a running potion changes
// nothing unless withPotions is set.
double Calculations::CalculateUpgradeValueHP(int32_t level, double basevalue, float startValue, float supremeMult,
                                             float abilityMult, float resurgenceMult, bool withPotions,
                                             double cardPercent, bool potionActive) {
    return CardValue(level, basevalue, startValue, withPotions && potionActive, cardPercent) * supremeMult *
           abilityMult * resurgenceMult;
}

double Calculations::CalculateUpgradeCost(int32_t level, double basevalue, float factor) {
    return Exponential(factor, level, basevalue);
}

double Calculations::CalculateUpgradeCostQuadratic(int32_t level, float growthRate, float Multiplier, float Offset,
                                                   float curveShape) {
    return PowerLawCost(level, growthRate, Multiplier, Offset, curveShape);
}

// Adds the prices one level at a time, so the running time grows with numberOfLevels, and a count
// of zero or less returns 0. The current level itself is not charged: currentLevel 4 and
// numberOfLevels 3 add the prices of levels 5, 6 and 7.
double Calculations::CalculateTotalCostForLevels(int32_t currentLevel, int32_t numberOfLevels, float growthRate,
                                                 float Multiplier, float Offset, float curveShape) {
    double total = 0;
    // Levels are formed in 64 bits: the levels after the largest 32-bit one still have their prices.
    for (int64_t i = 1; i <= numberOfLevels; ++i) {
        total += PowerLawCost(currentLevel + i, growthRate, Multiplier, Offset, curveShape);
    }
    return total;
}

// Each level adds the same amount: basevalue 100 and linear 2.5 cost 125 at level 10.
double Calculations::CalculateUpgradeCostLinear(int32_t level, double basevalue, float linear) {
    const float levelPrice = static_cast<float>(level) * linear;  // 32-bit by definition of the curve
    return levelPrice + basevalue;
}

double Calculations::CalculateDungeonValue(int32_t level, double basevalue, float factor) {
    return Exponential(factor, level, basevalue);
}

double Calculations::CalculateDungeonRewardValue(int32_t level, double basevalue, float factor, float linearAddition) {
    const float addition = static_cast<float>(level) * linearAddition;  // 32-bit by definition of the curve
    return Exponential(factor, level, basevalue) + addition;
}

// Rarity is the exponent here, while the level only scales the result. The id term is added last,
// so the level does not enlarge it: factor 2, rarity 3, basevalue 10, level 2, levelFactor 0.5, id
// 4 and constantvalue 2 give 80 × 2 + 8 = 168.
double Calculations::CalculateGearValue(int32_t level, int32_t id, int32_t rarity, double basevalue,
                                        float constantvalue, float factor, int32_t /*amountperrarity*/,
                                        float levelFactor) {
    const float levelScale = static_cast<float>(level) * levelFactor + 1.0f;  // 32-bit by definition of the curve
    const float idTerm = static_cast<float>(id) * constantvalue;              // 32-bit by definition of the curve
    return Exponential(factor, rarity, basevalue) * levelScale + idTerm;
}

double Calculations::CalculateGeneratorIncomePerSecond(int32_t level, float /*bonus*/, float cpsMultiplier,
                                                       float basevalue, float /*dpaFactor1*/, float /*dpaFactor2*/,
                                                       int32_t sheepCount, float cpsTimeBoostMultiplier) {
    return GeneratorIncome(level, basevalue, 1.0f, cpsMultiplier, sheepCount, cpsTimeBoostMultiplier);
}

double Calculations::CalculateGeneratorIncomePerSession(int32_t level, float basevalue, float secondsToComplete,
                                                        float cpsMultiplier, int32_t sheepCount,
                                                        float cpsTimeBoostMultiplier) {
    return GeneratorIncome(level, basevalue, secondsToComplete, cpsMultiplier, sheepCount, cpsTimeBoostMultiplier);
}

// Subtracts this level's income per second from the next one's, so the gain carries the sheep and
// boost factors too: basevalue 2, cpsMultiplier 1, one sheep and no boost gain 2 × 2 × 2 = 8 per
// level.
double Calculations::CalculateNextDifference(int32_t level, float /*bonus*/, float cpsMultiplier, float basevalue,
                                             float /*dpaFactor1*/, float /*dpaFactor2*/, int32_t sheepCount,
                                             float cpsTimeBoostMultiplier) {
    // The next level is formed in 64 bits so that the largest 32-bit level has one.
    return GeneratorIncome(int64_t{level} + 1, basevalue, 1.0f, cpsMultiplier, sheepCount, cpsTimeBoostMultiplier) -
           GeneratorIncome(level, basevalue, 1.0f, cpsMultiplier, sheepCount, cpsTimeBoostMultiplier);
}

double Calculations::CalculateGeneratorUpgradeCostNew(int32_t level, double startingCost, float upgradeCostMultFactor,
                                                      int32_t discountLevel, float costDiscount) {
    // costDiscount is a fraction that compounds: 0.1 at discountLevel 2 leaves 0.9 × 0.9 = 0.81 of
    // the price, and discountLevel 0 leaves it whole.
    const double discount = std::pow(1.0 - static_cast<double>(costDiscount), static_cast<double>(discountLevel));
    return discount * std::pow(static_cast<double>(upgradeCostMultFactor), static_cast<double>(level)) * startingCost;
}

double Calculations::CalculateSheepCost(int32_t level, double startingCost, float /*upgradeCostMultFactor*/) {
    // The doubled exponent makes each level 1.5 × 1.5 = 2.25 times dearer: a startingCost of 2
    // gives 2000 at level 0 and 4500 at level 1.
    return startingCost * 1000.0 * std::pow(1.5, 2.0 * level);
}

double Calculations::Clamp(double value, double min, double max) {
    // A NaN value fails both comparisons and comes back unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace rw
