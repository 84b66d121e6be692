#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "settings/LocalizedText.h"

namespace rw {
namespace {

// The string tables outlive the scenes (the boot scene's labels go when the battle comes), so a label must let
// go of them however it ends, also when its object was never shown.
TEST(LocalizedTextTest, LabelsFollowTheLanguageAndLetGoOfTheTablesWithTheirScene) {
    platform::testing::TempDir dir;
    platform::TableLocalization localization{testing::WriteTwoLanguageTables(dir)};
    {
        platform::Scene scene;
        platform::GameObject* hidden = scene.CreateGameObject("Never Shown");
        hidden->SetActive(false);
        platform::Text* asleep = platform::UIFactory::CreateLabel(hidden, "Title", "", 40);
        LocalizedText::Attach(*asleep, localization, "Main", "settings_title");
        platform::Text* shown = platform::UIFactory::CreateLabel(scene.CreateGameObject("Shown"), "Count", "", 40);
        LocalizedText::Attach(*shown, localization, "Main", "settings_music");
        EXPECT_EQ(asleep->text, "Settings");

        localization.SetLocale("de");
        EXPECT_EQ(shown->text, "Musik");
        hidden->SetActive(true);  // wakes in the language in use
        EXPECT_EQ(asleep->text, "Einstellungen");
        hidden->SetActive(false);
    }
    {
        platform::Scene scene;
        platform::GameObject* hidden = scene.CreateGameObject("Never Shown");
        hidden->SetActive(false);
        LocalizedText::Attach(*platform::UIFactory::CreateLabel(hidden, "Title", "", 40), localization, "Main",
                              "settings_title");
    }
    // Both scenes are gone; a change now must reach no label of theirs.
    EXPECT_TRUE(localization.SetLocale("en"));
    EXPECT_TRUE(localization.SetLocale("de"));
}

}  // namespace
}  // namespace rw
