/*
 * Checks the loaders of the combat data files for enemies, tower and skills, and the prefabs made
 * from them. The shipped files must load and meet a few rules of play, and texts with one
 * deliberate fault must be refused with a log line that names the file and the key. Faulty texts
 * start from a valid one, either put together here or read from the shipped file, and go through
 * Write to a temporary directory to be loaded from there. The prefab cases build into a bare scene
 * and compare the components with their data.
 */
#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "combat/Enemy.h"
#include "combat/EnemyAttack.h"
#include "combat/EnemyCatalogue.h"
#include "combat/EnemyHealth.h"
#include "combat/EnemySkins.h"
#include "combat/MainProjectile.h"
#include "combat/SkillSettings.h"
#include "combat/TowerSettings.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using namespace rw;

namespace {

const std::string kData = std::string(RW_SOURCE_DIR) + "/assets/data/";

// A fresh directory per test program run: ctest runs test cases in parallel processes.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    // Created on the first call and kept until the program ends. A later call with the same name
    // overwrites the earlier file, so a case must load its file before writing the next.
    static rw::platform::testing::TempDir dir;
    const auto path = dir / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller loads it.
    std::ofstream(path) << text;
    return path;
}

TEST(EnemyCatalogue, ShippedKindsLoad) {
    const auto catalogue = EnemyCatalogue::Load(kData + "enemies.json");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->enemies.size(), 4u);
    for (const EnemyKind& kind : catalogue->enemies) {
        EXPECT_TRUE(kind.iD == 1 || kind.iD == 2) << kind.name;
        EXPECT_FALSE(kind.skins.empty()) << kind.name;
        // A kind must be able to reach the tower from where it stops.
        EXPECT_GE(kind.attackRadius, kind.stoppingDistance) << kind.name;
    }
    const auto ranged = std::find_if(catalogue->enemies.begin(), catalogue->enemies.end(),
                                     [](const EnemyKind& k) { return k.name == "ranged"; });
    ASSERT_NE(ranged, catalogue->enemies.end());
    EXPECT_TRUE(ranged->projectile);
    EXPECT_EQ(catalogue->boss.iD, 1);
}

TEST(EnemyCatalogue, FaultsNameTheFileAndTheKey) {
    // The fields of a valid kind except its looks, which are kept apart so that a case can break
    // either half alone.
    const std::string valid = R"("iD": 1, "moveSpeed": 3, "deathCoinReward": 2, "stoppingDistance": 1,
        "attackRadius": 2, "attackDelay": 1, "attackAnimationDelay": 0.5, "projectile": false, "moveAround": false,
        "AnimationSpeed": 1, "colliderRadius": 1, "aimHeight": 1, "showHealthBar": false, "attackSound": "enemyAttackA")";
    const std::string looks = R"("skinColors": ["#ff0000"], "skinShapes": ["Circle"], "skinSizes": [1])";
    // The boss is always valid here, so a fault in a text from this helper comes from the melee
    // kind.
    const auto file = [&](const std::string& melee, const std::string& meleeLooks) {
        return "{\"enemies\": {\"melee\": {" + melee + ", " + meleeLooks + "}}, \"boss\": {" + valid + ", " + looks +
               "}}";
    };
    struct Case {
        std::string text;
        std::string line;  // after "Invalid data in <file>: "
    };
    std::string slow = valid;
    // The counts 14 and 12 below are the lengths of the replaced texts and must change with them,
    // or the result is no longer the intended JSON.
    slow.replace(slow.find("\"moveSpeed\": 3"), 14, "\"moveSpeed\": 0");
    std::string badSound = valid;
    badSound.replace(badSound.find("enemyAttackA"), 12, "roar");
    // The expected lines show how a key path is formed: kind name, field and, for a list entry,
    // its index in brackets, as in enemies.melee.skinColors[0]. The last two cases leave out the
    // kinds and the boss instead of spoiling a field.
    const Case cases[] = {
        {file(slow, looks), "key \"enemies.melee.moveSpeed\" must be above 0"},
        {file(badSound, looks), "key \"enemies.melee.attackSound\" has the unknown sound \"roar\""},
        {file(valid, R"("skinColors": ["red"], "skinShapes": ["Circle"], "skinSizes": [1])"),
         "key \"enemies.melee.skinColors[0]\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {file(valid, R"("skinColors": ["#ff0000"], "skinShapes": ["Blob"], "skinSizes": [1])"),
         "key \"enemies.melee.skinShapes[0]\" has the unknown shape \"Blob\""},
        {file(valid, R"("skinColors": ["#ff0000", "#00ff00"], "skinShapes": ["Circle"], "skinSizes": [1])"),
         "key \"enemies.melee.skinShapes\" and skinSizes must have one entry per entry of skinColors"},
        {file(valid, R"("skinColors": [], "skinShapes": [], "skinSizes": [])"),
         "key \"enemies.melee.skinColors\" must name at least one look"},
        {"{\"enemies\": {}, \"boss\": {" + valid + ", " + looks + "}}", "key \"enemies\" must hold at least one kind"},
        {"{\"enemies\": {\"melee\": {" + valid + ", " + looks + "}}}", "key \"boss\" is missing"},
    };
    for (const Case& c : cases) {
        // A new capture per case, so a message from an earlier case cannot satisfy this one.
        platform::LogCapture log;
        const auto path = Write("enemies.json", c.text);
        EXPECT_FALSE(EnemyCatalogue::Load(path)) << c.line;
        EXPECT_TRUE(log.Contains("Invalid data in " + path.string() + ": " + c.line)) << c.line;
    }
    // The unspoiled text must load, which shows that the refusals above come from the faults and
    // not from the way the text is put together.
    EXPECT_TRUE(EnemyCatalogue::Load(Write("enemies.json", file(valid, looks))));
}

