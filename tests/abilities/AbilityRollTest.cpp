/*
 * Checks rolling, star rank odds, setup switching and saving of abilities on a small hand-built
 * manager. SetUp wires slots, pool, player and random source into it before activating it. The
 * tests then place abilities with Give, or press the button with Roll, and read the slots and
 * totals back. Slot locks follow the player's rankChallengeLevel, so a test that changes the level
 * calls UpdateLockedStatus before relying on them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "abilities/AbilitiesSaveSection.h"
#include "abilities/AbilityManager.h"
#include "abilities/AbilitySO.h"
#include "abilities/AbilitySlot.h"
#include "core/PlayerData.h"
#include "platform/Random.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace rw {
namespace {

using Type = AbilitySO::AbilityType;

// A manager with three setups of four slots over a two-ability pool, on its own seeded random source.
class AbilityRollTest : public ::testing::Test {
protected:
    static constexpr size_t kSlots = 4;

    void SetUp() override {
        platform::Time::Reset();
        pool[0].id = 1;
        pool[0].abilityType = Type::Attack;
        // The star rank indexes this list from 0 to 6, so rank 3 of this ability is worth 5.
        pool[0].value = {1, 2, 3, 5, 8, 12, 20};
        pool[1].id = 2;
        pool[1].abilityType = Type::Health;
        pool[1].value = {2, 3, 4, 6, 9, 14, 25};
        platform::GameObject* object = scene.CreateGameObject("Abilities");
        // The object stays inactive until its slots and references are set, so the manager does
        // not start half wired.
        object->SetActive(false);
        manager = object->AddComponent<AbilityManager>();
        for (int32_t s = 1; s <= AbilityManager::kSetupCount; ++s) {
            for (size_t i = 0; i < kSlots; ++i)
                manager->SetupSlots(s).push_back(scene.CreateGameObject("Slot", object)->AddComponent<AbilitySlot>());
        }
        manager->availableAbilities = {&pool[0], &pool[1]};
        manager->starRankValues = &starRanks;
        manager->playerData = &player;
        manager->random = &random;
        object->SetActive(true);
        scene.RunFrames(10);  // past the start-up's lock pass
    }

    // Writes the slot directly, without dice or lock checks. The setup number starts at 1 but the
    // slot index at 0, and isFrozen is left as it was.
    void Give(int32_t setup, size_t slot, const AbilitySO& ability, int32_t rank) {
        AbilitySlot& s = *manager->SetupSlots(setup)[slot];
        s.assignedAbility = &ability;
        s.isUnassigned = false;
        s.currentStarRank = rank;
    }

    // Presses roll and lets the reveal run to its end.
    void Roll() {
        manager->RollButtonPress();
        // Six reveal delays pass for four slots, which leaves a margin of two.
        scene.Tick(AbilityManager::kSlotRevealDelay * (kSlots + 2));
    }

    // What the manager points to is declared before the scene, so it outlives the manager on
    // destruction.
    std::array<AbilitySO, 2> pool{};
    StarRankValuesSO starRanks;
    PlayerData player;
    // The fixed seed makes the draws repeat from run to run.
    platform::Random random{7};
    platform::Scene scene;
    AbilityManager* manager = nullptr;
};

TEST_F(AbilityRollTest, ARollCostsOneDiePerOpenUnfrozenSlotAndLeavesFrozenAndLockedSlotsAlone) {
    struct Case {
        int32_t rankLevel;
        std::vector<size_t> frozen;
        double cost;
    };
    // Level n opens slots 0 to n, and the cost is the open slots less the frozen ones. Level 2
    // with slot 1 frozen opens three and costs 2; level 3 with four frozen costs 0, and the roll
    // is still allowed.
    const std::array<Case, 4> cases{{{0, {}, 1}, {2, {1}, 2}, {3, {}, 4}, {3, {0, 1, 2, 3}, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankLevel);
        player.rankChallengeLevel = c.rankLevel;
        manager->UpdateLockedStatus();
        // The cases share one manager, so each starts again from known contents and no frozen
        // slots.
        for (size_t i = 0; i < kSlots; ++i) {
            Give(1, i, pool[1], 6);
            manager->SetupSlots(1)[i]->isFrozen = false;
        }
        for (size_t i : c.frozen) manager->SetupSlots(1)[i]->isFrozen = true;
        Give(2, 0, pool[1], 6);
        player.dices = 10;
        EXPECT_EQ(manager->CanRoll(), true);
        Roll();
        EXPECT_DOUBLE_EQ(player.dices, 10 - c.cost);
        for (size_t i = 0; i < kSlots; ++i) {
            const AbilitySlot& slot = *manager->SetupSlots(1)[i];
            // Rolled slots are not compared with their old contents, because a draw may give the
            // same ability and rank again.
            const bool rolled = !slot.isFrozen && !slot.isLocked;
            EXPECT_EQ(slot.isLocked, static_cast<int32_t>(i) > c.rankLevel) << "slot " << i;
            if (!rolled) {
                EXPECT_EQ(slot.assignedAbility, &pool[1]) << "slot " << i;
                EXPECT_EQ(slot.currentStarRank, 6) << "slot " << i;
            }
        }
        // Rolls change only the active setup.
        EXPECT_EQ(manager->SetupSlots(2)[0]->assignedAbility, &pool[1]);
        EXPECT_EQ(manager->SetupSlots(2)[0]->currentStarRank, 6);
    }
}

// Level 1 opens two slots, so the roll would cost 2 and the single die falls short.
TEST_F(AbilityRollTest, WithoutEnoughDiceARollCountsButSpendsAndChangesNothing) {
    player.rankChallengeLevel = 1;
    manager->UpdateLockedStatus();
    Give(1, 0, pool[0], 4);
    player.dices = 1;
    EXPECT_FALSE(manager->CanRoll());
    Roll();
    EXPECT_EQ(manager->rollCount, 1);
    EXPECT_DOUBLE_EQ(player.dices, 1);
    EXPECT_EQ(manager->SetupSlots(1)[0]->currentStarRank, 4);
    EXPECT_TRUE(manager->SetupSlots(1)[1]->isUnassigned);
}

// The four highest ranks ramp in over the first 30 rolls; measured over many seeded draws.
TEST_F(AbilityRollTest, TheHighStarRanksRampInOverTheFirstRolls) {
    const std::array<double, 7>& p = StarRankValuesSO::kDefaults;
    // The split follows the ramp: ranks 0 to 2 keep their weight, while ranks 3 to 6 are scaled by
    // the multiplier.
    const double low = p[0] + p[1] + p[2];
    const double high = p[3] + p[4] + p[5] + p[6];
    constexpr int kDraws = 40000;
    for (const int32_t rolls : {1, 10, 30, 60}) {
        SCOPED_TRACE(rolls);
        manager->rollCount = rolls;
        manager->UpdateStarRankMultiplier();
        // The ramp is linear and capped: 1 roll gives 1/30, 10 give 1/3, and both 30 and 60 give
        // 1.
        const double m = std::min(rolls, 30) / 30.0;
        EXPECT_FLOAT_EQ(manager->starRankMultiplier, static_cast<float>(m));
        std::array<int, 7> counts{};
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(manager->GetRandomStarRank())];
        const int highCount = counts[3] + counts[4] + counts[5] + counts[6];
        // Scaling shrinks the total weight, so shares are taken of the new sum. With low 0.8 and
        // high 0.2, for example, 10 rolls would give 0.067 / 0.867, about 0.077.
        const double expected = m * high / (low + m * high);
        // Over 40000 draws the standard error of a share is at most 0.0025, so both tolerances
        // leave room for chance.
        EXPECT_NEAR(static_cast<double>(highCount) / kDraws, expected, 0.006);
        EXPECT_NEAR(static_cast<double>(counts[0]) / kDraws, p[0] / (low + m * high), 0.01);
    }
    // The roll itself advances the ramp before its draw.
    manager->rollCount = 0;
    // A press without dice still raises the count from 0 to 1, hence 1/30 below.
    player.dices = 0;
    manager->RollButtonPress();
    EXPECT_FLOAT_EQ(manager->starRankMultiplier, 1.0f / 30.0f);
}

TEST_F(AbilityRollTest, OnlyTheActiveSetupCountsAndSwitchingChangesTheTotals) {
    player.rankChallengeLevel = 3;
    manager->UpdateLockedStatus();
    Give(1, 0, pool[0], 3);  // 5
    Give(1, 1, pool[0], 2);  // 3
    Give(1, 2, pool[1], 0);  // 2
    Give(2, 0, pool[1], 6);  // 25
    manager->SwitchSetup(1);
    // Setup 1 adds up to 5 + 3 for attack and 2 for health; the 25 in setup 2 stays out.
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Attack), 8);
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Health), 2);
    manager->SwitchSetup(2);
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Attack), 0);
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Health), 25);
    manager->SwitchSetup(3);
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Health), 0);
    // An invalid number keeps the previous setup's slots active.
    manager->SwitchSetup(4);
    // Compares addresses: activeSlots points at the setup's own list, not at a copy.
    EXPECT_EQ(manager->activeSlots, &manager->SetupSlots(3));
}

TEST_F(AbilityRollTest, SavedSlotsComeBackAndDamagedEntriesFallBackSlotBySlot) {
    player.rankChallengeLevel = 3;
    manager->UpdateLockedStatus();
    Give(2, 0, pool[0], 5);
    Give(2, 1, pool[1], 2);
    manager->SetupSlots(2)[1]->isFrozen = true;
    manager->SwitchSetup(2);
    manager->rollCount = 12;
    AbilitiesSaveSection section(*manager);
    platform::SaveKeySet keys;
    section.Save(keys);
    // Slot numbers in the keys start at 1, so slot index 1 is saved under 2.
    EXPECT_EQ(keys.GetInt("AbilitySlot_setup2_2_abilityID"), 2);
    // An empty slot is written as id 0; the -1 fallback would show up if the key were absent.
    EXPECT_EQ(keys.GetInt("AbilitySlot_setup1_1_abilityID", -1), 0);

    // Clearing first ensures that the values checked after Load come from the keys and are not
    // leftovers.
    section.NewGame();
    EXPECT_TRUE(manager->SetupSlots(2)[0]->isUnassigned);
    section.Load(keys);
    EXPECT_EQ(manager->currentSetup, 2);
    EXPECT_EQ(manager->rollCount, 12);
    EXPECT_EQ(manager->SetupSlots(2)[0]->assignedAbility, &pool[0]);
    EXPECT_EQ(manager->SetupSlots(2)[0]->currentStarRank, 5);
    EXPECT_TRUE(manager->SetupSlots(2)[1]->isFrozen);
    EXPECT_FLOAT_EQ(manager->GetTotalValueOfType(Type::Attack), 12);

    // Each damaged key has its own fallback: setup 9 becomes 1, the unknown id 77 empties its
    // slot, rank 40 becomes 0 while the ability stays, and a negative roll count becomes 0.
    keys.SetInt("Ability_CurrentSetup", 9);
    keys.SetInt("AbilitySlot_setup2_1_abilityID", 77);
    keys.SetInt("AbilitySlot_setup2_2_rank", 40);
    keys.SetInt("RollCount", -3);
    section.Load(keys);
    EXPECT_EQ(manager->currentSetup, 1);
    EXPECT_TRUE(manager->SetupSlots(2)[0]->isUnassigned);
    EXPECT_EQ(manager->SetupSlots(2)[1]->assignedAbility, &pool[1]);
    EXPECT_EQ(manager->SetupSlots(2)[1]->currentStarRank, 0);
    EXPECT_EQ(manager->rollCount, 0);

    // A save from before abilities changes nothing.
    Give(1, 0, pool[1], 4);
    section.Load(platform::SaveKeySet{});
    EXPECT_EQ(manager->SetupSlots(1)[0]->assignedAbility, &pool[1]);
    EXPECT_EQ(manager->SetupSlots(1)[0]->currentStarRank, 4);
}

}  // namespace
}  // namespace rw
