#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/StartScene.h"
#include "core/TermsOfServicePopupManager.h"
#include "platform/MemoryPrefs.h"
#include "platform/Paths.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "TempDir.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scenes/BootScene.h"

namespace rw::testing {

// The boot scene as the programs run it, through the scene manager, on test services: preferences in
// memory, an app that records the links it opens, and a data directory of its own holding the
// configuration document. "Battle" is a stub that counts its builds.
class BootFixture : public ::testing::Test {
protected:
    BootFixture() {
        platform::Paths::SetDataDir(dataDir.Path());
        WriteConfig("0.0.2", "0.1.0");
        scenes.Unload();
        scenes.Register(std::string(BootScene::kBattleSceneName), [this](platform::Scene& scene) {
            ++battleBuilds;
            scene.CreateGameObject("Battle Stub");
        });
        app.SetReachabilityCheck([this] { return online; });
        RegisterBootScene({&app, &prefs, &localization, nullptr});
    }

    ~BootFixture() override {
        scenes.Unload();
        SetConfigUrl("");
        platform::Paths::SetDataDir({});
    }

    // The configuration document the boot scene reads; App::Version() is 0.1.0.
    void WriteConfig(const std::string& minimum, const std::string& recommended) {
        const auto file = dataDir / "remote-config.json";
        platform::testing::TempDir::WriteText(
            file, R"({"min_allowed_version": ")" + minimum + R"(", "recommended_version": ")" + recommended + "\"}");
        SetConfigUrl("file://" + file.string());
    }

    void AcceptTermsBeforeLaunch() { prefs.SetInt(TermsOfServicePopupManager::kHasAcceptedKey, 1); }

    void Boot() {
        scenes.LoadScene(std::string(BootScene::kName));
        start = Find<StartScene>();
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / platform::Time::fixedStep));
        for (int i = 0; i < frames; ++i) scenes.Step(platform::Time::fixedStep);
    }

    // Runs until the loaded battle scene waits for the start button.
    void RunUntilLoaded() {
        for (int i = 0; i < 6000 && !StartButtonShown(); ++i) Run(0.1f);
        ASSERT_TRUE(StartButtonShown());
    }

    template <typename T>
    T* Find() const {
        return scenes.Active()->FindObjectOfType<T>(true);
    }

    platform::GameObject* Object(const std::string& name) const { return scenes.Active()->Find(name); }
    bool Shown(const std::string& name) const { return Object(name)->activeInHierarchy(); }
    bool StartButtonShown() const { return start->m_ButtonStartGame->gameObject()->activeInHierarchy(); }
    bool LoadingStarted() const { return start->asyncOperation != nullptr; }

    platform::Button* ButtonIn(const std::string& path) const {
        return Object(path.substr(0, path.find('/')))
            ->Find(path.substr(path.find('/') + 1))
            ->GetComponent<platform::Button>();
    }

    // A finger tap on the middle of the button, hit-tested like any other.
    static void Press(const platform::Button* button) {
        const platform::Rect r = platform::UIFactory::RectOf(button)->GetWorldRect();
        platform::EventSystem::Instance->Tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    platform::testing::TempDir dataDir;
    platform::MemoryPrefs prefs;
    platform::RecordingApp app;
    platform::TableLocalization localization{platform::Paths::AssetsDir() / "i18n"};
    bool online = true;
    int battleBuilds = 0;
    platform::SceneManager& scenes = platform::SceneManager::Instance();
    StartScene* start = nullptr;
};

}  // namespace rw::testing
