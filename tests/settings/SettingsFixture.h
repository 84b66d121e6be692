/*
 * Builds the settings screen in a scene of its own for tests to press, with in-memory preferences,
 * recorded link openings and audio, and remote values the test sets itself. Constructing the
 * fixture makes the scene, camera, event system and HUD; Start then wires these into the screen
 * and runs its first frames, and until then screen is not filled in. Presses go by name through
 * ButtonNamed and Tap to the event system as a point on the canvas. The services are fixture
 * members handed over as pointers, so they have to outlive the scene.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "core/PlayerData.h"
#include "platform/Camera.h"
#include "platform/MemoryPrefs.h"
#include "platform/QualitySettings.h"
#include "platform/RecordingApp.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"
#include "settings/BackButtonManager.h"
#include "settings/SettingsScreenView.h"

namespace rw::testing {

// String tables of two languages, small enough to read in the test.
inline std::filesystem::path WriteTwoLanguageTables(const platform::testing::TempDir& dir) {
    // Both languages share the two Main keys, while the Popups table exists in English alone.
    platform::testing::TempDir::WriteText(dir / "i18n/en/Main.json",
                                          R"({"settings_title": "Settings", "settings_music": "Music"})");
    platform::testing::TempDir::WriteText(dir / "i18n/de/Main.json",
                                          R"({"settings_title": "Einstellungen", "settings_music": "Musik"})");
    platform::testing::TempDir::WriteText(dir / "i18n/en/Popups.json",
                                          R"({"redeem_already_redeemed": "This code has already been redeemed",
                                              "redeem_invalid": "Invalid code",
                                              "redeem_success": "Code redeemed successfully"})");
    return dir / "i18n";
}

// The settings screen as the battle builds it, over a HUD canvas, with recording services and the remote
// configuration scripted by the test. Nothing has run until Start() is called.
class SettingsFixture : public ::testing::Test {
protected:
    // The quality settings are static and outlast a test, so they are reset on both sides of it.
    SettingsFixture() { platform::QualitySettings::Reset(); }
    ~SettingsFixture() override { platform::QualitySettings::Reset(); }

    // With frames = 0 the screen is built but has not run, which leaves a test room to change its
    // components before their first frame.
    void Start(int frames = 1) {
        SettingsScreenLinks links;
        links.hudScreen = hud->gameObject();
        links.localization = &localization;
        links.prefs = &prefs;
        links.app = &app;
        links.audio = &audio;
        links.camera = camera;
        links.playerData = &player;
        links.backButton = back;
        links.links = {"https://chat.example/invite", "https://ringward.example/privacy",
                       "https://ringward.example/terms", "help@ringward.example", "Help"};
        screen = BuildSettingsScreen(scene, links);
        scene.RunFrames(frames);
    }

    platform::Button* ButtonNamed(const std::string& name) const {
        // Inactive buttons are found too, so a hidden one can still be asked about; of equal names
        // the first found wins.
        for (platform::Button* button : scene.FindObjectsOfType<platform::Button>(true)) {
            if (button->gameObject()->name == name) return button;
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // A finger on the control; a frame passes first so that taps never merge.
    void Tap(const platform::Component* widget) {
        scene.RunFrames(1);
        // The tap goes to a position, not to the widget, so the layout has to be current before
        // the center is taken.
        std::vector<platform::Canvas*> canvases;
        platform::Canvas::SortedCanvases(scene, canvases);
        for (platform::Canvas* c : canvases) c->UpdateLayout();
        events->Tap(platform::UIFactory::RectOf(widget)->GetWorldRect().center());
    }
    void Press(const std::string& name) { Tap(ButtonNamed(name)); }
    void OpenScreen() {
        Press("SettingsButton");
        scene.RunFrames(1);
    }

    // Members are initialized in the order they are declared: dir must exist before the
    // localization's initializer writes the tables into it.
    platform::testing::TempDir dir;
    // Declared before the scene: labels let go of the localization when they are destroyed.
    platform::TableLocalization localization{WriteTwoLanguageTables(dir)};
    platform::MemoryPrefs prefs;
    platform::RecordingApp app;
    platform::RecordingAudio audio;
    PlayerData player;
    ScriptedConfigService service;
    // The objects below are created in scene, and MakeConfig also takes the address of service, so
    // both stand above them.
    platform::Scene scene;
    platform::EventSystem* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    ConfigManager* config = MakeConfig();
    platform::Camera* camera = scene.CreateGameObject("Main Camera")->AddComponent<platform::Camera>();
    BackButtonManager* back = scene.CreateGameObject("Back")->AddComponent<BackButtonManager>();
    platform::RectTransform* hud =
        platform::UIFactory::CreateSafeArea(platform::UIFactory::CreateCanvas(scene, "Battle Canvas")->gameObject());
    SettingsScreen screen;

private:
    ConfigManager* MakeConfig() {
        auto* made = scene.CreateGameObject("Config")->AddComponent<ConfigManager>();
        made->remoteConfig = &service;
        return made;
    }
};

}  // namespace rw::testing