// The per-world spawn columns name kinds by their place in the file, so the file's order must survive.
TEST(EnemyCatalogue, KindsKeepTheFileOrder) {
    // One body serves all the kinds, so they differ by name alone. The names are not in
    // alphabetical order: a loader that sorted its keys would give fast, melee, tank and fail.
    const std::string kind = R"({"iD": 1, "moveSpeed": 3, "deathCoinReward": 2, "stoppingDistance": 1,
        "attackRadius": 2, "attackDelay": 1, "attackAnimationDelay": 0.5, "projectile": false, "moveAround": false,
        "AnimationSpeed": 1, "colliderRadius": 1, "aimHeight": 1, "showHealthBar": false, "attackSound": "enemyAttackA",
        "skinColors": ["#ff0000"], "skinShapes": ["Circle"], "skinSizes": [1]})";
    const auto catalogue =
        EnemyCatalogue::Load(Write("ordered.json", "{\"enemies\": {\"tank\": " + kind + ", \"fast\": " + kind +
                                                       ", \"melee\": " + kind + "}, \"boss\": " + kind + "}"));
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->enemies.size(), 3u);
    EXPECT_EQ(catalogue->enemies[0].name, "tank");
    EXPECT_EQ(catalogue->enemies[1].name, "fast");
    EXPECT_EQ(catalogue->enemies[2].name, "melee");
}

TEST(EnemyCatalogue, APrefabBuildsAnInactiveEnemyFromItsKind) {
    EnemyKind kind;
    kind.name = "tank";
    kind.iD = 2;
    kind.moveSpeed = 1.5f;
    kind.colliderRadius = 1.4f;
    kind.aimHeight = 2;
    kind.projectile = true;
    kind.skins = {{}, {}};
    EnemyWiring wiring;
    wiring.layer = 8;
    const Prefab prefab = EnemyCatalogue::MakePrefab(kind, wiring);
    platform::Scene scene;
    platform::GameObject* object = prefab.build(scene);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->tag, "Enemy");
    EXPECT_EQ(object->layer, 8);
    EXPECT_FLOAT_EQ(object->GetComponent<platform::SphereCollider>()->radius(), 1.4f);
    const auto* enemy = object->GetComponent<Enemy>();
    EXPECT_EQ(enemy->EnemyId(), 2);
    EXPECT_FLOAT_EQ(enemy->moveSpeed, 1.5f);
    // Nothing has moved the object, so the aim point's world height equals aimHeight.
    EXPECT_FLOAT_EQ(enemy->aimPosition->position().y, 2);
    EXPECT_TRUE(object->GetComponent<EnemyAttack>()->projectile);
    EXPECT_EQ(object->GetComponent<EnemySkins>()->skins.size(), 2u);
    ASSERT_NE(object->GetComponent<EnemyHealth>(), nullptr);
}

