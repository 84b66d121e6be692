/*
 * Builds a small battle around the real spawner and level manager, with stub enemies, for the
 * world tests to share. SetUp() creates the scene and leaves the spawner inactive; a test then
 * sets progress and optional remote values, and Begin() builds the world screens, activates the
 * spawner and runs one frame. From then on a test drives the battle through the spawner or the
 * level manager and moves time with scene ticks. The scene's objects hold pointers to the
 * fixture's own members, so the fixture has to outlive them.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/BattleLinks.h"
#include "combat/CirclePositionFunction.h"
#include "combat/EnemiesManager.h"
#include "combat/EnemyHealthAndDamageManager.h"
#include "combat/LevelManager.h"
#include "combat/ObjectPooler.h"
#include "combat/SpawnedEnemy.h"
#include "combat/Spawner.h"
#include "combat/WorldRewardPopupsView.h"
#include "core/PlayerData.h"
#include "core/UIStateManager.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "rewards/RewardDataHolder.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"
#include "settings/AnimateFX.h"

namespace rw::testing {

// A pooled enemy that only records what the spawner gives it.
class WorldStubEnemy : public platform::Component, public SpawnedEnemy {
public:
    int32_t EnemyId() const override { return 1; }
    void SetIsBoss(bool boss) override { isBoss = boss; }
    void ResetEnemy() override {}
    void SetBaseAttributes(double, double) override {}
    // Holds the last value passed to SetIsBoss(); the other setters discard what they receive.
    bool isBoss = false;
};

// The world calls of the spawner, forwarded as the battle scene's links forward them.
class WorldLinks : public BattleLinks {
public:
    bool NextWorldWithRewards(bool fadeIn) override {
        // Without a level manager this answers false, the same answer as when no claim is opened,
        // instead of dereferencing null.
        return LevelManager::Instance && LevelManager::Instance->NextWorldWithRewards(fadeIn);
    }
    void NextWorldNoRewards(bool fadeIn) override {
        if (LevelManager::Instance) LevelManager::Instance->NextWorldNoRewards(fadeIn);
    }
};

// A battle with the real spawner (stub enemies), the arena parts that take a world's colours and the
// world screens as the battle scene builds them. Set the player's progress, and remote values when the
// case needs a configuration manager, before Begin().
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and the random generator are global, so both are put back to a known state;
        // otherwise a result could depend on the tests run earlier in the same process.
        platform::Time::Reset();
        platform::Random::Global().Seed(3);
        scene.CreateGameObject("UIState")->AddComponent<UIStateManager>();
        scene.CreateGameObject("Enemies")->AddComponent<EnemiesManager>();
        scene.CreateGameObject("Arc")->AddComponent<CirclePositionFunction>();
        auto* scaling = scene.CreateGameObject("Scaling")->AddComponent<EnemyHealthAndDamageManager>();
        enemyPool = scene.CreateGameObject("Enemy")->AddComponent<ObjectPooler>(StubPrefab("Enemy"));
        auto* bossPool = scene.CreateGameObject("Boss")->AddComponent<ObjectPooler>(StubPrefab("Boss"));

        platform::GameObject* object = scene.CreateGameObject("Spawner");
        // Kept inactive until Begin(), so the spawner does not start before its fields are filled
        // in and the world screens exist.
        object->SetActive(false);
        spawner = object->AddComponent<Spawner>();
        spawner->playerData = &player;
        spawner->battleLinks = &links;
        spawner->enemyStartCount = 2;
        spawner->enemyPerChapterIncrease = 0;
        // WaitForAWave() reads this field and adds 0.2, so it ticks 1.2 with the value set here.
        // Changing the delay needs no change there.
        spawner->delayBtwWaves = 1;
        spawner->delayBtwSpawns = 0.25f;
        spawner->bossPooler = bossPool;
        spawner->enemySpawnData.enemyTypes = {enemyPool};
        spawner->enemySpawnData.spawnAmountsPerWorld = {{{2}}};
        spawner->enemyHealthAndDamageManager = scaling;
        spawner->Reset();

        camera = scene.CreateGameObject("Main Camera")->AddComponent<platform::Camera>();
        floor = scene.CreateGameObject("Floor")->AddComponent<platform::ShapeRenderer>();
        ring = scene.CreateGameObject("Ring")->AddComponent<platform::ShapeRenderer>();
        canvas = platform::UIFactory::CreateCanvas(scene, "Canvas")->gameObject();
        // Kept in a member because Begin() passes on the address of one entry, which must stay
        // valid while the screens use it. The path starts from RW_SOURCE_DIR, so the working
        // directory does not matter.
        presets = *AnimateFX::LoadPresets(std::string(RW_SOURCE_DIR) + "/assets/data/effects.json");
    }

    // The static pointer is not tied to this fixture's lifetime. TearDown() runs before the
    // members are destroyed, so it is cleared before the scene and its spawner go away.
    void TearDown() override { Spawner::Instance = nullptr; }

    // A configuration manager serving `values`, created before the world screens so they find it.
    void UseRemoteValues(std::map<std::string, std::string, std::less<>> values) {
        // Filled before the configuration manager exists, so the values are ready the first time
        // it is asked. Call this before Begin(); later changes go through service.values followed
        // by OnConfigReady.
        service.values = std::move(values);
        configManager = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
        configManager->remoteConfig = &service;
    }

    // Builds the world screens and runs the first frame, which starts the battle.
    void Begin() {
        WorldScreenLinks worlds;
        worlds.playerData = &player;
        worlds.spawner = spawner;
        // These are the authored worlds, so the level manager starts with that file's environments
        // and reward tables. A test that needs its own tables replaces them after Begin().
        worlds.worldsFile = std::string(RW_SOURCE_DIR) + "/assets/data/worlds.json";
        worlds.arenaCamera = camera;
        worlds.floorShapes = {floor};
        worlds.ringShapes = {ring};
        worlds.fade = &presets.at("FadeInOut");
        worlds.app = &app;
        // levelManager is null until here, so anything that uses it, SetRewardTables() included,
        // must come after this call.
        levelManager = BuildWorldRewardPopups(scene, canvas, localization, worlds);
        BeforeStart();
        // Comes after the screens are built and BeforeStart() has run, so the first frame already
        // sees the finished set-up.
        spawner->gameObject()->SetActive(true);
        scene.RunFrames(1);
    }

    // Set-up of the case between the build and the first frame (tables, switches).
    virtual void BeforeStart() {}

    // The first pair is where the player is now, the second the furthest point reached. Equal
    // pairs mean the highest chapter is being played; a lower first pair means a replay.
    void SetProgress(int32_t world, int32_t chapter, int32_t reachedWorld, int32_t reachedChapter) {
        player.CurrentWorld = world;
        player.CurrentChapter = chapter;
        player.ReachedWorld = reachedWorld;
        player.ReachedChapter = reachedChapter;
    }

    // Replaces the six tables together, and an empty vector means no reward of that kind. Entry 0
    // belongs to finishing world 1. Needs levelManager, so call it after Begin().
    void SetRewardTables(std::vector<double> gems, std::vector<double> rubies, std::vector<double> keyA,
                         std::vector<double> keyB, std::vector<double> keyC, std::vector<double> dice) {
        levelManager->ApplyRewardConfig(
            {std::move(gems), std::move(rubies), std::move(keyA), std::move(keyB), std::move(keyC), std::move(dice)});
    }

    size_t LiveEnemies() const { return EnemiesManager::Instance->GetEnemies().size(); }
    // Long enough for a running wave to have spawned its first enemy.
    void WaitForAWave() { scene.Tick(spawner->delayBtwWaves + 0.2f); }

    // A null pointer counts as not shown, so a negative check alone does not prove that the object
    // was built.
    static bool Shown(const platform::GameObject* object) { return object && object->activeSelf(); }
    static bool Shown(const platform::Component* component) {
        return component && component->gameObject()->activeSelf();
    }

    static Prefab StubPrefab(const char* name) {
        // The lambda keeps the pointer and not a copy of the text, so the name must outlive the
        // prefab; the calls in SetUp() pass string literals.
        return {name, [name](platform::Scene& s) {
                    platform::GameObject* enemy = s.CreateGameObject(name);
                    // The stub leaves the factory hidden, so creating it does not by itself put an
                    // active enemy in the scene.
                    enemy->SetActive(false);
                    enemy->AddComponent<WorldStubEnemy>();
                    return enemy;
                }};
    }

    PlayerData player;
    WorldLinks links;
    platform::RecordingApp app;
    platform::TableLocalization localization{std::string(RW_SOURCE_DIR) + "/assets/i18n"};
    ScriptedConfigService service;
    std::map<std::string, AnimateFXSettings, std::less<>> presets;
    // Declared after the player, links, app, localization, service and presets. Members are
    // destroyed in reverse order, so the scene and its components go first, while the objects they
    // point to still exist. Keep this order when adding members.
    platform::Scene scene;
    Spawner* spawner = nullptr;
    ObjectPooler* enemyPool = nullptr;
    platform::Camera* camera = nullptr;
    platform::ShapeRenderer* floor = nullptr;
    platform::ShapeRenderer* ring = nullptr;
    platform::GameObject* canvas = nullptr;
    ConfigManager* configManager = nullptr;
    LevelManager* levelManager = nullptr;
};

}  // namespace rw::testing
