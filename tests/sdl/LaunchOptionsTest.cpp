/*
 * Checks how command-line words become LaunchOptions, and how those combine with a JSON file into
 * FrontEndSettings. Parsing collects its complaints in errors, while loading a file reports
 * through the log and falls back to defaults. Settings() joins the two, with a flag placed over
 * the file's value and the file's value over the default.
 */
#include "platform/sdl/LaunchOptions.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Log.h"

using namespace rw::platform;
using namespace rw::platform::sdl;

namespace {

LaunchOptions Parse(std::vector<const char*> args) {
    // Parsing expects the program name first, as main receives it, so an empty list still gives an
    // argc of 1.
    args.insert(args.begin(), "ringward");
    return LaunchOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, NoArgumentsRunTheWindowUntilQuit) {
    const LaunchOptions o = Parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.version);
    // -1 stands for no frame limit.
    EXPECT_EQ(o.frames, -1);
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_TRUE(o.errors.empty());
}

TEST(LaunchOptions, ReadsEveryOptionInBothSpellings) {
    // Some values follow as a word of their own and others after '='. The parser must take two
    // words in the first case and one in the second; a value left over would show up in errors as
    // an unknown option.
    const LaunchOptions o = Parse({"--headless", "--frames", "120", "--screenshot=/tmp/a.png", "--data-dir", "/tmp/d",
                                   "--font", "/f/r.ttf", "--font-bold=/f/b.ttf", "--font-cjk", "/f/c.ttc", "--locale",
                                   "ja", "--width=720", "--height", "1280", "--version"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.version);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "/tmp/a.png");
    EXPECT_EQ(o.fontRegular, "/f/r.ttf");
    EXPECT_EQ(o.fontBold, "/f/b.ttf");
    EXPECT_EQ(o.fontCjk, "/f/c.ttc");
    EXPECT_EQ(o.locale, "ja");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
}

TEST(LaunchOptions, ReadsTheConfigUrlAndEveryPressInOrder) {
    const LaunchOptions o =
        Parse({"--config-url", "http://127.0.0.1:8080/config.json", "--press", "Upgrades@30", "--press=Open@Stage@0",
               "--analytics-url", "https://collector.example/v1", "--press", "Upgrades@90"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_EQ(o.configUrl, "http://127.0.0.1:8080/config.json");
    EXPECT_EQ(o.analyticsUrl, "https://collector.example/v1");
    // "Open@Stage@0" splits at its last '@', so a name may contain that sign. Command-line order
    // is kept, and the second press of Upgrades does not replace the first.
    EXPECT_EQ(o.presses,
              (std::vector<ScheduledPress>{{"Upgrades", 30}, {"Open@Stage", 0}, {"Upgrades", 90}}));  // the last '@'
}

struct BadCase {
    std::vector<const char*> args;
    const char* error;
};

class LaunchOptionsErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(LaunchOptionsErrorTest, ReportsWhatItCannotUse) {
    const LaunchOptions o = Parse(GetParam().args);
    // Exactly one error also means that a bad value is still used up: for "--frames ten", a
    // leftover "ten" would be reported a second time as an unknown option.
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.errors[0], GetParam().error);
}

// A frame limit must be at least 1, while a press may name frame 0 but not -1. Numbers must fill
// the whole text, so "12px" and "3x" fail, and a press needs both a name before the '@' and a
// frame after it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LaunchOptionsErrorTest,
    ::testing::Values(BadCase{{"--frames", "ten"}, "Option --frames cannot take the value \"ten\""},
                      BadCase{{"--frames", "0"}, "Option --frames cannot take the value \"0\""},
                      BadCase{{"--frames=-5"}, "Option --frames cannot take the value \"-5\""},
                      BadCase{{"--width", "12px"}, "Option --width cannot take the value \"12px\""},
                      BadCase{{"--screenshot"}, "Option --screenshot needs a value"},
                      BadCase{{"--press", "Upgrades"}, "Option --press cannot take the value \"Upgrades\""},
                      BadCase{{"--press=@5"}, "Option --press cannot take the value \"@5\""},
                      BadCase{{"--press", "Tab@"}, "Option --press cannot take the value \"Tab@\""},
                      BadCase{{"--press", "Tab@-1"}, "Option --press cannot take the value \"Tab@-1\""},
                      BadCase{{"--press", "Tab@3x"}, "Option --press cannot take the value \"Tab@3x\""},
                      BadCase{{"--config-url"}, "Option --config-url needs a value"},
                      BadCase{{"--renderer", "vulkan"}, "Option --renderer cannot take the value \"vulkan\""},
                      BadCase{{"--fullscreen"}, "Unknown option --fullscreen"},
                      BadCase{{"shot.png"}, "Unknown option shot.png"}));

