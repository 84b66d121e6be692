/*
 * Runs the start scene's language restore for one frame against two in-memory stores and checks
 * the locale it leaves, the warnings it logs and what it writes back. A case fills the
 * preferences, the save file or neither and sets the switch that picks the store to read. A
 * restored code must end without a warning; a missing or unknown one gives one warning and the
 * locale "en". A separate test covers tables that cannot be loaded, which is logged as an error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "platform/Log.h"
#include "platform/MemorySaveFile.h"
#include "settings/StartSceneLocalization.h"

namespace rw {
namespace {

using platform::Log;
using platform::LogCapture;

struct RestoreCase {
    const char* name;
    bool useSaveFile;
    std::optional<std::string> inPrefs;
    std::optional<std::string> inSave;
    std::string locale;  // selected after the restore
    const char* line;    // the one warning, or nothing
};

// The start scene reads the store its switch names, and only that one.
class StartSceneLocalizationTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(StartSceneLocalizationTest, RestoresTheSavedLanguageOrWarnsAndKeepsTheDefault) {
    const RestoreCase& c = GetParam();
    platform::testing::TempDir dir;
    platform::TableLocalization localization{testing::WriteTwoLanguageTables(dir)};
    platform::MemoryPrefs prefs;
    platform::MemorySaveFile save;
    if (c.inPrefs) prefs.SetString("Language", *c.inPrefs);
    if (c.inSave) save.Update([&](platform::SaveKeySet& keys) { keys.SetString("Language", *c.inSave); });
    // Capturing starts before the scene exists, so that the lines of its first frame are counted.
    LogCapture log;
    {
        // The scene is gone before the checks, so they see what stays in the locale and the stores
        // after it.
        platform::Scene scene;
        auto* start = scene.CreateGameObject("Start")->AddComponent<StartSceneLocalization>();
        start->useSaveFile = c.useSaveFile;
        start->localization = &localization;
        start->prefs = &prefs;
        start->saveFile = &save;
        scene.RunFrames(1);
    }
    EXPECT_EQ(localization.Locale(), c.locale);
    EXPECT_EQ(log.Count(Log::Level::Warning), c.line ? 1u : 0u);
    if (c.line) {
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    // A restored code is written back to the store it came from, and the other store is left alone.
    if (!c.line) {
        EXPECT_EQ(c.useSaveFile ? save.Keys().GetString("Language") : prefs.GetString("Language"), c.locale);
        // has_value tells whether the other store held the key at the beginning, and that must be
        // the same now.
        EXPECT_EQ(c.useSaveFile ? prefs.HasKey("Language") : save.HasKey("Language"),
                  c.useSaveFile ? c.inPrefs.has_value() : c.inSave.has_value());
    }
}

// In SwitchSetReadsOnlyTheSaveFile the preferences hold "fr", but the save file is read and has no
// code, so the locale stays "en" with the nothing-saved warning. In UnknownCode "xx" is found but
// has no table, which gives the other warning.
INSTANTIATE_TEST_SUITE_P(
    Stores, StartSceneLocalizationTest,
    ::testing::Values(
        RestoreCase{"PrefsHoldIt", false, "de", std::nullopt, "de", nullptr},
        RestoreCase{"NothingSaved", false, std::nullopt, std::nullopt, "en", "No saved language found, using default."},
        RestoreCase{"UnknownCode", false, "xx", std::nullopt, "en",
                    "Desired language not found, falling back to default."},
        RestoreCase{"SaveFileHoldsIt", true, std::nullopt, "de", "de", nullptr},
        // The screen writes the preference; with the save-file switch set that choice is not what is read.
        RestoreCase{"SwitchSetReadsOnlyTheSaveFile", true, "fr", std::nullopt, "en",
                    "No saved language found, using default."},
        RestoreCase{"SwitchOffIgnoresTheSaveFile", false, std::nullopt, "de", "en",
                    "No saved language found, using default."}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST(StartSceneLocalizationFailureTest, TablesThatCannotStartAreAnErrorAndTheDefaultStays) {
    platform::TableLocalization localization{"/nonexistent/i18n"};
    platform::MemoryPrefs prefs;
    // A code is there to restore, so "en" at the end shows that it was not applied once the tables
    // failed.
    prefs.SetString("Language", "de");
    LogCapture log;
    platform::Scene scene;
    auto* start = scene.CreateGameObject("Start")->AddComponent<StartSceneLocalization>();
    start->localization = &localization;
    start->prefs = &prefs;
    scene.RunFrames(1);
    EXPECT_TRUE(log.Contains("Failed to initialize localization."));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_EQ(localization.Locale(), "en");
}

}  // namespace
}  // namespace rw
