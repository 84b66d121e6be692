/*
 * Checks how Paths picks the data and assets directories from the command line, the environment
 * and its fallbacks. The chosen data directory is kept in Paths itself, outside the fixture, so a
 * choice made in one test would leak into the next if the fixture did not reset it. ScopedEnv does
 * the same job for environment variables, and a TempDir keeps the created directories out of the
 * real home.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/Paths.h"
#include "TempDir.h"

namespace rw::platform {
namespace {

using testing::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the variable changes, because setenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::SetDataDir({}); }
    TempDir dir_;
};

TEST_F(PathsTest, TheCommandLineChoosesTheDataDirectoryAndItIsCreated) {
    const std::string chosen = (dir_ / "a/b").string();
    const char* argv[] = {"ringward-sim", "--days", "3", "--data-dir", chosen.c_str()};
    Paths::ApplyArguments(5, argv);
    EXPECT_EQ(Paths::DataDir(), dir_ / "a/b");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "a/b"));

    const std::string joined = "--data-dir=" + (dir_ / "c").string();
    const char* argv2[] = {"ringward", joined.c_str()};
    Paths::ApplyArguments(2, argv2);
    EXPECT_EQ(Paths::DataDir(), dir_ / "c");
}

TEST_F(PathsTest, WithoutAChoiceXdgDataHomeThenHomeIsUsed) {
    ScopedEnv home("HOME", dir_.Path().c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir_ / "xdg").c_str());
        EXPECT_EQ(Paths::DataDir(), dir_ / "xdg/ringward");
    }
    {
        // A relative XDG_DATA_HOME is passed over, and the result falls back to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        EXPECT_EQ(Paths::DataDir(), dir_ / ".local/share/ringward");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Paths::DataDir(), dir_ / ".local/share/ringward");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / ".local/share/ringward"));
}

TEST_F(PathsTest, AssetsComeFromTheEnvironmentOrTheSourceTree) {
    {
        ScopedEnv assets("RW_ASSETS_DIR", dir_.Path().c_str());
        EXPECT_EQ(Paths::AssetsDir(), dir_.Path());
    }
    ScopedEnv assets("RW_ASSETS_DIR", nullptr);
    EXPECT_EQ(Paths::AssetsDir(), std::filesystem::path(RW_SOURCE_DIR) / "assets");
}

}  // namespace
}  // namespace rw::platform
