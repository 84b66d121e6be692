/*
 * Pins the upgrade, price, dungeon, gear and generator formulas of rw::Calculations to worked
 * numbers. The tests call the static functions directly and share no state, so they can run in any
 * order. EXPECT_EQ demands the identical double, while EXPECT_DOUBLE_EQ tolerates last-bit
 * differences in some of the longer products. The narrowing tests matter when a formula is
 * rewritten: they fix which intermediate terms are rounded to 32 bits and which stay in 64.
 */
#include "stats/Calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using rw::Calculations;

namespace {

constexpr int32_t kMaxLevel = std::numeric_limits<int32_t>::max();

// 3 × 0.1f rounded to 32 bits, and the same product formed in 64 bits.
constexpr double kThreeTenthsFloat = 0.30000001192092896;
constexpr double kThreeTenthsDouble = 0.30000000447034836;

TEST(CalculationsValue, StartValueAtLevelOneAndBaseValuePerFurtherLevel) {
    struct Case {
        int32_t level;
        double expected;
    };
    // The value is startValue + (level − 1) × baseValue, so level 100 gives 10 + 99 × 3 = 307.
    // Level 0 is not clamped: it falls one step below the start value, 10 − 3 = 7.
    const std::vector<Case> cases = {{0, 7}, {1, 10}, {2, 13}, {3, 16}, {100, 307}};
    for (const auto& c : cases) {
        EXPECT_EQ(Calculations::CalculateUpgradeValue(c.level, 3, 10.0f, 1, 1), c.expected) << c.level;
    }
}

TEST(CalculationsValue, MultipliersScaleTheCurve) {
    // (10 + 1 × 3) × 1.5 × 2 = 39: the multipliers scale the whole sum, not just the start value.
    EXPECT_EQ(Calculations::CalculateUpgradeValue(2, 3, 10.0f, 1.5f, 2.0f), 39.0);
}

TEST(CalculationsValue, AttackWithNeutralBonusesEqualsThePlainCurve) {
    // Potions are counted here but none is active, and the card and companion percentages are 0,
    // so each extra factor is 1 and exact equality holds.
    for (int32_t level : {1, 2, 50}) {
        EXPECT_EQ(Calculations::CalculateUpgradeValueATK(level, 2.5, 20.0f, 1, 1, 1, true, 0, 0, false),
                  Calculations::CalculateUpgradeValue(level, 2.5, 20.0f, 1, 1));
    }
}

TEST(CalculationsValue, AttackCarriesCardsCompanionsAndMultipliers) {
    // 20 × 1.5 (weapon and owned cards) × 1.2 (companions) × 2 × 1.5 × 1.25
    EXPECT_DOUBLE_EQ(Calculations::CalculateUpgradeValueATK(1, 2.5, 20.0f, 2.0f, 1.5f, 1.25f, false, 50, 20, false),
                     135.0);
}

TEST(CalculationsValue, PotionDoublesOnlyWhenActiveAndCounted) {
    struct Case {
        bool withPotions;
        bool potionActive;
        double expected;
    };
    // Doubling needs both flags, so the value without potions can be asked for while a potion is
    // running.
    const std::vector<Case> cases = {{true, true, 40}, {true, false, 20}, {false, true, 20}, {false, false, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(Calculations::CalculateUpgradeValueATK(1, 1, 20.0f, 1, 1, 1, c.withPotions, 0, 0, c.potionActive),
                  c.expected);
        EXPECT_EQ(Calculations::CalculateUpgradeValueHP(1, 1, 20.0f, 1, 1, 1, c.withPotions, 0, c.potionActive),
                  c.expected);
    }
}

TEST(CalculationsValue, HealthCarriesArmorAndMultipliers) {
    // (500 + 80) × 1.1 × 1.5 × 2 × 1.25
    EXPECT_DOUBLE_EQ(Calculations::CalculateUpgradeValueHP(2, 80, 500.0f, 1.5f, 2.0f, 1.25f, true, 10, false), 2392.5);
}

TEST(CalculationsPrice, ExponentialCurveIsFactorToTheLevelTimesBase) {
    // Level 0 costs the bare base because the factor to the power 0 is 1; level 2 costs 1.5² × 10
    // = 22.5.
    EXPECT_EQ(Calculations::CalculateUpgradeCost(0, 10, 1.5f), 10.0);
    EXPECT_EQ(Calculations::CalculateUpgradeCost(1, 10, 1.5f), 15.0);
    EXPECT_EQ(Calculations::CalculateUpgradeCost(2, 10, 1.5f), 22.5);
}

TEST(CalculationsPrice, PowerLawCurve) {
    struct Case {
        int32_t level;
        float growthRate, multiplier, offset, curveShape;
        double expected;
    };
    // The price is growthRate × level^curveShape + multiplier × level + offset. The third row is
    // 0.5 × 2² + 10 × 2 + 10 = 32; at level 0 only the offset of 5 is left.
    const std::vector<Case> cases = {
        {2, 2, 0, 0, 2, 8},         {3, 2, 0, 0, 2, 18}, {2, 0.5f, 10, 10, 2, 32},
        {10, 0.5f, 10, 10, 2, 160}, {0, 1, 1, 5, 2, 5},  {4, 1, 0, 0, 0.5f, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Calculations::CalculateUpgradeCostQuadratic(c.level, c.growthRate, c.multiplier, c.offset, c.curveShape),
            c.expected)
            << c.level;
    }
}

TEST(CalculationsPrice, TotalCostSumsTheLevelsAfterTheCurrentOne) {
    // Levels 2 and 3 are priced, 2 × 2² + 2 × 3² = 8 + 18 = 26; the current level is not counted.
    // A count of zero or less costs nothing.
    EXPECT_EQ(Calculations::CalculateTotalCostForLevels(1, 2, 2, 0, 0, 2), 26.0);
    EXPECT_EQ(Calculations::CalculateTotalCostForLevels(1, 1, 2, 0, 0, 2), 8.0);
    EXPECT_EQ(Calculations::CalculateTotalCostForLevels(1, 0, 2, 0, 0, 2), 0.0);
    EXPECT_EQ(Calculations::CalculateTotalCostForLevels(1, -3, 2, 0, 0, 2), 0.0);
}

TEST(CalculationsPrice, TotalCostEqualsTheSumOfSingles) {
    for (int32_t current : {0, 1, 7, 99, 5000}) {
        for (int32_t count : {1, 10, 50}) {
            // Floating-point addition depends on its order. This loop adds the levels upward from
            // current + 1, and the exact comparison below may fail if the total is summed in
            // another order.
            double singles = 0;
            for (int32_t i = 1; i <= count; ++i) {
                singles += Calculations::CalculateUpgradeCostQuadratic(current + i, 0.5f, 10, 10, 2.2f);
            }
            EXPECT_EQ(Calculations::CalculateTotalCostForLevels(current, count, 0.5f, 10, 10, 2.2f), singles)
                << current << " + " << count;
        }
    }
}

TEST(CalculationsPrice, LinearCurve) {
    // Base price plus level times the step: 10 + 3 × 5 = 25.
    EXPECT_EQ(Calculations::CalculateUpgradeCostLinear(3, 10, 5), 25.0);
    EXPECT_EQ(Calculations::CalculateUpgradeCostLinear(0, 10, 5), 10.0);
}

TEST(CalculationsPrice, HugeLevelsOverflowToInfinityAndNeverWrap) {
    // 1.5^2000 is about 10^352, far beyond the largest double of about 1.8 × 10^308.
    EXPECT_EQ(Calculations::CalculateUpgradeCost(2000, 10, 1.5f), std::numeric_limits<double>::infinity());
    // The levels after the largest 32-bit one keep growing instead of wrapping to negative levels.
    EXPECT_EQ(Calculations::CalculateTotalCostForLevels(kMaxLevel - 1, 3, 1, 0, 0, 1),
              2147483647.0 + 2147483648.0 + 2147483649.0);
    // As a float the largest level becomes 2147483648, which is still positive.
    EXPECT_GT(Calculations::CalculateUpgradeCostLinear(kMaxLevel, 0, 1), 0.0);
}

TEST(CalculationsNarrowing, ThirtyTwoBitTermsAreRoundedToFloat) {
    struct Case {
        std::string formula;
        double actual;
        double expected;
        double wide;  // the result had the term been formed in 64 bits
    };
    // In each row the other terms drop out or leave the result unscaled, so the rounding of one
    // term shows in the result. The last row uses 2^24 + 1, the first whole number a float cannot
    // hold; it rounds to 16777216.
    const std::vector<Case> cases = {
        {"linear price", Calculations::CalculateUpgradeCostLinear(3, 0, 0.1f), kThreeTenthsFloat, kThreeTenthsDouble},
        {"power-law level term", Calculations::CalculateUpgradeCostQuadratic(3, 0, 0.1f, 0, 1), kThreeTenthsFloat,
         kThreeTenthsDouble},
        {"dungeon reward addition", Calculations::CalculateDungeonRewardValue(3, 0, 1, 0.1f), kThreeTenthsFloat,
         kThreeTenthsDouble},
        {"gear level scale", Calculations::CalculateGearValue(3, 0, 0, 1, 0, 1, 5, 0.1f), 1.2999999523162842,
         1.3000000044703484},
        {"gear id term", Calculations::CalculateGearValue(0, 3, 0, 0, 0.1f, 1, 5, 0), kThreeTenthsFloat,
         kThreeTenthsDouble},
        {"generator boost", Calculations::CalculateGeneratorIncomePerSecond(1, 0, 0, 1, 0, 0, 0, 0.1f),
         1.100000023841858, 1.1000000014901161},
        {"generator income", Calculations::CalculateGeneratorIncomePerSession(3, 0.1f, 1, 0, 0, 0), kThreeTenthsFloat,
         kThreeTenthsDouble},
        {"level above 2^24", Calculations::CalculateUpgradeCostLinear(16777217, 0, 1), 16777216.0, 16777217.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.formula;
        // Guards the row itself: if both widths gave the same number, the check above could not
        // tell them apart.
        EXPECT_NE(c.actual, c.wide) << c.formula;
    }
}

TEST(CalculationsNarrowing, SixtyFourBitTermsStayWide) {
    // (1 − costDiscount) is 64-bit: 1 − 0.1f widened, not the float 0.9f.
    EXPECT_EQ(Calculations::CalculateGeneratorUpgradeCostNew(0, 1, 1, 1, 0.1f), 0.8999999985098839);
    // A 32-bit factor enters the power as the float it is.
    EXPECT_EQ(Calculations::CalculateUpgradeCost(10, 1, 1.1f), 2.593743022278593);
    EXPECT_EQ(Calculations::CalculateUpgradeValue(1, 0, 0.1f, 1, 1), 0.10000000149011612);
    // baseValue is 64-bit, so 0.1 comes back unchanged, whereas the 0.1f start value above keeps
    // its float error.
    EXPECT_EQ(Calculations::CalculateUpgradeValue(2, 0.1, 0, 1, 1), 0.1);
}

TEST(CalculationsDungeon, ValueAndRewardCurves) {
    EXPECT_EQ(Calculations::CalculateDungeonValue(0, 100, 1.2f), 100.0);
    EXPECT_DOUBLE_EQ(Calculations::CalculateDungeonValue(2, 100, 1.5f), 225.0);
    // 100 × 1.5² + 2 × 10 = 245: the addition grows with the level and is not scaled by the
    // factor.
    EXPECT_DOUBLE_EQ(Calculations::CalculateDungeonRewardValue(2, 100, 1.5f, 10), 245.0);
}

// The two parts are 120 and 15. The seventh argument, 99, takes no part in the expected result.
TEST(CalculationsGear, RarityPowerLevelScaleAndIdTerm) {
    // 2^3 × 5 × (4 × 0.5 + 1) + 2 × 7.5
    EXPECT_EQ(Calculations::CalculateGearValue(4, 2, 3, 5, 7.5f, 2, 99, 0.5f), 135.0);
}

TEST(CalculationsGenerator, IncomeIsLevelTimesBaseAndDoublesPerMultiplierStep) {
    for (int32_t level : {1, 4, 30}) {
        // The arguments given as 9 must not move the result; level 4 earns 4 × 2.5 = 10.
        EXPECT_EQ(Calculations::CalculateGeneratorIncomePerSecond(level, 9, 0, 2.5f, 9, 9, 0, 0), level * 2.5);
    }
    const double base = Calculations::CalculateGeneratorIncomePerSecond(3, 0, 0, 2, 0, 0, 0, 0);
    // The third argument is an exponent of two: 1 doubles the base of 6, and 3 gives 2³ = 8 times
    // as much.
    EXPECT_EQ(Calculations::CalculateGeneratorIncomePerSecond(3, 0, 1, 2, 0, 0, 0, 0), 2 * base);
    EXPECT_EQ(Calculations::CalculateGeneratorIncomePerSecond(3, 0, 3, 2, 0, 0, 0, 0), 8 * base);
    // The last two arguments act as the factors 1 + 2 and 1 + 0.5, so 6 becomes 27.
    EXPECT_EQ(Calculations::CalculateGeneratorIncomePerSecond(3, 0, 0, 2, 0, 0, 2, 0.5f), 3 * 1.5 * base);
}

TEST(CalculationsGenerator, SessionIncomeIsPerSecondTimesDuration) {
    // Per second this is 3 × 2 × 2 × 2 × 1.5 = 36, so a duration of 4 gives 144. The two functions
    // take their arguments in different orders.
    EXPECT_EQ(Calculations::CalculateGeneratorIncomePerSession(3, 2, 4, 1, 1, 0.5f),
              4 * Calculations::CalculateGeneratorIncomePerSecond(3, 0, 1, 2, 0, 0, 1, 0.5f));
}

TEST(CalculationsGenerator, NextDifference) {
    // Level 4 earns 4 × 2 × 2 = 16 and level 3 earns 12, a difference of 4.
    EXPECT_EQ(Calculations::CalculateNextDifference(3, 0, 1, 2, 0, 0, 0, 0), 4.0);
    // Both largest levels round to the same float, and the next level does not wrap to a negative one.
    EXPECT_EQ(Calculations::CalculateNextDifference(kMaxLevel, 0, 0, 1, 0, 0, 0, 0), 0.0);
}

TEST(CalculationsGenerator, UpgradeCostWithDiscount) {
    // 0.5^2 × 2^3 × 10
    EXPECT_EQ(Calculations::CalculateGeneratorUpgradeCostNew(3, 10, 2, 2, 0.5f), 20.0);
    // With no discount steps 0.5^0 is 1, and at level 0 the growth factor is 1 too, which leaves
    // the base of 10.
    EXPECT_EQ(Calculations::CalculateGeneratorUpgradeCostNew(0, 10, 2, 0, 0.5f), 10.0);
}

TEST(CalculationsGenerator, SheepCost) {
    // The results follow 1000 × second argument × 1.5^(2 × first argument), so the next case is
    // 3000 × 2.25 = 6750. The 123 does not change the plain 3000.
    EXPECT_EQ(Calculations::CalculateSheepCost(0, 3, 123), 3000.0);
    EXPECT_EQ(Calculations::CalculateSheepCost(1, 3, 0), 6750.0);
    EXPECT_EQ(Calculations::CalculateSheepCost(2, 1, 0), 1000 * 1.5 * 1.5 * 1.5 * 1.5);
}

TEST(CalculationsClamp, MinIsTestedFirst) {
    struct Case {
        double value, min, max, expected;
    };
    // With min above max the order of the tests shows: 5 is below 8 and returns 8 at once, while 9
    // passes that test and is then cut to 2.
    const std::vector<Case> cases = {
        {5, 0, 10, 5}, {-1, 0, 10, 0},  {11, 0, 10, 10},
        {0, 0, 10, 0}, {10, 0, 10, 10}, {5, 8, 2, 8},  // min above max: a value below min gets min
        {9, 8, 2, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculations::Clamp(c.value, c.min, c.max), c.expected) << c.value;
}

}  // namespace
