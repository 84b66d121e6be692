/*
 * Checks how base health and damage grow with chapter progress, and how the numbers behind that
 * growth are read from JSON. The fixture gives a manager small known bases, so an expected value
 * is base times growth, worked out by hand or recomputed in the test. Two formulas are covered: a
 * power of the chapter total times the world number, and a curve selected by useQuad. The JSON
 * tests go from text to optional records, then to records applied to a manager, and last to a
 * whole asset file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/EnemyHealthAndDamageManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using namespace rw;

namespace {

using Manager = EnemyHealthAndDamageManager;

// Members are destroyed in reverse order, so the log capture is in place before the scene is built
// and outlasts it. The manager pointer is borrowed from the scene's object and is not deleted
// here.
class EnemyScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new scene and manager, so changed multipliers or curve records cannot
        // leak into the next test.
        manager = scene.CreateGameObject("Scaling")->AddComponent<Manager>();
        manager->enemyAHealth = 10;
        manager->enemyADamage = 2;
        manager->enemyBHealth = 30;
        manager->enemyBDamage = 3;
        manager->bossAHealth = 500;
        manager->bossADamage = 20;
    }

    platform::LogCapture log;
    platform::Scene scene;
    Manager* manager = nullptr;
};

TEST_F(EnemyScalingTest, PowerFormulaAtTheFirstChapterGivesTheBaseValues) {
    // The arguments are the kind, whether it is a boss, the chapter total, the world and the
    // chapters per world. One to any power is one, and world 1 adds no factor, so the bases come
    // back unchanged.
    const EnemyAttributes a = manager->ScaledAttributes(1, false, 1, 1, 10);
    EXPECT_DOUBLE_EQ(a.InitialHealth, 10);
    EXPECT_DOUBLE_EQ(a.InitialDamage, 2);
    const EnemyAttributes boss = manager->ScaledAttributes(1, true, 1, 1, 10);
    EXPECT_DOUBLE_EQ(boss.InitialHealth, 500);
    EXPECT_DOUBLE_EQ(boss.InitialDamage, 20);
}

TEST_F(EnemyScalingTest, PowerFormulaRoundsTheGrowthToThirtyTwoBits) {
    // World 2, chapter 1, ten chapters per world: T = 11.
    const double health = manager->ScaledAttributes(1, false, 11, 2, 10).InitialHealth;
    // The power is computed in double from a float exponent and only then narrowed. Narrowing at
    // another point would change the last digits that the exact comparison checks.
    const float growth = static_cast<float>(std::pow(11.0, static_cast<double>(1.55f)));
    EXPECT_DOUBLE_EQ(health, 10.0 * growth * 2);
    EXPECT_NEAR(health, 822.6, 0.05);
    // Without this check the test would also pass if the narrowing step were dropped, since the
    // near check is far too coarse to notice.
    EXPECT_NE(health, 10.0 * std::pow(11.0, static_cast<double>(1.55f)) * 2);
}

TEST_F(EnemyScalingTest, EachClassUsesItsOwnExponents) {
    // The order is enemy health, enemy damage, boss health, boss damage. At chapter total 4 the
    // four growths are 4, 16, 64 and 2, all different, so a mixed-up exponent shows.
    manager->multipliers = {1.0f, 2.0f, 3.0f, 0.5f};
    const EnemyAttributes enemy = manager->ScaledAttributes(2, false, 4, 1, 10);
    EXPECT_DOUBLE_EQ(enemy.InitialHealth, 30 * 4.0);
    EXPECT_DOUBLE_EQ(enemy.InitialDamage, 3 * 16.0);
    const EnemyAttributes boss = manager->ScaledAttributes(1, true, 4, 3, 10);
    EXPECT_DOUBLE_EQ(boss.InitialHealth, 500 * 64.0 * 3);
    EXPECT_DOUBLE_EQ(boss.InitialDamage, 20 * 2.0 * 3);
}

TEST_F(EnemyScalingTest, UnknownKindsFallBackWithAWarning) {
    // The fallback numbers are independent of the bases set in SetUp, and the lookup still returns
    // usable attributes instead of failing.
    const EnemyAttributes enemy = manager->GetEnemyAttributes(7);
    EXPECT_DOUBLE_EQ(enemy.InitialHealth, 4);
    EXPECT_DOUBLE_EQ(enemy.InitialDamage, 0.7);
    EXPECT_TRUE(log.Contains("Enemy ID 7 not found. Returning default attributes."));
    const EnemyAttributes boss = manager->GetBossAttributes(2);
    EXPECT_DOUBLE_EQ(boss.InitialHealth, 1500);
    EXPECT_DOUBLE_EQ(boss.InitialDamage, 15);
    EXPECT_TRUE(log.Contains("Boss ID 2 not found. Returning default attributes."));
}

TEST(CurveFormula, FirstChapterGivesTheBase) {
    const QuadAttributes defaults;
    // At chapter total 1 the power term is zero to a positive exponent, which leaves only base
    // times multiplier times 1.
    EXPECT_DOUBLE_EQ(Manager::CurveValue(10, 1, defaults.Health(false), 10), 10);
    EXPECT_DOUBLE_EQ(Manager::CurveValue(10, 1, defaults.Damage(true), 10), 10);
}

TEST(CurveFormula, ExtraGrowthStartsAfterTheScaledStartChapter) {
    const QuadAttributes defaults;
    const CurveParameters health = defaults.Health(false);
    const auto expected = [&](int32_t t, int32_t extra) {
        // Extra chapters raise the growth rate linearly. The expression stays in float, as in the
        // tested formula, while the power it scales is taken in double.
        const float g = health.growthRate * (health.extraIncreaseMultiplier * static_cast<float>(extra) + 1.0f);
        const float m = health.multiplier * static_cast<float>(t);
        return std::pow(t - 1.0, static_cast<double>(health.curveShape)) * g + m;
    };
    struct Case {
        int32_t chapterTotal;
        int32_t extra;
    };
    // With ten chapters per world the default start falls at chapter total 100. That chapter still
    // has no extra, 101 has one and 150 has fifty.
    for (const Case c : {Case{100, 0}, Case{101, 1}, Case{150, 50}}) {
        EXPECT_DOUBLE_EQ(Manager::CurveValue(1, c.chapterTotal, health, 10), expected(c.chapterTotal, c.extra))
            << c.chapterTotal;
    }
    EXPECT_NEAR(Manager::CurveValue(1, 150, health, 10), 90303, 5);
}

TEST(CurveFormula, ExtraChaptersStopAtTheScaledEnd) {
    // The end limits how many extra chapters count, measured from the start. At total 30 there are
    // 30 - 10 = 20 extras, giving the factor 21; at total 40 there would be 30, but the limit
    // holds them at 20. Only the power term, 29 and then 39, keeps growing.
    CurveParameters curve{0.01f, 1, 0, 0, 1, 2, 1};  // start 10, end 20 with ten chapters per world
    const double atEnd = Manager::CurveValue(1, 30, curve, 10);
    EXPECT_DOUBLE_EQ(atEnd, 29.0 * (0.01f * 21.0f));
    const double past = Manager::CurveValue(1, 40, curve, 10);
    EXPECT_DOUBLE_EQ(past, 39.0 * (0.01f * 21.0f));
}

TEST(CurveFormula, GrowthIsFormedInThirtyTwoBits) {
    const CurveParameters health = QuadAttributes{}.Health(true);
    const double value = Manager::CurveValue(1, 150, health, 10);
    const double wide =
        std::pow(149.0, static_cast<double>(health.curveShape)) *
            (static_cast<double>(health.growthRate) * (static_cast<double>(health.extraIncreaseMultiplier) * 50 + 1)) +
        150;
    // The two results must differ, yet by no more than a millionth part, which pins the float
    // rounding without accepting a wrong formula.
    EXPECT_NE(value, wide);
    EXPECT_NEAR(value, wide, wide * 1e-6);
}

TEST_F(EnemyScalingTest, UseQuadSwitchesEveryEnemyAndBossToTheCurve) {
    const std::optional<QuadAttributes> quad =
        QuadAttributes::FromJson(R"({"useQuad": true, "bosshealth_multiplier": 2})", "quad_attributes");
    ASSERT_TRUE(quad);
    manager->quadAttributes = *quad;
    EXPECT_DOUBLE_EQ(manager->ScaledAttributes(1, false, 1, 1, 10).InitialHealth, 10);
    // The boss health multiplier of 2 doubles the base even at the first chapter: 500 * (0 + 2 *
    // 1) = 1000.
    EXPECT_DOUBLE_EQ(manager->ScaledAttributes(1, true, 1, 1, 10).InitialHealth, 1000);
    // World 15 is passed in, but the expected values carry no world factor: the curve depends on
    // the chapter total alone.
    const EnemyAttributes late = manager->ScaledAttributes(2, false, 150, 15, 10);
    EXPECT_DOUBLE_EQ(late.InitialHealth, Manager::CurveValue(30, 150, quad->Health(false), 10));
    EXPECT_DOUBLE_EQ(late.InitialDamage, Manager::CurveValue(3, 150, quad->Damage(false), 10));
}

TEST_F(EnemyScalingTest, RemoteTextsReplaceTheRecordsOnlyWhenValid) {
    manager->ApplyQuadAttributesJson("");
    EXPECT_FALSE(manager->quadAttributes.useQuad);
    manager->ApplyQuadAttributesJson(R"({"useQuad": true})");
    EXPECT_TRUE(manager->quadAttributes.useQuad);
    // The useQuad value here is valid by itself. It must still not be applied, because one bad key
    // rejects the whole text.
    manager->ApplyQuadAttributesJson(R"({"useQuad": false, "enemyhealth_extraIncreaseEndChapter": -2})");
    EXPECT_TRUE(manager->quadAttributes.useQuad);
    manager->ApplyMultipliersJson(R"({"enemyHealthMultiplier": 2})");
    EXPECT_EQ(manager->multipliers.enemyHealthMultiplier, 2.0f);
    manager->ApplyMultipliersJson("not json");
    EXPECT_EQ(manager->multipliers.enemyHealthMultiplier, 2.0f);
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 2u);
}

TEST_F(EnemyScalingTest, RankChallengeUsesBossOneAtTheRankChapter) {
    // A rank whose bossHealthFromChapter entry is 5 with ten chapters per world runs at T = 50.
    const EnemyAttributes a = manager->RankChallengeAttributes(5 * 10, 10);
    EXPECT_DOUBLE_EQ(a.InitialHealth, Manager::CurveValue(500, 50, manager->quadAttributes.Health(true), 10));
    EXPECT_DOUBLE_EQ(a.InitialDamage, Manager::CurveValue(20, 50, manager->quadAttributes.Damage(true), 10));
}

TEST(ScalingJson, RecordsRoundTripThroughTheirText) {
    QuadAttributes quad;
    quad.useQuad = true;
    quad.bossdamage_offset = 0.1f;
    quad.enemydamage_extraIncreaseEndChapter = 77;
    const std::optional<QuadAttributes> back = QuadAttributes::FromJson(quad.ToJson(), "test");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->useQuad);
    // Exact equality on 0.1f requires the written text to carry enough digits to restore the same
    // float.
    EXPECT_EQ(back->bossdamage_offset, 0.1f);
    EXPECT_EQ(back->enemydamage_extraIncreaseEndChapter, 77);
    Multipliers m{1.1f, 1.2f, 1.3f, 1.4f};
    const std::optional<Multipliers> mBack = Multipliers::FromJson(m.ToJson(), "test");
    ASSERT_TRUE(mBack);
    EXPECT_EQ(mBack->bossDamageMultiplier, 1.4f);
}

TEST(ScalingJson, MissingKeysKeepTheDefaults) {
    const std::optional<Multipliers> m = Multipliers::FromJson(R"({"bossHealthMultiplier": 2})", "multipliers_config");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->bossHealthMultiplier, 2.0f);
    EXPECT_EQ(m->enemyHealthMultiplier, 1.55f);
}

TEST(ScalingJson, InvalidTextsAreRejected) {
    platform::LogCapture log;
    // The second argument only labels the source in the error message. A JSON array parses
    // correctly but is still refused, because the root must be an object.
    EXPECT_FALSE(Multipliers::FromJson("[1, 2]", "multipliers_config"));
    EXPECT_TRUE(log.Contains("Invalid data in multipliers_config: the text must be a JSON object"));
    EXPECT_FALSE(QuadAttributes::FromJson("{nope", "quad_attributes"));
    EXPECT_FALSE(QuadAttributes::FromJson(R"({"bosshealth_extraIncreaseEndChapter": -1})", "quad_attributes"));
    EXPECT_TRUE(
        log.Contains("Invalid data in quad_attributes: key \"bosshealth_extraIncreaseEndChapter\" must be at least 0"));
}

class ScalingAssetTest : public EnemyScalingTest {
protected:
    void TearDown() override { std::filesystem::remove(file); }

    std::string Authored() const {
        std::ifstream in(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/enemy_scaling.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    rw::platform::testing::TempDir dir;  // one per test: ctest runs tests in parallel
    // Declared after dir because its initializer uses dir.
    std::filesystem::path file = dir / "rw_enemy_scaling_test.json";
};

TEST_F(ScalingAssetTest, TheAuthoredFileLoads) {
    ASSERT_TRUE(manager->LoadAsset(std::filesystem::path(RW_SOURCE_DIR) / "assets/data/enemy_scaling.json"));
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 0u);
    // Compares two loaded values with each other, so the numbers can be retuned while a boss stays
    // tougher than the second enemy kind.
    EXPECT_GT(manager->bossAHealth, manager->enemyBHealth);
}

TEST_F(ScalingAssetTest, FaultyValuesRejectTheWholeFile) {
    // Each case patches the authored file by JSON pointer, so retuning its numbers never breaks the test.
    struct Case {
        std::string pointer;
        nlohmann::json value;  // null: remove the key
        std::string error;
    };
    const std::vector<Case> cases{
        {"/enemyA_health", 0, "key \"enemyA_health\" must be above 0"},
        {"/bossA_damage", -1, "key \"bossA_damage\" must be at least 0"},
        {"/quad_attributes/bossdamage_extraIncreaseEndChapter", -5,
         "key \"quad_attributes.bossdamage_extraIncreaseEndChapter\" must be at least 0"},
        {"/quad_attributes/useQuad", 0, "key \"quad_attributes.useQuad\" must be true or false"},
        {"/multipliers_config/enemyHealthMultiplier", nullptr,
         "key \"multipliers_config.enemyHealthMultiplier\" is missing"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = nlohmann::json::parse(Authored());
        const nlohmann::json::json_pointer at(c.pointer);
        // Assigning through a JSON pointer would create a missing key, so a misspelled pointer has
        // to stop the test here.
        ASSERT_TRUE(doc.contains(at)) << c.pointer;
        if (c.value.is_null()) {
            doc[at.parent_pointer()].erase(at.back());
        } else {
            doc[at] = c.value;
        }
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadAsset reads it.
        std::ofstream(file) << doc.dump(2);
        // Drops messages from earlier cases, so that only the current load can satisfy the check
        // below.
        log.Clear();
        EXPECT_FALSE(manager->LoadAsset(file)) << c.pointer;
        EXPECT_TRUE(log.Contains("Invalid data in " + file.string() + ": " + c.error)) << c.pointer;
        // These are still the SetUp values, which shows that a rejected file was not partly
        // applied.
        EXPECT_DOUBLE_EQ(manager->enemyAHealth, 10);
        EXPECT_DOUBLE_EQ(manager->bossADamage, 20);
    }
}

}  // namespace
