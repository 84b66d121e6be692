// A child process saves in a loop and is killed with SIGKILL at random moments; every next start must find
// a whole save (the one before or the one being written) and the other files of the data directory intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "TempDir.h"
#include "platform/FilePrefs.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {

using testing::TempDir;

// What save `version` holds: the payload grows with it, so later saves take longer to write.
std::string PayloadOf(int32_t version) {
    return std::string(2000 + (version % 400) * 100, static_cast<char>('a' + version % 26));
}

[[noreturn]] void SaveForEver(const std::filesystem::path& dir) {
    JsonSaveFile save(dir / "SaveFile.json");
    FilePrefs prefs(dir / "prefs.json");
    for (int32_t version = save.Keys().GetInt("version", 0) + 1;; ++version) {
        SaveKeySet keys = save.Keys();
        keys.SetInt("version", version);
        keys.SetString("payload", PayloadOf(version));
        save.Write(keys);
        prefs.SetInt("saves", version);
        prefs.Save();
    }
}

TEST(SaveKillTest, AKillAtAnyMomentLeavesAWholeSaveAndEveryOtherFile) {
    TempDir dir;
    const std::string keep = R"({"type": "untouched"})";
    TempDir::WriteText(dir / "remote_config.json", keep);
    TempDir::WriteText(dir / "analytics.jsonl", keep + "\n");
    {
        FilePrefs prefs(dir / "prefs.json");
        prefs.SetInt("HasAccepted", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> waitMicros(0, 12000);
    constexpr int kKills = 300;
    int32_t lastVersion = 0;
    int advanced = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(dir.Path());
        ::usleep(static_cast<useconds_t>(waitMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SCOPED_TRACE("kill " + std::to_string(kill));
        LogCapture log;
        JsonSaveFile save(dir / "SaveFile.json");
        const int32_t version = save.Keys().GetInt("version", 0);
        EXPECT_EQ(log.Count(Log::Level::Error), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_GE(version, lastVersion) << "an older save than the last one found";
        if (version > 0) {
            ASSERT_TRUE(save.Exists());
            EXPECT_EQ(save.Keys().GetString("payload"), PayloadOf(version));
        }
        const FilePrefs prefs(dir / "prefs.json");
        EXPECT_EQ(log.Count(Log::Level::Error), 0u);
        EXPECT_EQ(prefs.GetInt("HasAccepted", 0), 1) << "the preferences lost a key";
        EXPECT_LE(prefs.GetInt("saves", 0), version);
        EXPECT_EQ(TempDir::ReadText(dir / "remote_config.json"), keep);
        EXPECT_EQ(TempDir::ReadText(dir / "analytics.jsonl"), keep + "\n");
        if (version > lastVersion) ++advanced;
        lastVersion = version;
        if (::testing::Test::HasFailure()) break;
    }
    // The saves must have gone on between kills (most kills land inside a write, which takes milliseconds
    // with its flushes), or the test proves nothing.
    EXPECT_GE(advanced, 20);
    std::printf("%d kills, %d of them after a new save, last save %d\n", kKills, advanced, lastVersion);
}

}  // namespace
}  // namespace rw::platform
