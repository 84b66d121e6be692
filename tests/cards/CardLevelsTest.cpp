/*
 * Checks how cards grow: the copies a level costs, the attack values a level gives, the ability
 * bonus on top, and the choice of the strongest owned card. The cases set levels, copies or start
 * values directly on card data, then call the function that recomputes, because writing a field
 * does not refresh the values derived from it. Expected numbers are worked out from the growth
 * formulas or from the small costs of the common table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CardsFixture.h"
#include "cards/Card_SO.h"
#include "core/GameEvents.h"
#include "platform/Log.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using testing::CardsFixture;

// Stands in for the player's ability totals with fixed percentages, so 50 means half as much
// again. Types other than the two skill and companion ones give 0.
class FixedAbilities : public AbilityTotalsSource {
public:
    float skill = 0, companion = 0;
    float GetTotalValueOfType(AbilityType type) const override {
        if (type == AbilityType::SkillDMG) return skill;
        if (type == AbilityType::CompanionATK) return companion;
        return 0;
    }
};

class CardLevelsTest : public CardsFixture {};

// The table costs as many copies as the level, except 20 for level 10. Past its end each level
// adds 8: level 11 costs 20 + 8 = 28, level 12 costs 36, and level 30 costs 20 + 20 * 8 = 180.
TEST_F(CardLevelsTest, CopiesPerLevelFollowTheTableAndGrowByEightPastItsEnd) {
    LevelProgression_SO table;
    for (int32_t level = 1; level <= 10; ++level) table.Levels.push_back({level, level == 10 ? 20 : level});
    struct Row {
        int32_t level, copies;
    } rows[] = {{2, 2}, {10, 20}, {11, 28}, {12, 36}, {30, 180}};
    for (const Row& row : rows) EXPECT_EQ(table.GetCardsForReachingLevel(row.level), row.copies) << row.level;
    // A gap in a table is a fault of the data; it never lets a card level for free.
    table.Levels.erase(table.Levels.begin() + 4);
    platform::LogCapture log;
    EXPECT_EQ(table.GetCardsForReachingLevel(5), -1);
    EXPECT_TRUE(log.Contains("Invalid level request."));
}

// With n = level - 1, the quad curve is 1 + 0.1 * n^1.3 and the other is 1.1957^n. Both give 1 at
// level 1, so a new card has exactly its start values.
TEST_F(CardLevelsTest, BothGrowthCurvesStartAtTheStartValueAndReachTheirEnds) {
    Start();
    Card* weapon = Own(C::Weapon, 1);
    Card_SO& info = *weapon->Info;
    info.StartATK = 10;
    info.StartATKForOwning = 2;
    struct Row {
        bool quad;
        int32_t level;
        double growth;
    } rows[] = {
        {true, 1, 1.0},
        {true, 2, 1 + static_cast<double>(0.1f)},  // the f32 setting is widened as it stands
        {true, 11, std::pow(10.0, static_cast<double>(1.3f)) * static_cast<double>(0.1f) + 1},  // ≈ 2.995
        {false, 1, 1.0},
        {false, 3, std::pow(static_cast<double>(1.1957f), 2.0)},  // ≈ 1.4297
        {false, 40, std::pow(static_cast<double>(1.1957f), 39.0)},
    };
    for (const Row& row : rows) {
        info.lvlUseQuad = row.quad;
        weapon->Data->CurrentLevel = row.level;
        // Fills ATK and ATKForOwning from the start values, the level and the chosen curve; the
        // fields set just above have no effect on them until this runs.
        weapon->SetCardStats();
        // The tolerance grows with the value, since the last row multiplies the start value by
        // about a thousand and a fixed one would be too strict there or too loose at level 1.
        EXPECT_NEAR(info.ATK, 10 * row.growth, 1e-9 * info.ATK) << row.quad << " " << row.level;
        EXPECT_NEAR(info.ATKForOwning, 2 * row.growth, 1e-9 * info.ATK);
    }
    // Ties the expected growths to plain numbers, because the rows themselves are computed with
    // the same kind of formula as the cards.
    EXPECT_NEAR(rows[2].growth, 2.995, 0.001);
    EXPECT_NEAR(rows[4].growth, 1.4297, 0.0001);
    // The exponential owned curve has its own factor.
    info.lvlGrowthRateForOwningFactor = 1.5f;
    // The last row left lvlUseQuad false, so the exponential curve applies: 1.5^2 = 2.25, times
    // the owned start value of 2.
    weapon->Data->CurrentLevel = 3;
    weapon->SetCardStats();
    EXPECT_DOUBLE_EQ(info.ATKForOwning, 2 * 2.25);
}

TEST_F(CardLevelsTest, SkillAndCompanionAttackCarryTheirAbilityBonus) {
    FixedAbilities abilities;
    abilities.skill = 50;
    abilities.companion = 20;
    Start();
    controller->abilities = &abilities;
    // The ability source is attached after Start has run, so the stats are computed again to take
    // it in.
    DatabaseController::UpdateAllCardStats();
    const Card_SO& skill = *DatabaseController::FindCard(C::Skill, 1)->Info;
    const Card_SO& companion = *DatabaseController::FindCard(C::Companion, 1)->Info;
    EXPECT_DOUBLE_EQ(skill.ATK, skill.StartATK * 1.5);
    // 1.5 is exact in binary but 1.2 is not, so the expected factor is the float widened to
    // double; a double 1.2 would differ too much for this comparison.
    EXPECT_DOUBLE_EQ(companion.ATK, companion.StartATK * static_cast<double>(1.2f));
    EXPECT_DOUBLE_EQ(companion.ATKForOwning, companion.StartATKForOwning);  // the owned bonus has no ability part
}

TEST_F(CardLevelsTest, LevelUpSpendsCopiesForOneLevelAndLevelUpAllGoesAsFarAsTheyPay) {
    Start();
    // The common table asks 2, 3 and 4 copies for levels 2, 3 and 4.
    Card* a = Own(C::Weapon, 1, 10);
    Card* b = Own(C::Weapon, 2, 1);
    int updates = 0;
    auto handle = GameEvents::StatsUpdate.Add([&] { ++updates; });
    a->LevelUp(true);
    EXPECT_EQ(a->Data->CurrentLevel, 2);
    EXPECT_EQ(a->Data->Amount, 8);
    b->LevelUp(true);  // not enough: nothing changes, but the stats still refresh
    EXPECT_EQ(b->Data->CurrentLevel, 1);
    EXPECT_EQ(updates, 2);
    GameEvents::StatsUpdate.Remove(handle);

    // Back to the first state for the bulk call: 10 copies pay 2 + 3 + 4 = 9 for level 4, and the
    // one left does not pay for level 5.
    a->Data->CurrentLevel = 1;
    a->Data->Amount = 10;
    std::vector<LeveledUpCardDetails> shown;
    auto panel = DatabaseController::OnLevelUpAllCards.Add([&](const auto& list) { shown = list; });
    const int32_t writes = saveFile.WriteCount();
    const auto levelled = DatabaseController::LevelUpAllCards(C::Weapon);
    DatabaseController::OnLevelUpAllCards.Remove(panel);
    // The second weapon has one copy and needs two, so it gained no level and is left out of the
    // list.
    ASSERT_EQ(levelled.size(), 1u);
    EXPECT_EQ(levelled[0].Card, a);
    EXPECT_EQ(levelled[0].StartingLevel, 1);
    EXPECT_EQ(levelled[0].FinalLevel, 4);
    EXPECT_EQ(a->Data->Amount, 1);
    EXPECT_EQ(shown.size(), 1u);
    // The whole bulk level-up is saved once, not once per level gained.
    EXPECT_EQ(saveFile.WriteCount(), writes + 1);
    EXPECT_GT(a->Info->ATK, a->Info->StartATK);
}

TEST_F(CardLevelsTest, TheMostPowerfulOwnedCardKeepsTheEarlierOnTiesAndIgnoresEmptyValues) {
    Start();
    Card* first = Own(C::Weapon, 2);
    Card* second = Own(C::Weapon, 3);
    first->Info->ATK = second->Info->ATK = 50;
    // The attack values were set by hand, so the cached choice of the strongest card has to be
    // made again before it is read.
    owned->UpdateOwnedCards();
    EXPECT_EQ(owned->MostPowerfulWeaponATKCard(), first);
    EXPECT_EQ(DatabaseController::FindMostPowerfulATKCard(C::Weapon), first);
    EXPECT_TRUE(first->IsMostPowerfulAndNotEquipped());
    CardEquipHelper::EquipCard(C::Weapon, 2, "1");
    EXPECT_FALSE(first->IsMostPowerfulAndNotEquipped());
    // Equipping the first card does not pass the mark to the one it ties with, so the player is
    // not sent to an equal card.
    EXPECT_FALSE(second->IsMostPowerfulAndNotEquipped());
    // No owned armor: nothing is most powerful.
    EXPECT_EQ(owned->MostPowerfulHPCard(), nullptr);
    EXPECT_FALSE(Own(C::Skill, 1)->IsMostPowerfulAndNotEquipped());
}

}  // namespace
}  // namespace rw
