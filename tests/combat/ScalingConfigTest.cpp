/*
 * Checks how served configuration values reach the enemy scaling and spawner components. The
 * fixture loads the authored JSON into both, wires a handler to each and runs one frame; a test
 * then serves a document, waits for readiness and reads the component fields. A value that can't
 * be used has to leave its field as it was and be logged, without holding up the other keys. The
 * last test works without the fixture and its served document, to show that the authored values
 * then remain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/BattleSceneLinks.h"
#include "combat/EnemyHealthAndDamageConfigHandler.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/Spawner.h"
#include "combat/SpawnerConfigHandler.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/ServedConfigDocument.h"

namespace rw {
namespace {

using Json = nlohmann::json;
using platform::LogCapture;

const std::filesystem::path kDataDir = std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data";

// Counts lines, not occurrences: each comparison adds 0 or 1, so a line that names the key twice
// still counts once.
size_t LinesNaming(const LogCapture& log, std::string_view key) {
    size_t count = 0;
    for (const LogCapture::Line& line : log.Lines()) count += line.text.find(key) != std::string::npos;
    return count;
}

// Goes through the record's own ToJson, so a test can change one field and serve the whole object
// without repeating its keys.
Json QuadObject(const QuadAttributes& quad) { return Json::parse(quad.ToJson()); }

// The authored enemy scaling and spawner values with their handlers, after the first frame. The spawner
// itself never runs: only its remote value is under test.
class ScalingConfigTest : public ::testing::Test {
protected:
    // No frame runs in here. The handlers get their targets after AddComponent, so the first frame
    // has to wait for SetUp, when both links are in place.
    ScalingConfigTest() {
        served.Build(scene);
        platform::GameObject* rules = scene.CreateGameObject("Rules");
        scaling = rules->AddComponent<EnemyHealthAndDamageManager>();
        EXPECT_TRUE(scaling->LoadAsset(kDataDir / "enemy_scaling.json"));
        rules->AddComponent<EnemyHealthAndDamageConfigHandler>()->enemyHealthAndDamageManager = scaling;

        platform::GameObject* idle = scene.CreateGameObject("Spawner");
        // Has to be inactive before the Spawner is added, so that the component doesn't start with
        // the scene's first frame.
        idle->SetActive(false);
        spawner = idle->AddComponent<Spawner>();
        EXPECT_TRUE(spawner->LoadAsset(kDataDir / "spawner.json"));
        spawner->battleLinks = rules->AddComponent<BattleSceneLinks>();
        rules->AddComponent<SpawnerConfigHandler>()->spawner = spawner;
    }

    void SetUp() override { scene.RunFrames(1); }

    // The first readiness, or a later one after the network came back.
    bool Ready() { return served.readyCount == 0 ? served.AwaitReady() : served.Reconnect(); }

    // Declared before the scene and so destroyed after it: the served document outlives the scene
    // objects built from it.
    testing::ServedConfigDocument served;
    platform::Scene scene;
    EnemyHealthAndDamageManager* scaling = nullptr;
    Spawner* spawner = nullptr;
};

TEST_F(ScalingConfigTest, TheRemoteValuesReplaceTheAuthoredOnesOnReadiness) {
    QuadAttributes quad;
    quad.useQuad = true;
    quad.enemyhealth_growthRate = 0.02f;
    // Whole numbers and fractions are mixed on purpose of the check: 12 and 1.25 both have to
    // arrive as doubles. The last two keys hold objects instead of numbers.
    served.Serve({{"enemyA_health", 12},
                  {"enemyA_damage", 1.25},
                  {"enemyB_health", 30},
                  {"enemyB_damage", 3},
                  {"bossA_health", 900},
                  {"bossA_damage", 7.5},
                  {"multipliers_config",
                   {{"enemyHealthMultiplier", 2},
                    {"enemyDamageMultiplier", 1.1},
                    {"bossHealthMultiplier", 1.7},
                    {"bossDamageMultiplier", 1.2}}},
                  {"quad_attributes", QuadObject(quad)}});

    ASSERT_TRUE(served.AwaitReady());

    EXPECT_DOUBLE_EQ(scaling->enemyAHealth, 12);
    EXPECT_DOUBLE_EQ(scaling->enemyADamage, 1.25);
    EXPECT_DOUBLE_EQ(scaling->enemyBHealth, 30);
    EXPECT_DOUBLE_EQ(scaling->enemyBDamage, 3);
    EXPECT_DOUBLE_EQ(scaling->bossAHealth, 900);
    EXPECT_DOUBLE_EQ(scaling->bossADamage, 7.5);
    EXPECT_FLOAT_EQ(scaling->multipliers.enemyHealthMultiplier, 2);
    EXPECT_FLOAT_EQ(scaling->multipliers.bossDamageMultiplier, 1.2f);
    EXPECT_TRUE(scaling->quadAttributes.useQuad);
    EXPECT_FLOAT_EQ(scaling->quadAttributes.enemyhealth_growthRate, 0.02f);
    // The next spawn is scaled by the curve formula the remote object switched on.
    EXPECT_DOUBLE_EQ(scaling->ScaledAttributes(1, false, 11, 2, 10).InitialHealth,
                     EnemyHealthAndDamageManager::CurveValue(12, 11, scaling->quadAttributes.Health(false), 10));
}

TEST_F(ScalingConfigTest, EveryReturnOfTheNetworkAppliesTheDocumentAgain) {
    served.Serve({{"enemyA_health", 12},
                  {"multipliers_config", {{"enemyHealthMultiplier", 2}}},
                  {"enemyPerChapterIncrease", 1.25}});
    ASSERT_TRUE(Ready());
    ASSERT_DOUBLE_EQ(scaling->enemyAHealth, 12);
    ASSERT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 1.25f);

    // Each value differs from the first round, so one left over from the earlier document would
    // show.
    served.Serve({{"enemyA_health", 20},
                  {"multipliers_config", {{"enemyHealthMultiplier", 3}}},
                  {"enemyPerChapterIncrease", 2}});
    ASSERT_TRUE(Ready());

    // One readiness for each Ready call: the first waited for it, the second reconnected because
    // readyCount was already 1.
    EXPECT_EQ(served.readyCount, 2);
    EXPECT_DOUBLE_EQ(scaling->enemyAHealth, 20);
    EXPECT_FLOAT_EQ(scaling->multipliers.enemyHealthMultiplier, 3);
    EXPECT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 2);
}

TEST_F(ScalingConfigTest, AnUnreadableValueIsSkippedWithOneLineAndTheOtherKeysApply) {
    struct Case {
        const char* key;
        Json served;
    };
    // Well-formed and complete, yet expected to be refused for its content: an end chapter of -1.
    QuadAttributes negativeEnd;
    negativeEnd.bosshealth_extraIncreaseEndChapter = -1;
    // The rows cover a wrong type, text that isn't JSON, an array in place of an object, a wrong
    // type inside an object and JSON that is cut off. The row with useQuad as text also carries a
    // readable growth rate of 0.5, which must not be applied: an object is taken whole or not at
    // all.
    const Case cases[] = {
        {"enemyA_health", "lots"},
        {"bossA_damage", Json::object()},
        {"multipliers_config", "not json"},
        {"multipliers_config", Json::array({2, 2, 2, 2})},
        {"multipliers_config", {{"enemyHealthMultiplier", "steep"}}},
        {"quad_attributes", R"({"useQuad": true, "enemyhealth_growthRate")"},
        {"quad_attributes", {{"useQuad", "yes"}, {"enemyhealth_growthRate", 0.5}}},
        {"quad_attributes", QuadObject(negativeEnd)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.served.dump());
        // The cases share one fixture, so each is compared with the state just before it and not
        // with the authored values.
        const double enemyAHealth = scaling->enemyAHealth;
        const double bossADamage = scaling->bossADamage;
        const Multipliers multipliers = scaling->multipliers;
        const QuadAttributes quad = scaling->quadAttributes;
        scaling->enemyBHealth = 0;  // so each case shows the other keys applying again
        served.Serve({{c.key, c.served}, {"enemyB_health", 99}});
        // Made anew for each case, so lines logged for an earlier case with the same key aren't
        // counted.
        LogCapture log;

        // Only the first case waits for the initial readiness; the later ones go through a
        // reconnect.
        ASSERT_TRUE(Ready());

        // Exactly one line: the refusal may be neither silent nor repeated.
        EXPECT_EQ(LinesNaming(log, c.key), 1u);
        EXPECT_DOUBLE_EQ(scaling->enemyAHealth, enemyAHealth);
        EXPECT_DOUBLE_EQ(scaling->bossADamage, bossADamage);
        // Comparing the JSON text covers all the fields that ToJson writes, so a half-applied
        // object is noticed too.
        EXPECT_EQ(scaling->multipliers.ToJson(), multipliers.ToJson());
        EXPECT_EQ(scaling->quadAttributes.ToJson(), quad.ToJson());
        EXPECT_DOUBLE_EQ(scaling->enemyBHealth, 99);
    }
}

// Which reading of a partial object is free; it has to be the same for both objects.
TEST_F(ScalingConfigTest, KeysAPartialObjectLacksTakeTheRecordDefaultsInBothObjects) {
    served.Serve({{"multipliers_config", {{"enemyHealthMultiplier", 2}}}, {"quad_attributes", {{"useQuad", true}}}});
    ASSERT_TRUE(Ready());

    EXPECT_FLOAT_EQ(scaling->multipliers.enemyHealthMultiplier, 2);
    // The expected value comes from a freshly made record, not from the authored file, which may
    // hold another number.
    EXPECT_FLOAT_EQ(scaling->multipliers.enemyDamageMultiplier, Multipliers{}.enemyDamageMultiplier);
    EXPECT_TRUE(scaling->quadAttributes.useQuad);
    EXPECT_FLOAT_EQ(scaling->quadAttributes.bossdamage_curveShape, QuadAttributes{}.bossdamage_curveShape);
}

TEST_F(ScalingConfigTest, AnEnemyPerChapterIncreaseOfZeroIsRefusedWithItsError) {
    // Pins the authored 0.5 first, since it is the value that has to survive the refusal below.
    ASSERT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 0.5f);
    served.Serve({{"enemyPerChapterIncrease", 0}});
    LogCapture log;

    ASSERT_TRUE(Ready());

    EXPECT_TRUE(log.Contains("enemyPerChapterIncrease not found in Remote Config"));
    // Counts errors of the whole readiness, so the refusal must be the only one.
    EXPECT_EQ(log.Count(platform::Log::Level::Error), 1u);
    EXPECT_FLOAT_EQ(spawner->enemyPerChapterIncrease, 0.5f);
}

// Compared with the files themselves, not with the components loaded from them.
TEST_F(ScalingConfigTest, TheRegisteredDefaultsAreTheAuthoredValues) {
    const auto scalingFile = platform::Json::LoadFile(kDataDir / "enemy_scaling.json");
    const auto spawnerFile = platform::Json::LoadFile(kDataDir / "spawner.json");
    // Stops here if either file failed to load, because both results are dereferenced below.
    ASSERT_TRUE(scalingFile && spawnerFile);
    const RemoteConfigClient& service = *served.client;

    for (const char* key :
         {"enemyA_health", "enemyA_damage", "enemyB_health", "enemyB_damage", "bossA_health", "bossA_damage"}) {
        // Compared exactly, without a tolerance: the registered default has to be the same double
        // as the one in the file.
        EXPECT_EQ(service.GetDouble(key).value, scalingFile->at(key).get<double>()) << key;
    }
    for (const char* key : {"multipliers_config", "quad_attributes"}) {
        // Parsed before comparing, so key order and spacing don't matter while a missing key or a
        // different number does.
        EXPECT_EQ(Json::parse(service.GetString(key)), scalingFile->at(key)) << key;
    }
    // A bare number is a complete JSON text as well, so this value can be parsed in the same way
    // as the objects.
    EXPECT_EQ(Json::parse(service.GetString("enemyPerChapterIncrease")),
              spawnerFile->at("spawner").at("enemyPerChapterIncrease"));
}

TEST(ScalingConfigWithoutManagerTest, TheAuthoredValuesStayWithAWarning) {
    // Starts before the scene exists, so it also catches what is logged while the components are
    // added.
    LogCapture log;
    platform::Scene scene;
    auto* scaling = scene.CreateGameObject("Rules")->AddComponent<EnemyHealthAndDamageManager>();
    scaling->gameObject()->AddComponent<EnemyHealthAndDamageConfigHandler>()->enemyHealthAndDamageManager = scaling;
    // A marker value set before the first frame, so that a write by the handler during that frame
    // would be seen.
    scaling->enemyAHealth = 7;

    scene.RunFrames(1);

    EXPECT_TRUE(log.Contains("ConfigManager.Instance is null. Skipping initialization of enemy and boss attributes."));
    EXPECT_DOUBLE_EQ(scaling->enemyAHealth, 7);
}

}  // namespace
}  // namespace rw
