// Replays every input the fuzz targets found a fault with (tests/fuzz/regressions/<target>/) and their seed
// inputs through the same entry points, so that a mended fault stays mended in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "TempDir.h"
#include "platform/Paths.h"

namespace rw::fuzz {
namespace {
namespace fs = std::filesystem;
using platform::testing::TempDir;

const fs::path kTests = fs::path(RW_SOURCE_DIR) / "tests" / "fuzz";

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(dir, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

void Feed(const Target& target, const std::string& input, const std::string& what) {
    SCOPED_TRACE(std::string(target.name) + ": " + what);
    EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0);
}

TEST(FuzzReplayTest, EveryKeptInputRunsCleanThroughItsTarget) {
    for (const Target& target : kTargets) {
        for (const fs::path& file : FilesIn(kTests / "regressions" / target.name)) {
            Feed(target, TempDir::ReadText(file), file.filename().string());
        }
    }
}

// The seeds fuzz.sh starts from: the bundled documents, a saved game and some addresses.
TEST(FuzzReplayTest, TheSeedInputsRunCleanThroughTheirTargets) {
    const fs::path assets = platform::Paths::AssetsDir();
    const auto byName = [](std::string_view name) -> const Target& {
        for (const Target& target : kTargets) {
            if (target.name == name) return target;
        }
        return kTargets[0];
    };
    for (const fs::path& file : FilesIn(kTests / "seeds" / "save_file")) {
        Feed(byName("save_file"), TempDir::ReadText(file), file.string());
    }
    for (const fs::path& file : FilesIn(kTests / "seeds" / "config_url")) {
        Feed(byName("config_url"), TempDir::ReadText(file), file.string());
    }
    Feed(byName("remote_config"), TempDir::ReadText(assets / "remote" / "config.json"), "config.json");
    for (size_t i = 0; i < std::size(kDataFiles); ++i) {
        const std::string text = TempDir::ReadText(assets / "data" / std::string(kDataFiles[i]));
        Feed(byName("authored_data"), std::string(1, static_cast<char>(i)) + text, std::string(kDataFiles[i]));
        Feed(byName("json"), text, std::string(kDataFiles[i]));
    }
}

}  // namespace
}  // namespace rw::fuzz
