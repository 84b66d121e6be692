#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TempDir.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "platform/App.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveAndLoad.h"
#include "scenes/BattleScene.h"
#include "scenes/BootScene.h"
#include "scenes/GameServices.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradesData.h"

namespace rw::testing {

// The game as its programs run it: the services of one program run on a data directory of the test's own,
// both scenes registered with the scene manager, frames stepped at the fixed step. A restart makes the
// services anew on the same files, as starting the program again does.
class ProgressTest : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 5;

    ProgressTest() {
        platform::Paths::SetDataDir(dataDir.Path());
        platform::Random::Global().Seed(kSeed);
        scenes.Unload();
    }

    ~ProgressTest() override {
        scenes.Unload();
        services.reset();
        SetConfigUrl("");
        platform::Paths::SetDataDir({});
    }

    void StartProgram(const std::string& configUrl = {}) {
        configUrl_ = configUrl;
        services = std::make_unique<GameServices>(GameServices::Options{.configUrl = configUrl});
        services->RegisterScenes();
    }

    // The player closes the game: the quit path, then the scene goes.
    void Quit() {
        services->app().Quit();
        scenes.Unload();
    }

    void Restart() {
        Quit();
        services.reset();
        StartProgram(configUrl_);
    }

    void EnterBattle() { scenes.LoadScene(std::string(kBattleSceneName)); }

    // Leaves the game (which saves it) and goes back to the boot screen, past the terms, until it offers a
    // new game over the saved one; false when it never does.
    bool ReturnToBootWithASave() {
        services->app().SetFocus(false);  // leaving saves: now there is a game to lose
        services->app().SetFocus(true);
        scenes.LoadScene(std::string(BootScene::kName));
        Run(0.5f);
        if (Shown("Terms Popup")) Tap("Accept");
        return RunUntil([this] { return Shown("New Game Button"); }, 60);
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / platform::Time::fixedStep));
        for (int i = 0; i < frames; ++i) scenes.Step(platform::Time::fixedStep);
    }

    // Frames of at most `seconds` of game time until `done` holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += platform::Time::fixedStep) {
            scenes.Step(platform::Time::fixedStep);
        }
        return done();
    }

    platform::Scene& Active() const { return *scenes.Active(); }
    static PlayerData& Player() { return *PlayerDataHolder::Instance->playerData; }

    platform::GameObject* Object(const std::string& name) const { return Active().Find(name); }
    bool Shown(const std::string& name) const {
        const platform::GameObject* object = Object(name);
        return object && object->activeInHierarchy();
    }
    std::string TextIn(const std::string& canvas, const std::string& path) const {
        return Object(canvas)->Find(path)->GetComponent<platform::Text>()->text;
    }
    std::string StageShown() const { return TextIn("Battle Canvas", "SafeArea/Stage/Value"); }

    // A finger tap on the middle of the control, hit-tested like any other.
    static void Tap(const platform::Component* control) {
        platform::EventSystem::Instance->Tap(platform::UIFactory::RectOf(control)->GetWorldRect().center());
    }
    void Tap(const std::string& name) const { Tap(Object(name)->GetComponent<platform::RectTransform>()); }

    UpgradeItem* Row(UpgradesData::UpgradeType type) const {
        for (UpgradeItem* row : Active().FindObjectsOfType<UpgradeItem>(true)) {
            if (row->upgradeDataC->upgradeType == type) return row;
        }
        return nullptr;
    }

    bool HasSave() const { return std::filesystem::exists(dataDir / std::string(SaveAndLoad::kSaveFileName)); }
    nlohmann::json SavedKeys() const {
        return nlohmann::json::parse(
            platform::testing::TempDir::ReadText(dataDir / std::string(SaveAndLoad::kSaveFileName)));
    }

    platform::testing::TempDir dataDir;
    platform::SceneManager& scenes = platform::SceneManager::Instance();
    std::unique_ptr<GameServices> services;

private:
    std::string configUrl_;
};

}  // namespace rw::testing
