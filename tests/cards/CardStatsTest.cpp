/*
 * Checks how owned and equipped cards feed the player's stats. StartWithStats wakes the card
 * controller first and then a stats object that reads its bonuses through
 * EquippedCardsBonusSource, and keeps the attack and health computed before a case owns any card
 * as baselines. The cases then own, equip, level and unequip cards and compare the stats with
 * formulas built from the same card data. The expected percentages come from the loaded catalogue,
 * so retuning a card does not break the formulas.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/Card_SO.h"
#include "cards/EquippedCardsBonusSource.h"
#include "core/PlayerData.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using testing::CardsFixture;

// The authored upgrades with the real card source behind the stats.
class CardStatsTest : public CardsFixture {
protected:
    // Must run at the start of a case, before cards are owned, because it records the baselines
    // that the expected values multiply.
    void StartWithStats() {
        Start();
        auto loaded = UpgradesData::LoadAll(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "upgrades.json");
        ASSERT_TRUE(loaded.has_value());
        definitions = std::move(*loaded);
        platform::GameObject* object = scene->CreateGameObject("Stats");
        // The object stays inactive until the definitions, player data and bonus source are set,
        // so the component does not wake half wired.
        object->SetActive(false);
        stats = object->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions);
        stats->playerData = &playerData;
        stats->cards = &bonuses;
        object->SetActive(true);
        scene->RunFrames(1);
        baseAttack = stats->attack->valueWithoutPotions;
        baseHealth = stats->health->valueWithoutPotions;
    }

    std::vector<UpgradesData> definitions;
    PlayerData playerData;
    EquippedCardsBonusSource bonuses;
    UpgradesAllDataSingleton* stats = nullptr;
    double baseAttack = 0;
    double baseHealth = 0;
};

TEST_F(CardStatsTest, OwnedCardsAddTheirOwnedPercentagesAndTheEquippedOnesTheirFullOnes) {
    StartWithStats();
    Card* w1 = Own(C::Weapon, 1);
    Card* w5 = Own(C::Weapon, 5);
    Card* a2 = Own(C::Armor, 2);
    Card* c3 = Own(C::Companion, 3);
    SessionData::PlayerData.Save();  // an ownership change announces itself and the stats follow
    const double ownedATK = w1->Info->ATKForOwning + w5->Info->ATKForOwning;
    const double ownedHP = a2->Info->HPForOwning;
    EXPECT_DOUBLE_EQ(owned->GetOwnedATK(), ownedATK);
    EXPECT_DOUBLE_EQ(owned->GetOwnedHP(), ownedHP);
    EXPECT_DOUBLE_EQ(owned->GetOwnedCompanionsATK(), c3->Info->ATKForOwning);
    EXPECT_DOUBLE_EQ(owned->GetOwnedHPRegen(), a2->Info->HPRegenForOwning);
    // Companion ownership is a factor of its own, not part of the weapon sum: 10% from weapons and
    // 20% from companions would give 1.1 * 1.2 = 1.32, not 1.3.
    const double companions = 1 + c3->Info->ATKForOwning / 100;
    EXPECT_NEAR(stats->attack->valueWithoutPotions, baseAttack * (1 + ownedATK / 100) * companions, 1e-9 * baseAttack);
    EXPECT_NEAR(stats->health->valueWithoutPotions, baseHealth * (1 + ownedHP / 100), 1e-9 * baseHealth);

    // Equipping changes the stats at once: the equipped percentage comes on top of the owned total.
    CardEquipHelper::EquipCard(C::Weapon, 5, "1");
    CardEquipHelper::EquipCard(C::Armor, 2, "1");
    EXPECT_NEAR(stats->attack->valueWithoutPotions, baseAttack * (1 + (w5->Info->ATK + ownedATK) / 100) * companions,
                1e-9 * baseAttack);
    EXPECT_NEAR(stats->health->valueWithoutPotions, baseHealth * (1 + (a2->Info->HP + ownedHP) / 100),
                1e-9 * baseHealth);
    // A level makes the equipped card and its owned share stronger at once.
    w5->Data->Amount = 100;
    const double before = stats->attack->valueWithoutPotions;
    w5->LevelUp(true);
    EXPECT_GT(stats->attack->valueWithoutPotions, before);
    CardEquipHelper::UnequipCard(C::Weapon, 5);
    // Reads ATKForOwning again instead of using ownedATK, which was summed before the level raised
    // w5's share.
    EXPECT_NEAR(stats->attack->valueWithoutPotions,
                baseAttack * (1 + (w1->Info->ATKForOwning + w5->Info->ATKForOwning) / 100) * companions,
                1e-9 * baseAttack);
}

TEST_F(CardStatsTest, TheAttackEstimateCountsEquippedSkillsAndCompanions) {
    StartWithStats();
    const double towerOnly = playerData.globalATKstrenght;
    Own(C::Skill, 1);
    CardEquipHelper::EquipCard(C::Skill, 1, "1");
    // Read straight after equipping, with no frame or save between, so the estimate must follow
    // the equip itself.
    const double withSkill = playerData.globalATKstrenght;
    EXPECT_GT(withSkill, towerOnly);
    EXPECT_EQ(bonuses.EquippedSkillCount(), 1);
    EXPECT_DOUBLE_EQ(bonuses.EquippedSkill(0).ATK, DatabaseController::FindCard(C::Skill, 1)->Info->ATK);
    // The slot is unlocked by hand first, so that TryEquipingCardOnEmptySlot has one that can take
    // the card.
    DatabaseController::FindSlot(C::Companion, "1")->Info->IsUnlocked = true;
    Own(C::Companion, 2);
    ASSERT_TRUE(CardEquipHelper::TryEquipingCardOnEmptySlot(C::Companion, 2));
    EXPECT_GT(playerData.globalATKstrenght, withSkill);
    EXPECT_FLOAT_EQ(bonuses.EquippedCompanion(0).delayBtwAttacks,
                    DatabaseController::FindCard(C::Companion, 2)->Info->delayBtwAttacks);
}

}  // namespace
}  // namespace rw
