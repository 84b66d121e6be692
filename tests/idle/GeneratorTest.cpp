/*
 * Follows generators from purchase to collection. The income and duration formulas are checked as
 * plain functions; then a scene runs in which a tap buys a generator, ticks fill its storage and
 * the panel upgrades it. GeneratorRun joins these parts through one player record and one vector
 * of generator data, which the tests read back directly. The last test takes that vector through
 * saved keys, including absent and damaged ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "idle/Generator.h"
#include "idle/GeneratorData.h"
#include "idle/GeneratorUpgradeManager.h"
#include "idle/SetGeneratorsStart.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "save/GeneratorsSaveSection.h"
#include "stats/Calculations.h"

namespace rw {
namespace {

// The price 500, the factor 1.15, the income 2 and the time 5 come back as literals in the
// expected values of the tests, so a change here has to be carried over there.
GeneratorData Farm() {
    GeneratorData data;
    data.generatorName = "generator_farm";
    data.generatorCost = 500;
    data.autoCollectCost = 50;
    data.baseProductionTime = 5;
    data.generatorBaseIncome = 2;
    data.upgradeCostMultFactor = 1.15f;
    data.milestoneEvery = 10;
    return data;
}

// Two generators under their parent, with the panel, on a player record that has a save.
struct GeneratorRun {
    GeneratorRun() {
        platform::Time::Reset();
        player.loadGame = true;
        player.coins = 1e9;
        player.premiumCurrency = 100;
        // Zero leaves the income unscaled, because both multipliers are added to a factor of one.
        player.CpsMultiplier = 0;
        player.CpsTimeBoostMultipler = 0;
        player.generatorsLimit = 5;
        data = {Farm(), Farm()};
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* parent = scene->CreateGameObject("Generators");
        start = parent->AddComponent<SetGeneratorsStart>();
        // The component gets the vector's address and the tests keep references to its elements,
        // so the vector is filled first and must not grow or be reassigned afterwards.
        start->generators = &data;
        panel = scene->CreateGameObject("Panel")->AddComponent<GeneratorUpgradeManager>();
        panel->playerData = &player;
        panel->allGeneratorData = start;
        for (int i = 0; i < 2; ++i) {
            auto* generator = scene->CreateGameObject("Generator", parent)->AddComponent<Generator>();
            // Disabled until the record and the panel are set; ActivateGenerators is called once
            // both generators are wired and listed.
            generator->SetEnabled(false);
            generator->playerData = &player;
            generator->generatorManager = panel;
            start->objects.push_back(generator);
        }
        start->ActivateGenerators();
        scene->RunFrames(1);
    }

    Generator& first() const { return *start->objects[0]; }

    // The record and the data come before the scene, so they are destroyed after the components
    // that point to them.
    PlayerData player;
    std::vector<GeneratorData> data;
    std::unique_ptr<platform::Scene> scene;
    SetGeneratorsStart* start = nullptr;
    GeneratorUpgradeManager* panel = nullptr;
};

TEST(GeneratorTest, IncomeAndProductionTimeFollowLevelsSheepAndMultipliers) {
    struct Case {
        int32_t level;
        int32_t sheep;
        float cpsMultiplier;
        float timeBoost;
        double perSecond;
    };
    // The expected values follow level × base income 2 × (1 + sheep) × (1 + multiplier) × (1 +
    // time boost). The third case gives 3 × 2 × 3 × 2 × 2 = 72, the last 10 × 2 × 1 × 1 × 1.5 =
    // 30.
    for (const Case& c : std::vector<Case>{
             {3, 2, 0, 0, 18}, {3, 2, 1, 0, 36}, {3, 2, 1, 1, 72}, {1, 0, 0, 0, 2}, {10, 0, 0, 0.5f, 30}}) {
        EXPECT_DOUBLE_EQ(
            Calculations::CalculateGeneratorIncomePerSecond(c.level, 0, c.cpsMultiplier, 2, 0, 0, c.sheep, c.timeBoost),
            c.perSecond)
            << c.level << " " << c.sheep << " " << c.cpsMultiplier << " " << c.timeBoost;
    }
    // A level takes 0.015 s off the base time, divided by the third argument: 5 - 0.015 × 1 / 1 =
    // 4.985, and at level 11 with a divisor of 2 the result is 4.9175.
    EXPECT_FLOAT_EQ(GeneratorData::ProductionTime(5, 1, 1), 4.985f);
    EXPECT_FLOAT_EQ(GeneratorData::ProductionTime(5, 11, 2), 5 - 0.015f * 11 / 2);
}

TEST(GeneratorTest, ABoughtGeneratorFillsItsBarThenWaitsForTheCollect) {
    GeneratorRun run;
    run.first().OnTap();
    GeneratorData& farm = run.data[0];
    ASSERT_TRUE(farm.purchased);
    EXPECT_EQ(run.player.coins, 1e9 - 500);
    EXPECT_EQ(run.player.generatorsPurchased, 1);
    const double perCycle = farm.productionPerSession;
    EXPECT_DOUBLE_EQ(perCycle, 2 * farm.secondsToComplete);  // level 1, no sheep, no multipliers
    // Six seconds are longer than the cycle of just under five. The surplus second does not start
    // another cycle, since production stops at a full storage until the collect.
    run.scene->Tick(6);
    EXPECT_DOUBLE_EQ(farm.storage, perCycle);
    EXPECT_FALSE(farm.produce);
    run.scene->Tick(10);  // a full generator waits
    EXPECT_DOUBLE_EQ(farm.storage, perCycle);
    const double before = run.player.coins;
    run.first().CollectStorage();
    EXPECT_DOUBLE_EQ(run.player.coins, before + perCycle);
    EXPECT_EQ(farm.storage, 0);
    EXPECT_TRUE(farm.produce);
}

TEST(GeneratorTest, LevelsSheepAndAutoCollectAreBoughtInThePanel) {
    GeneratorRun run;
    run.first().OnTap();
    GeneratorData& farm = run.data[0];
    EXPECT_DOUBLE_EQ(farm.productionUpgradeCost, Calculations::CalculateGeneratorUpgradeCostNew(1, 500, 1.15f, 0, 0));
    // A bought generator starts at level 1, so nine clicks bring it to 10, the first multiple of
    // milestoneEvery.
    for (int i = 0; i < 9; ++i) run.panel->ProductionLevelUpClick();
    EXPECT_EQ(farm.productionLevel, 10);
    EXPECT_EQ(farm.sheepCount, 1);  // level 10 is a milestone: one free sheep
    // Level 11 is no milestone, so the sheep count stays. The rate and the cycle time checked
    // below rest on this level.
    run.panel->ProductionLevelUpClick();
    EXPECT_EQ(farm.sheepCount, 1);
    const double sheepPrice = farm.sheepCost;
    // The expected price is worked out for the one sheep owned so far, the free one included. It
    // is copied before the click so that the coins can be compared afterwards.
    EXPECT_DOUBLE_EQ(sheepPrice, Calculations::CalculateSheepCost(1, 500, 1.15f));
    const double coins = run.player.coins;
    run.panel->SheepPurchaseClick();
    EXPECT_EQ(farm.sheepCount, 2);
    EXPECT_DOUBLE_EQ(run.player.coins, coins - sheepPrice);
    // Level 11 × income 2 × (1 + 2 sheep) = 66 per second.
    EXPECT_DOUBLE_EQ(farm.productionPerSecond, 11 * 2 * 3);
    EXPECT_FLOAT_EQ(farm.secondsToComplete, GeneratorData::ProductionTime(5, 11, 1));

    // The cycle now takes 5 - 0.015 × 11 = 4.835 s, so six seconds leave something in the storage
    // for the auto-collect purchase to pay out.
    run.scene->Tick(6);
    ASSERT_GT(farm.storage, 0);
    const double stored = farm.storage;
    const double before = run.player.coins;
    run.panel->ProductionAutoCollectClick();  // collects what waits at once
    EXPECT_TRUE(farm.autoCollect);
    EXPECT_EQ(run.player.premiumCurrency, 50);
    EXPECT_DOUBLE_EQ(run.player.coins, before + stored);
    run.scene->Tick(6);
    EXPECT_EQ(farm.storage, 0);  // every cycle pays by itself
    EXPECT_GT(run.player.coins, before + stored);
}

TEST(GeneratorTest, GeneratorsUnlockOneAfterAnotherAndNextSkipsUnbought) {
    GeneratorRun run;
    run.player.coins = 100;  // cannot pay
    // A frame runs between a change of the coins and the tap, so the components have been updated
    // with the new amount.
    run.scene->RunFrames(1);
    run.first().OnTap();
    EXPECT_FALSE(run.data[0].purchased);
    run.player.coins = 1e9;
    run.scene->RunFrames(1);
    run.first().OnTap();
    // With just one generator bought, stepping on ends at the first again. The panel points into
    // the run's vector, which is why addresses are compared.
    run.panel->NextGeneratorClick();  // the second is not bought
    EXPECT_EQ(run.panel->generatorData, &run.data[0]);
}

TEST(GeneratorTest, StateSurvivesASaveAndOlderSavesKeepIt) {
    GeneratorRun run;
    run.first().OnTap();
    run.panel->ProductionLevelUpClick();
    // Two seconds stop part-way through a cycle of nearly five, so the progress compared after the
    // load belongs to an unfinished cycle.
    run.scene->Tick(2);
    platform::SaveKeySet keys;
    GeneratorsSaveSection(&run.data, nullptr).Save(keys);

    std::vector<GeneratorData> loaded = {Farm(), Farm()};
    GeneratorsSaveSection(&loaded, nullptr).Load(keys);
    EXPECT_TRUE(loaded[0].purchased);
    EXPECT_EQ(loaded[0].productionLevel, 2);
    EXPECT_FLOAT_EQ(loaded[0].progress, run.data[0].progress);
    EXPECT_FALSE(loaded[1].purchased);

    std::vector<GeneratorData> old = {Farm()};
    old[0].productionLevel = 4;
    // Absent keys leave the data as it was: level 4 stays although the set holds nothing.
    GeneratorsSaveSection(&old, nullptr).Load(platform::SaveKeySet{});
    EXPECT_EQ(old[0].productionLevel, 4);

    platform::SaveKeySet damaged = keys;
    // Keys count generators from 1, so this is loaded[0]. Values that are too low become the
    // smallest allowed one instead of being skipped: the level held 2 before this load and ends at
    // 1, not at 2 or -3.
    damaged.SetInt("generator1_level", -3);
    damaged.SetDouble("generator1_storage", -1);
    GeneratorsSaveSection(&loaded, nullptr).Load(damaged);
    EXPECT_EQ(loaded[0].productionLevel, 1);
    EXPECT_EQ(loaded[0].storage, 0);
}

}  // namespace
}  // namespace rw