class FrontEndSettingsTest : public ::testing::Test {
protected:
    rw::platform::testing::TempDir temp_;
    std::filesystem::path dir_ = temp_.Path();

    std::string Write(const std::string& text) {
        const auto file = dir_ / "window.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. A second call in the same test replaces the file.
        std::ofstream(file) << text;
        return file.string();
    }
};

TEST_F(FrontEndSettingsTest, TheFileSetsFontsAndWindowAndFlagsWin) {
    const std::string file =
        Write(R"({"fontRegular": "/a.ttf", "fontCjk": "/c.ttc", "windowWidth": 600, "vsync": false})");
    LaunchOptions o = Parse({"--settings", file.c_str(), "--font", "/flag.ttf"});
    // The font is in both places and the flag wins. The bold font is in neither and keeps its
    // default, as does the height of 960, and the single fontCjk string becomes a list of one.
    const FrontEndSettings s = o.Settings();
    EXPECT_EQ(s.fontRegular, "/flag.ttf");
    EXPECT_EQ(s.fontBold, FrontEndSettings{}.fontBold);
    EXPECT_EQ(s.fontCjk, std::vector<std::string>{"/c.ttc"});
    EXPECT_EQ(s.windowWidth, 600);
    EXPECT_EQ(s.windowHeight, 960);
    EXPECT_FALSE(s.vsync);
}

// The renderer: automatic unless chosen; an unknown name in the file is reported and left automatic, and
// the flag wins over the file.
TEST_F(FrontEndSettingsTest, TheRendererIsChosenByFileOrFlag) {
    EXPECT_EQ(FrontEndSettings{}.renderer, "auto");
    {
        LogCapture log;
        EXPECT_EQ(FrontEndSettings::Load(Write(R"({"renderer": "software"})")).renderer, "software");
        EXPECT_EQ(FrontEndSettings::Load(Write(R"({"renderer": "metal"})")).renderer, "auto");
        // One warning from two loads: "metal" is reported and the valid "software" is not.
        EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    }
    const std::string file = Write(R"({"renderer": "software"})");
    EXPECT_EQ(Parse({"--settings", file.c_str(), "--renderer", "accelerated"}).Settings().renderer, "accelerated");
}

TEST_F(FrontEndSettingsTest, ABrokenFileIsReportedAndLeavesTheDefaults) {
    // The capture must exist before Load runs, or the messages would go by uncounted.
    LogCapture log;
    const FrontEndSettings s = FrontEndSettings::Load(Write("{ not json"));
    EXPECT_EQ(s.windowWidth, 540);
    EXPECT_EQ(s.fontRegular, FrontEndSettings{}.fontRegular);
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(FrontEndSettingsTest, AMissingFileQuietlyGivesTheDefaults) {
    LogCapture log;
    // Unlike a broken file, an absent one is a normal case, so not even a warning is logged.
    const FrontEndSettings s = FrontEndSettings::Load(dir_ / "absent.json");
    EXPECT_EQ(s.targetFrameRate, 60);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
