/*
 * Checks how UpgradesAllDataSingleton turns upgrade definitions, cards, abilities, ranks and
 * potions into stat values and an attack estimate. Fakes stand in for the bonus sources, and the
 * fixture wires them in before it activates the component. A test changes definitions or fakes,
 * calls UpdateAllStats or raises an event, and then reads the results from the same definitions
 * and from playerData. The component works on the fixture's own UpgradesData objects, so the
 * definitions vector must not grow once SetDefinitions has been called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "combat/Spawner.h"
#include "combat/TowerSwitch.h"
#include "core/GameEvents.h"
#include "core/GameEventsAbz.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "stats/Calculations.h"
#include "stats/StringManager.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

using namespace rw;
using Type = UpgradesData::UpgradeType;
using Ability = AbilityTotalsSource::AbilityType;

namespace {

// The totals are indexed by the enum's number and start at zero, so an ability grants nothing
// until a test writes its slot.
class FakeAbilities : public AbilityTotalsSource {
public:
    std::array<float, 9> totals{};
    float GetTotalValueOfType(AbilityType type) const override { return totals[static_cast<size_t>(type)]; }
};

class FakeCards : public CardBonusSource {
public:
    double weaponATK = 0, armorHP = 0, ownedATK = 0, ownedHP = 0, ownedCompanionsATK = 0;
    std::vector<SkillCardStats> skills;
    std::vector<CompanionCardStats> companions;

    double FirstWeaponATK() const override { return weaponATK; }
    double FirstArmorHP() const override { return armorHP; }
    double GetOwnedATK() const override { return ownedATK; }
    double GetOwnedHP() const override { return ownedHP; }
    double GetOwnedCompanionsATK() const override { return ownedCompanionsATK; }
    int32_t EquippedSkillCount() const override { return static_cast<int32_t>(skills.size()); }
    // The index is not checked: it must stay below EquippedSkillCount, which follows the size of
    // the vector.
    SkillCardStats EquippedSkill(int32_t i) const override { return skills[static_cast<size_t>(i)]; }
    int32_t EquippedCompanionCount() const override { return static_cast<int32_t>(companions.size()); }
    CompanionCardStats EquippedCompanion(int32_t i) const override { return companions[static_cast<size_t>(i)]; }
};

// Only levels 0 to 2 have an entry, so a test must keep rankChallengeLevel in that range or
// lengthen the vectors.
class FakeRanks : public RankBonusSource {
public:
    std::vector<float> atk{0, 0, 0}, hp{0, 0, 0};
    float RankATKPercent(int32_t level) const override { return atk[static_cast<size_t>(level)]; }
    float RankHPPercent(int32_t level) const override { return hp[static_cast<size_t>(level)]; }
};

// Every definition at level 3 with baseValue 2 and startValue 5, so each level curve stands at 9.
class StatAggregationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pushed in enum order, because Def uses the type as the index. Level 3 gives 5 + (3 − 1)
        // × 2 = 9.
        for (int32_t t = 0; t < UpgradesData::kUpgradeTypeCount; ++t) {
            UpgradesData data;
            data.upgradeType = static_cast<Type>(t);
            data.level = 3;
            data.baseValue = 2;
            data.startValue = 5;
            definitions.push_back(data);
        }
        for (Type supreme : {Type::SupremeATK, Type::SupremeHP}) {  // no supreme bonus unless a case buys one
            // At level 1 the curve yields the start value, here 0, so both supreme percentages are
            // 0.
            Def(supreme).level = 1;
            Def(supreme).startValue = 0;
        }
        auto* spawnerObject = scene.CreateGameObject("Spawner");
        spawnerObject->SetActive(false);  // only its enemy count is read here
        spawner = spawnerObject->AddComponent<Spawner>();
        spawner->enemyCount = 10;
        towerSwitch = scene.CreateGameObject("TowerSwitch")->AddComponent<TowerSwitch>();
        auto* object = scene.CreateGameObject("Stats");
        // Kept inactive while the definitions and sources are assigned. Activating it is the last
        // step, so the component becomes active only with everything in place.
        object->SetActive(false);
        stats = object->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions);
        stats->playerData = &playerData;
        stats->spawner = spawner;
        stats->abilities = &abilities;
        stats->cards = &cards;
        stats->ranks = &ranks;
        object->SetActive(true);
    }

    // Finds a definition by its place in the fixture's vector, which stays in enum order even when
    // a test reorders the component's own list.
    UpgradesData& Def(Type type) { return definitions[static_cast<size_t>(type)]; }

    // Everything the other systems can grant at once.
    void GrantEveryBonus() {
        abilities.totals[static_cast<size_t>(Ability::Attack)] = 10;
        abilities.totals[static_cast<size_t>(Ability::AttackTime)] = 20;
        abilities.totals[static_cast<size_t>(Ability::CriticalFactor)] = 50;
        abilities.totals[static_cast<size_t>(Ability::Health)] = 30;
        abilities.totals[static_cast<size_t>(Ability::HealthRegen)] = 40;
        ranks.atk[2] = 5;
        ranks.hp[2] = 25;
        // Selects the entries at index 2 that were filled just above.
        playerData.rankChallengeLevel = 2;
        // Card percentages are added before they multiply: 12.5 + 7.5 makes an attack factor of
        // 1.2, and 15 + 5 a health factor of 1.2.
        cards.weaponATK = 12.5;
        cards.ownedATK = 7.5;
        cards.ownedCompanionsATK = 10;
        cards.armorHP = 15;
        cards.ownedHP = 5;
        Def(Type::SupremeATK).level = 3;
        // 5 + 2 × 2 = 9, a supreme attack bonus of 9 percent. SupremeHP stays at level 1 and so
        // stands at its start value of 20.
        Def(Type::SupremeATK).startValue = 5;
        Def(Type::SupremeHP).startValue = 20;
        // Accounts for the 5 added to the attack range in the expected rows, 2 × 2.5.
        towerSwitch->stoppingDistance = 2.5f;
    }

    // The definitions, playerData and the fakes are declared before the scene, so they are
    // destroyed after it and the component's pointers to them hold while the scene is torn down.
    std::vector<UpgradesData> definitions;
    PlayerData playerData;
    FakeAbilities abilities;
    FakeCards cards;
    FakeRanks ranks;
    platform::Scene scene;
    Spawner* spawner = nullptr;
    TowerSwitch* towerSwitch = nullptr;
    UpgradesAllDataSingleton* stats = nullptr;
};

// Lets the factor be formed in float and then widens the rounded result. 1.1f is off by about
// 2e-8, more than the relative 1e-9 allowed below, so a 64-bit 1.1 in its place is enough to miss
// the tolerance.
double F(float factor) { return static_cast<double>(factor); }

TEST_F(StatAggregationTest, EveryStatFromItsLevelCurveAndTheBonusesItCarries) {
    GrantEveryBonus();
    playerData.potionA = playerData.potionB = playerData.potionC = true;
    stats->UpdateAllStats();

    const double supA = F(9.0f / 100.0f + 1.0f);  // supremeATK stands at 9
    // The bonuses multiply and are not added up: cards 1.2, companions 1.1, supreme 1.09, ability
    // 1.1 and rank 1.05 raise 9 to about 14.96.
    const double attack = 9 * 1.2 * 1.1 * supA * F(1.1f) * F(1.05f);
    // Health and its regeneration share this product of cards, supreme and rank; their own ability
    // factors, 1.3 and 1.4, follow in the rows.
    const double hp = 9 * 1.2 * F(1.2f) * F(1.25f);
    struct Row {
        Type type;
        double value;
        double valueWithoutPotions;
    };
    // Potions double attack, health and regeneration but raise attack time by half, so in these
    // four rows the two values differ.
    const Row rows[] = {
        {Type::Attack, 2 * attack, attack},
        {Type::AttackTime, 9 * F(1.2f) * 1.5, 9 * F(1.2f)},
        {Type::CriticalChance, 9, 9},
        {Type::CriticalFactor, 9 * F(1.5f), 9 * F(1.5f)},
        {Type::AttackRange, 9 + 5, 9 + 5},
        {Type::DamagePerMeter, 9, 9},
        {Type::Health, 2 * hp * F(1.3f), hp * F(1.3f)},
        {Type::HealthRegen, 2 * hp * F(1.4f), hp * F(1.4f)},
        {Type::DefensePercent, 9, 9},
        {Type::DefenseAbsolute, 9, 9},
        {Type::SupremeATK, 9, 9},
        {Type::SupremeHP, 20, 20},
        {Type::BossDamage, 9, 9},
        {Type::IdleTime, 9, 9},
        {Type::SkillCooldown, 9, 9},
    };
    for (const Row& row : rows) {
        const UpgradesData& data = Def(row.type);
        const auto name = UpgradesData::UpgradeTypeName(row.type);
        // The tolerance is one part in 10^9 of the value, which leaves room for multiplying the
        // same factors in another order.
        EXPECT_NEAR(data.value, row.value, 1e-9 * row.value) << name;
        EXPECT_NEAR(data.valueWithoutPotions, row.valueWithoutPotions, 1e-9 * row.value) << name;
    }
}

TEST_F(StatAggregationTest, WithoutBonusesTheAttackIsItsPlainLevelCurve) {
    stats->UpdateAllStats();
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, Calculations::CalculateUpgradeValue(3, 2, 5, 1, 1));
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, 9);
    EXPECT_DOUBLE_EQ(Def(Type::AttackRange).value, 9);  // no tower radius yet
}

TEST_F(StatAggregationTest, PotionsRaiseTheValueButNeitherTheValueWithoutPotionsNorTheEstimate) {
    stats->UpdateAllStats();
    // Taken before a potion is active. The second pass has to arrive at the same number, so the
    // estimate must draw on values without potions.
    const double estimate = playerData.globalATKstrenght;
    playerData.potionA = true;
    playerData.potionB = true;
    playerData.potionC = true;
    stats->UpdateAllStats();
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, 18);
    EXPECT_DOUBLE_EQ(Def(Type::Attack).valueWithoutPotions, 9);
    EXPECT_DOUBLE_EQ(Def(Type::AttackTime).value, 13.5);  // the speed potion is x1.5, not x2
    EXPECT_DOUBLE_EQ(Def(Type::Health).value, 18);
    EXPECT_DOUBLE_EQ(Def(Type::HealthRegen).value, 18);
    EXPECT_DOUBLE_EQ(Def(Type::HealthRegen).valueWithoutPotions, 9);
    EXPECT_DOUBLE_EQ(playerData.globalATKstrenght, estimate);
}

TEST_F(StatAggregationTest, SupremeValuesCountInTheSamePassWhateverTheirPlaceInTheArray) {
    auto& order = stats->upgradesAllData;
    // Reorders only the component's list of pointers, so Def still finds its definitions. The
    // partition is stable, which keeps the two supremes in their order with SupremeHP last.
    std::stable_partition(order.begin(), order.end(), [](const UpgradesData* d) {
        return d->upgradeType != Type::SupremeATK && d->upgradeType != Type::SupremeHP;
    });
    ASSERT_EQ(order.back()->upgradeType, Type::SupremeHP);  // the supremes come after attack and health
    Def(Type::SupremeATK).level = 1;
    Def(Type::SupremeATK).startValue = 50;
    stats->UpdateAllStats();
    // Had attack been computed before the supreme value was refreshed to 50, this single pass
    // would still use the old 0 and give 9 instead of 13.5.
    EXPECT_NEAR(Def(Type::Attack).value, 9 * 1.5, 1e-12);
}

TEST_F(StatAggregationTest, EnemyCountAndSlotWeightings) {
    // RemapA is 1 + (enemies − 10) × step: 12 enemies give 1 + 2 × 0.025 = 1.05, and 5 give 1 − 5
    // × 0.025 = 0.875.
    stats->remapAValue = 0.025f;
    EXPECT_NEAR(stats->RemapA(12), 1.05f, 1e-6f);
    EXPECT_NEAR(stats->RemapA(5), 0.875f, 1e-6f);
    EXPECT_NEAR(stats->RemapB(10), 1.0f, 1e-6f);
    // The weight is 1 for up to one card, loses 0.06 with each further one and rests at 0.7 from
    // six on: five cards give 1 − 4 × 0.06 = 0.76.
    const std::pair<float, float> slots[] = {{0, 1}, {1, 1}, {2, 0.94f}, {5, 0.76f}, {6, 0.7f}, {9, 0.7f}};
    for (const auto& [cards, weight] : slots) EXPECT_NEAR(UpgradesAllDataSingleton::RemapSlots(cards), weight, 1e-6f);
}

// Puts round level 1 numbers into the four stats behind the attack estimate and gives the
// component three texts to write its parts to.
class StatEstimateTest : public StatAggregationTest {
protected:
    void SetUp() override {
        // Must come first: it fills the definitions, and before that Def would index an empty
        // vector.
        StatAggregationTest::SetUp();
        const auto plainAt = [this](Type type, float start) {
            Def(type).level = 1;
            Def(type).startValue = start;
        };
        plainAt(Type::Attack, 10);
        plainAt(Type::AttackTime, 1);
        plainAt(Type::CriticalChance, 50);
        plainAt(Type::CriticalFactor, 3);
        // Two enemies above the neutral count of 10, which is where the 1.05 in the expected
        // estimates comes from.
        spawner->enemyCount = 12;
        for (auto* text : {&playerText, &skillsText, &companionsText}) {
            *text = scene.CreateGameObject("text")->AddComponent<platform::Text>();
        }
        stats->playerATKsText = playerText;
        stats->skillsATKsText = skillsText;
        stats->companionsATKsText = companionsText;
    }
    platform::Text* playerText = nullptr;
    platform::Text* skillsText = nullptr;
    platform::Text* companionsText = nullptr;
};

// The critical chance of 50 enters as 0.5 and the critical factor of 3 as 2, so the sum is 20 /
// 0.75 × 1.05 = 28.
TEST_F(StatEstimateTest, WithNothingEquippedTheEstimateIsTheTowersPart) {
    stats->UpdateAllStats();
    // (10 + 10 x 0.5 x 2) / (1 / 2 + 0.25) x 1.05
    EXPECT_NEAR(playerData.globalATKstrenght, 28, 1e-5);
    EXPECT_EQ(playerText->text, "28");
    EXPECT_EQ(skillsText->text, "0");
    EXPECT_EQ(companionsText->text, "0");
}

TEST_F(StatEstimateTest, SkillsAndCompanionsAddTheirWeightedParts) {
    SkillCardStats direct;  // targets an enemy, not a projectile: b = (2 x 3) / (5 x 1.2) x (5 / 5 + 1) = 2
    direct.ATK = 200;
    direct.Amount = 3;
    direct.Cooldown = 5;
    direct.AoE = 5;
    direct.targetsEnemy = true;
    SkillCardStats projectileMine;  // b = 1; 0.6 x b, halved as a mine
    projectileMine.ATK = 100;
    projectileMine.Amount = 6;
    projectileMine.Cooldown = 5;
    projectileMine.isProjectile = true;
    projectileMine.isMine = true;
    SkillCardStats groundBlast;  // neither: b x 0.4
    groundBlast.ATK = 100;
    groundBlast.Amount = 6;
    groundBlast.Cooldown = 5;
    // Three skill cards bring the slot weight of 0.88 used below; a single companion keeps the
    // weight 1.
    cards.skills = {direct, projectileMine, groundBlast};
    cards.companions = {{50, 0.75f}};
    stats->UpdateAllStats();

    const double tower = 28;
    // The bracket is 0.13 × (2 + 0.3 + 0.4) = 0.351. Times 1.05, 0.88 and the attack of 10, the
    // skills add about 3.24.
    const double skills = (2 * F(0.13f) + F(0.6f) * 0.5 * F(0.13f) + 0.4f * F(0.13f)) * 1.05 * F(0.88f) * 10;
    // 10 × 0.5 × 0.4 × 1.05 = 2.1, which the text shows as 2 because amounts below a thousand are
    // written without decimals.
    const double companions = 10 * (0.5 / 1.0 * F(0.4f)) * 1.0 * 1.05;
    EXPECT_NEAR(playerData.globalATKstrenght, tower + skills + companions, 1e-5);
    EXPECT_EQ(skillsText->text, StringManager::FormatCashDouble(skills));
    EXPECT_EQ(companionsText->text, "2");
}

TEST_F(StatAggregationTest, RecomputesOnItsEventsFromScratch) {
    scene.RunFrames(1);  // Start subscribes
    // Level 4 stands at 5 + 3 × 2 = 11 and level 5 at 13, so each event shows a fresh computation
    // and not a bonus added to the last result.
    Def(Type::Attack).level = 4;
    GameEvents::UpdateStats();
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, 11);
    Def(Type::Attack).level = 5;
    GameEventsAbz::OnPlayerDataChanged.Raise();
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, 13);

    // A purchase recomputes the estimate alone: the bought definition is refreshed by the panel.
    const double before = playerData.globalATKstrenght;
    // Written by hand to give the estimate a new input. Level 6 would make the value 15, so a
    // value still at 13 shows that the purchase left the definitions alone.
    Def(Type::Attack).valueWithoutPotions = 100;
    Def(Type::Attack).level = 6;
    GameEvents::PurchaseUpgrade();
    EXPECT_DOUBLE_EQ(Def(Type::Attack).value, 13);
    EXPECT_GT(playerData.globalATKstrenght, before);
}

TEST_F(StatAggregationTest, WritesItsTraceLineInDeveloperModeOnly) {
    platform::LogCapture log;
    // The silent pass comes first, because a trace line captured earlier would make the check for
    // its absence fail.
    stats->UpdateAllStats();
    EXPECT_FALSE(log.Contains("Updating all stats"));
    playerData.debugMenuEnabled = true;
    stats->UpdateAllStats();
    EXPECT_TRUE(log.Contains("Updating all stats"));
}

TEST(StatAggregationLifetime, HandlersLeaveWithTheComponent) {
    // Declared outside the inner block so that the definitions outlive the scene and can be read
    // after it is gone.
    std::vector<UpgradesData> definitions(UpgradesData::kUpgradeTypeCount);
    for (int32_t t = 0; t < UpgradesData::kUpgradeTypeCount; ++t) definitions[t].upgradeType = static_cast<Type>(t);
    {
        platform::Scene scene;
        auto* stats = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
        stats->SetDefinitions(definitions);
        // Runs Start, which subscribes the handlers; without this frame the test would have no
        // subscription to see removed.
        scene.RunFrames(1);
        EXPECT_EQ(UpgradesAllDataSingleton::Instance, stats);
    }
    EXPECT_EQ(UpgradesAllDataSingleton::Instance, nullptr);
    definitions[0].level = 7;
    GameEvents::UpdateStats();  // would touch the destroyed component if its handler stayed
    GameEventsAbz::OnPlayerDataChanged.Raise();
    EXPECT_EQ(definitions[0].value, 0);
}

}  // namespace
