#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "combat/UpgradeAnimations.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "platform/Camera.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/QualitySettings.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveAndLoad.h"
#include "scenes/BattleScene.h"
#include "settings/LocalizedText.h"

namespace rw {
namespace {

// The settings screen inside the battle as the game builds it, pressed as a finger does.
class SettingsBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::QualitySettings::Reset();
        Build();
    }
    void TearDown() override {
        scenePtr.reset();
        platform::QualitySettings::Reset();
    }
    // A new battle on the same files, as the next start of the game.
    void Build() {
        scenePtr.reset();
        scenePtr = std::make_unique<platform::Scene>();
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        ASSERT_TRUE(BuildBattleScene(*scenePtr, options));
        scenePtr->Tick(1.5f);  // the opening zoom has settled on the range's size
    }

    void Press(const std::string& name) {
        for (platform::RectTransform* rect : Scene().FindObjectsOfType<platform::RectTransform>()) {
            if (rect->gameObject()->name != name) continue;
            platform::EventSystem::Instance->Tap(rect->GetWorldRect().center());
            Scene().RunFrames(1);
            return;
        }
        ADD_FAILURE() << "nothing named " << name << " is shown";
    }
    platform::Scene& Scene() const { return *scenePtr; }
    float CameraSize() const { return platform::Camera::Main(scenePtr.get())->orthographicSize; }

    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    std::unique_ptr<platform::Scene> scenePtr;
};

TEST_F(SettingsBattleTest, ZoomStepsBringTheCameraCloserByFiveThenTenAndWrapBack) {
    const float fitted = CameraSize();
    Press("SettingsButton");
    Press("ZoomButton");
    Scene().Tick(0.5f);
    EXPECT_NEAR(CameraSize(), fitted - 5, 0.01f);
    Press("ZoomButton");
    Scene().Tick(0.2f);  // halfway through the 0.4 s tween
    EXPECT_GT(CameraSize(), fitted - 10);
    Scene().Tick(0.3f);
    EXPECT_NEAR(CameraSize(), fitted - 10, 0.01f);
    EXPECT_EQ(PlayerDataHolder::Instance->playerData->zoomLevel, 2);
    Press("ZoomButton");
    Scene().Tick(0.5f);
    EXPECT_NEAR(CameraSize(), fitted, 0.01f);
    EXPECT_EQ(PlayerDataHolder::Instance->playerData->zoomLevel, 0);
}

// The choices of the settings screen go into the save and come back with it.
TEST_F(SettingsBattleTest, GraphicsZoomAndSoundChoicesComeBackWithTheSave) {
    Press("SettingsButton");
    Press("GraphicsButton");  // a new game plays at Medium: one press is High
    Press("GraphicsButton");
    Press("ZoomButton");
    Press("ZoomButton");
    Press("MusicToggle");
    SaveAndLoad::Instance->SaveGame();
    EXPECT_EQ(save.Keys().GetInt("GraphicsSetting", -1), 3);
    EXPECT_TRUE(save.Keys().HasKey("RedeemCodes"));

    Build();
    const PlayerData& player = *PlayerDataHolder::Instance->playerData;
    EXPECT_EQ(player.zoomLevel, 2);
    EXPECT_TRUE(player.musicOff);
    EXPECT_EQ(UpgradeAnimations::Instance->zoomLevel, 10);
    EXPECT_EQ(platform::QualitySettings::targetFrameRate, 60);
    EXPECT_EQ(platform::Camera::Main(scenePtr.get())->renderScale, 1);
}

// Every label of every screen, shown or not at the moment of the change, speaks the new language once it is on
// screen: a German copy of the English tables marks each of its texts.
TEST(SettingsLanguageTest, AfterALanguageChangeEveryLabelOfEveryScreenIsInTheNewLanguage) {
    platform::testing::TempDir dir;
    const std::filesystem::path english = std::filesystem::path(RW_SOURCE_DIR) / "assets" / "i18n" / "en";
    for (const auto& entry : std::filesystem::directory_iterator(english)) {
        nlohmann::json table = *platform::Json::LoadFile(entry.path());
        for (auto& [key, text] : table.items()) text = "[de]" + text.get<std::string>();
        platform::testing::TempDir::WriteText(dir / "i18n" / "de" / entry.path().filename().string(), table.dump());
        std::filesystem::create_directories(dir / "i18n" / "en");
        std::filesystem::copy_file(entry.path(), dir / "i18n" / "en" / entry.path().filename());
    }
    platform::TableLocalization localization(dir / "i18n");
    platform::MemorySaveFile save;
    platform::MemoryPrefs prefs;
    {
        platform::Scene scene;
        BattleSceneOptions options;
        options.saveFile = &save;
        options.prefs = &prefs;
        options.localization = &localization;
        ASSERT_TRUE(BuildBattleScene(scene, options));
        scene.RunFrames(2);
        for (platform::Button* button : scene.FindObjectsOfType<platform::Button>()) {
            if (button->gameObject()->name == "SettingsButton") button->onClick.Raise();
        }
        for (platform::Button* button : scene.FindObjectsOfType<platform::Button>()) {
            if (button->gameObject()->name == "GermanButton") button->onClick.Raise();
        }
        ASSERT_EQ(localization.Locale(), "de");
        // Now every page and pop-up, including those never opened before the change.
        for (LocalizedText* label : scene.FindObjectsOfType<LocalizedText>(true)) {
            for (platform::Transform* t = &label->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
        }
        scene.RunFrames(1);
        size_t labels = 0;
        for (LocalizedText* label : scene.FindObjectsOfType<LocalizedText>(true)) {
            const std::string& text = label->GetComponent<platform::Text>()->text;
            EXPECT_EQ(text.rfind("[de]", 0), 0u) << label->gameObject()->name << ": " << text;
            ++labels;
        }
        EXPECT_GT(labels, 100u);
    }
}

}  // namespace
}  // namespace rw