TEST(TowerSettings, ShippedSettingsLoad) {
    const auto settings = TowerSettings::Load(kData + "tower.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->stoppingDistances.size(), 6u);
    // The masks hold one bit per layer, so a non-zero AND means the shot can hit that layer: tower
    // shots must hit enemies and pass the player, while enemy shots must hit the player.
    const uint32_t enemy = platform::Physics::LayerBit(settings->enemyLayer);
    const uint32_t player = platform::Physics::LayerBit(settings->playerLayer);
    EXPECT_NE(settings->towerProjectile.collisionMask & enemy, 0u);
    EXPECT_EQ(settings->towerProjectile.collisionMask & player, 0u);
    EXPECT_NE(settings->enemyProjectile.collisionMask & player, 0u);
    EXPECT_TRUE(settings->enemyProjectile.targetPlayer);
    EXPECT_GT(settings->cameraSizeCurve.Evaluate(60), settings->cameraSizeCurve.Evaluate(30));
}

TEST(TowerSettings, FaultsNameTheFileAndTheKey) {
    // The faults are edits of the shipped file, so the texts to replace must match its spelling
    // and spacing exactly.
    std::ifstream in(kData + "tower.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = shipped;
        const size_t at = text.find(from);
        // Names the text that was not found; the replace below would then throw std::out_of_range
        // and end the case.
        EXPECT_NE(at, std::string::npos) << from;
        // Changes the first match and no later one, so the text must first appear at the place the
        // case means, as "Player" with its comma does in the enemy projectile's hits.
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string line;
    };
    // Each edit breaks one rule: 40 lies outside the layers 0 to 31, an extra 1 makes seven radii
    // where the levels 0 to 5 need six, and #ff20 has four hex digits instead of six or eight. The
    // last one renames the key, so the loader finds no curve.
    const Case cases[] = {
        {edit("\"Enemy\": 8", "\"Enemy\": 40"), "key \"layers.Enemy\" must be a layer from 0 to 31"},
        {edit("\"stoppingDistances\": [", "\"stoppingDistances\": [1, "),
         "key \"turret.stoppingDistances\" must hold one radius per tower level 0 .. 5"},
        {edit("\"moveSpeed\": 45", "\"moveSpeed\": -1"), "key \"towerProjectile.moveSpeed\" must be above 0"},
        {edit("\"Player\",", "\"Tower\","),
         "key \"enemyProjectile.hits\" names the unknown layer \"Tower\" (Enemy, Player or WorldEdge)"},
        {edit("\"attackRangeOpacity\": 0.3", "\"attackRangeOpacity\": 3"),
         "key \"effects.attackRangeOpacity\" must be at most 1"},
        {edit("\"damageEmissionColor\": \"#ff2020\"", "\"damageEmissionColor\": \"#ff20\""),
         "key \"effects.damageEmissionColor\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {edit("\"cameraSizeCurve\"", "\"cameraCurve\""), "key \"cameraSizeCurve\" must be a curve with keys"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        const auto path = Write("tower.json", c.text);
        EXPECT_FALSE(TowerSettings::Load(path)) << c.line;
        EXPECT_TRUE(log.Contains("Invalid data in " + path.string() + ": " + c.line)) << c.line;
    }
}

TEST(SkillSettings, ShippedSettingsLoadAndFaultsNameTheFileAndTheKey) {
    const auto shippedSettings = SkillSettings::Load(kData + "skills.json");
    ASSERT_TRUE(shippedSettings);
    EXPECT_FALSE(shippedSettings->companionSlots.empty());

    std::ifstream in(kData + "skills.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = shipped;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string line;
    };
    // Giving the second slot the id 1 makes a duplicate, and renaming x to left leaves an entry
    // without a required coordinate. The messages also fix the limits: zero is allowed for the
    // duration and the delay, but not for the spawn radius.
    const Case cases[] = {
        {edit("\"activeDuration\": 3", "\"activeDuration\": -3"), "key \"activeDuration\" must be at least 0"},
        {edit("\"delay\": 0.6", "\"delay\": -1"), "key \"bomb.delay\" must be at least 0"},
        {edit("\"spawnRadius\": 5", "\"spawnRadius\": 0"), "key \"projectile.spawnRadius\" must be above 0"},
        {edit("\"SlotId\": \"2\"", "\"SlotId\": \"1\""), "key \"companionSlots\" names slot \"1\" twice"},
        {edit("\"x\": -4.2", "\"left\": -4.2"), "key \"companionSlots\" must be a list of {\"SlotId\", \"x\", \"z\"}"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        const auto path = Write("skills.json", c.text);
        EXPECT_FALSE(SkillSettings::Load(path)) << c.line;
        EXPECT_TRUE(log.Contains("Invalid data in " + path.string() + ": " + c.line)) << c.line;
        // Exactly one error: the loader must not add follow-up messages after the first fault.
        EXPECT_EQ(log.Count(platform::Log::Level::Error), 1u) << c.line;
    }
}

TEST(TowerSettings, ProjectilePrefabsCarryTheirFlight) {
    const auto settings = TowerSettings::Load(kData + "tower.json");
    ASSERT_TRUE(settings);
    platform::Scene scene;
    platform::GameObject* arrow = settings->ProjectilePrefab("Arrow", settings->enemyProjectile).build(scene);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->layer, settings->projectileLayer);
    const auto* shot = arrow->GetComponent<MainProjectile>();
    EXPECT_TRUE(shot->targetPlayer);
    // Compared with the loaded settings rather than with fixed numbers, so retuning the file does
    // not break the case.
    EXPECT_FLOAT_EQ(shot->moveSpeed, settings->enemyProjectile.moveSpeed);
    EXPECT_EQ(shot->collisionMask, settings->enemyProjectile.collisionMask);
    EXPECT_TRUE(arrow->GetComponent<platform::SphereCollider>()->isTrigger);
}

}  // namespace
