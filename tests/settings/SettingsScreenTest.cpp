/*
 * Presses the controls of the settings screen and checks what reaches the services behind them:
 * the locale, the preferences, the mixer, the camera and the opened links. Tests prepare saved
 * state or early listeners first, then call Start, then open the screen and press by name. The
 * helpers read the built screen through its language button map or by object name, so they are of
 * use after Start. The lock on the language buttons is passed with Tick, not by real waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "core/GameEvents.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "settings/GraphicsSettingsManager.h"
#include "settings/GraphicsSettingsUI.h"
#include "settings/KCameraResolutionScaler.h"
#include "settings/LanguageSettings.h"
#include "settings/SettingsButtons.h"
#include "settings/SoundController.h"

namespace rw {
namespace {

using Quality = GraphicsSettingsManager::GraphicsQuality;
using platform::Audio;
using platform::Color;
using platform::LogCapture;
using platform::QualitySettings;

// Owns a test's event handlers: they end with the scene.
class Listener : public platform::Component {};

class SettingsScreenTest : public testing::SettingsFixture {
protected:
    // Which language buttons show their marker.
    std::vector<std::string> MarkedLanguages() const {
        // Codes come out in the order of languageButtonMap. The tests expect a list of exactly
        // one, so two markers shown at once would fail.
        std::vector<std::string> marked;
        for (const auto& [code, button] : screen.language->languageButtonMap) {
            if (button->gameObject()->Find("Selected")->activeSelf()) marked.push_back(code);
        }
        return marked;
    }
    bool AllLanguageButtonsInteractable() const {
        for (const auto& [code, button] : screen.language->languageButtonMap) {
            if (!button->interactable) return false;
        }
        return true;
    }
    std::string TextOf(const std::string& name) const {
        // Inactive texts count too. A missing name gives a string that no test expects of a label,
        // so the comparison fails with a readable message.
        for (platform::Text* text : scene.FindObjectsOfType<platform::Text>(true)) {
            if (text->gameObject()->name == name) return text->text;
        }
        return "<none>";
    }
};

TEST_F(SettingsScreenTest, TheGearOpensTheScreenAndTheCloseButtonAndTheBackKeyCloseIt) {
    Start();
    EXPECT_FALSE(screen.popup->activeSelf());
    OpenScreen();
    EXPECT_TRUE(screen.popup->activeSelf());
    Press("SettingsCloseButton");
    EXPECT_FALSE(screen.popup->activeSelf());
    OpenScreen();
    events->KeyDown(platform::Key::Back);
    scene.RunFrames(1);
    EXPECT_FALSE(screen.popup->activeSelf());
}

TEST_F(SettingsScreenTest, ChoosingALanguageSwitchesEveryLabelStoresItAndLocksTheButtonsForHalfASecond) {
    Start();
    OpenScreen();
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"en"});
    EXPECT_EQ(TextOf("SettingsTitle"), "Settings");
    int changes = 0;
    GameEvents::LanguageChanged.Add(screen.language, [&] { ++changes; });

    Press("GermanButton");
    EXPECT_EQ(localization.Locale(), "de");
    EXPECT_EQ(TextOf("SettingsTitle"), "Einstellungen");
    EXPECT_EQ(screen.sound->musicToggle->gameObject()->Find("Label")->GetComponent<platform::Text>()->text, "Musik");
    EXPECT_EQ(MarkedLanguages(), std::vector<std::string>{"de"});
    EXPECT_EQ(prefs.GetString("Language"), "de");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(AllLanguageButtonsInteractable());
    scene.Tick(0.6f);
    EXPECT_TRUE(AllLanguageButtonsInteractable());
}

TEST_F(SettingsScreenTest, PressingTheLanguageInUseDoesNothing) {
    Start();
    OpenScreen();
    // Taken after the screen has opened, so saves made on the way there do not count against the
    // press.
    const int32_t saves = prefs.SaveCount();
    Press("EnglishButton");
    EXPECT_EQ(localization.Locale(), "en");
    EXPECT_TRUE(AllLanguageButtonsInteractable());
    EXPECT_FALSE(prefs.HasKey("Language"));
    EXPECT_EQ(prefs.SaveCount(), saves);
}

TEST_F(SettingsScreenTest, TheReadinessWatcherAnnouncesTheTablesOnceAndEachLanguageChange) {
    int loaded = 0, changed = 0;
    // Subscribed before Start, because the tables are announced while it runs and a later listener
    // would miss it.
    auto* owner = scene.CreateGameObject("Listener")->AddComponent<Listener>();
    GameEvents::LocalizationLoaded.Add(owner, [&] { ++loaded; });
    GameEvents::LanguageChanged.Add(owner, [&] { ++changed; });
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Localization is ready, proceeding with tasks..."));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(changed, 0);
    localization.SetLocale("de");
    // The fixture writes no French table, yet this counts as a second change, while loaded stays
    // at 1.
    localization.SetLocale("fr");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(loaded, 1);
}

// Each press goes one level up, the highest wrapping round to the lowest; a level's row applies at once.
TEST_F(SettingsScreenTest, TheGraphicsButtonCyclesTheLevelsAndEachAppliesItsRow) {
    auto* burstPool = scene.CreateGameObject("Pool - Bursts");
    auto* emitter = burstPool->AddComponent<platform::ParticleSystem>();
    // Built without a frame so that the emitter and the starting level are in place before the
    // components first run.
    Start(0);
    screen.graphics->particleSystems = {emitter};
    screen.graphics->currentGraphicsQuality = Quality::VeryHigh;
    scene.RunFrames(1);
    EXPECT_FALSE(screen.scaler->enabled());
    EXPECT_EQ(camera->renderScale, 1);
    OpenScreen();

    struct Row {
        Quality level;
        bool emission;
        bool scaler;
        float renderScale;
        QualitySettings::ShadowQuality shadows;
        int32_t frameRate;
        int32_t litCircles;
    };
    // In press order from VeryHigh: the first press wraps to Low, the next three climb one level
    // each. A row depends on the presses before it, so the rows cannot be reordered.
    const std::vector<Row> rows = {
        {Quality::Low, false, true, 0.55f, QualitySettings::ShadowQuality::Disable, 40, 1},
        {Quality::Medium, true, true, 0.7f, QualitySettings::ShadowQuality::HardOnly, 45, 2},
        {Quality::High, true, true, 0.8f, QualitySettings::ShadowQuality::HardOnly, 45, 3},
        {Quality::VeryHigh, true, false, 1.0f, QualitySettings::ShadowQuality::HardOnly, 60, 4},
    };
    for (const Row& row : rows) {
        Press("GraphicsButton");
        // Press runs its frame before the tap, so this one gives the new level a frame to take
        // hold before it is read.
        scene.RunFrames(1);
        SCOPED_TRACE(static_cast<int>(row.level));
        EXPECT_EQ(screen.graphics->currentGraphicsQuality, row.level);
        EXPECT_EQ(emitter->emissionEnabled, row.emission);
        EXPECT_EQ(screen.scaler->enabled(), row.scaler);
        EXPECT_FLOAT_EQ(camera->renderScale, row.renderScale);
        EXPECT_EQ(QualitySettings::shadows, row.shadows);
        EXPECT_EQ(QualitySettings::targetFrameRate, row.frameRate);
        // Counts the circles in the selected color, so High must light three; the rest must carry
        // the unselected color and not some third one.
        int32_t lit = 0;
        for (const platform::Image* circle : screen.graphicsUI->indicatorCircles) {
            lit += circle->color == screen.graphicsUI->selectedColor ? 1 : 0;
            if (circle->color != screen.graphicsUI->selectedColor) {
                EXPECT_EQ(circle->color, screen.graphicsUI->unselectedColor);
            }
        }
        EXPECT_EQ(lit, row.litCircles);
    }
}

TEST_F(SettingsScreenTest, MusicSavedOffStartsWithItsSwitchOffAndTheMixerAtMinus80) {
    // Set before Start, since the saved flag decides how the toggle and the mixer begin.
    player.musicOff = true;
    Start();
    EXPECT_FALSE(screen.sound->musicToggle->isOn());
    EXPECT_TRUE(screen.sound->fxToggle->isOn());
    EXPECT_EQ(audio.MixerParameter(Audio::kMusicVolume), -80);
    EXPECT_EQ(audio.MixerParameter(Audio::kSfxVolume), 0);

    OpenScreen();
    // Each tap flips one switch: music goes from off to on, effects from on to off. The player
    // flags store the off state, so they are the inverse of the toggles. Music that is on sits at
    // -4, not at 0 as the effects did above.
    Tap(screen.sound->musicToggle);
    Tap(screen.sound->fxToggle);
    EXPECT_EQ(audio.MixerParameter(Audio::kMusicVolume), -4);
    EXPECT_EQ(audio.MixerParameter(Audio::kSfxVolume), -80);
    EXPECT_FALSE(player.musicOff);
    EXPECT_TRUE(player.sfxOff);
}

// Web links open as they are; mail goes only to the configured address; the chat-server button follows the
// remote address and hides without one.
TEST_F(SettingsScreenTest, TheLinkButtonsOpenOnlyWhatTheAppAllows) {
    Start();
    OpenScreen();
    ASSERT_TRUE(ButtonNamed("DiscordButton")->gameObject()->activeSelf());  // the authored default
    Press("DiscordButton");
    Press("PrivacyButton");
    Press("TermsButton");
    Press("SupportMailButton");
    const std::vector<std::string> opened = app.OpenedUrls();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "https://chat.example/invite");
    EXPECT_EQ(opened[1], "https://ringward.example/privacy");
    EXPECT_EQ(opened[2], "https://ringward.example/terms");
    // Only the beginning is compared; whatever follows the encoded space after "Help" is not
    // checked.
    EXPECT_EQ(opened[3].rfind("mailto:help@ringward.example?subject=Help%20", 0), 0u) << opened[3];

    LogCapture log;
    service.values["discord_url"] = "javascript:alert(1)";
    // The button takes up the changed value when the configuration is announced as ready. The
    // address is refused at the press, so the count stays at the four opened before.
    config->OnConfigReady.Raise();
    Press("DiscordButton");
    EXPECT_EQ(app.OpenedUrls().size(), 4u);
    EXPECT_TRUE(log.Contains("Refused to open the link \"javascript:alert(1)\""));

    service.values["discord_url"] = "";
    config->OnConfigReady.Raise();
    // ButtonNamed also finds inactive buttons, so the hidden state is read from activeSelf.
    EXPECT_FALSE(ButtonNamed("DiscordButton") && ButtonNamed("DiscordButton")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rw
