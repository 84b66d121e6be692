#include "platform/StorageSync.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/FilePrefs.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"

// Every finished write of the user data must reach the hook (the browser copies its files to persistent
// storage there); a failed write must not, or the page would copy a half-done state.
namespace rw::platform {
namespace {
class StorageSyncTest : public ::testing::Test {
protected:
    StorageSyncTest() {
        StorageSync::SetHook([this] { ++syncs; });
    }
    ~StorageSyncTest() override { StorageSync::SetHook({}); }

    testing::TempDir dir;
    int syncs = 0;
};

TEST_F(StorageSyncTest, EachKindOfUserFileWriteIsReportedOnce) {
    struct Case {
        const char* what;
        std::function<bool(const testing::TempDir&)> write;
    };
    const Case cases[] = {
        {"atomic file", [](const testing::TempDir& d) { return AtomicFile::Write(d / "a.json", "{}"); }},
        {"save file",
         [](const testing::TempDir& d) {
             JsonSaveFile save(d / "SaveFile.es3");
             SaveKeySet keys;
             keys.SetInt("upgradesData1", 4);
             return save.Write(keys);
         }},
        {"prefs",
         [](const testing::TempDir& d) {
             FilePrefs prefs(d / "prefs.json");
             prefs.SetInt("HasAccepted", 1);
             return prefs.Save();
         }},
    };
    for (const Case& c : cases) {
        syncs = 0;
        EXPECT_TRUE(c.write(dir)) << c.what;
        EXPECT_EQ(syncs, 1) << c.what;
    }
}

TEST_F(StorageSyncTest, ASecondSaveWithItsBackupAndADeleteAreEachReported) {
    JsonSaveFile save(dir / "SaveFile.es3");
    SaveKeySet keys;
    keys.SetInt("upgradesData1", 2);
    ASSERT_TRUE(save.Write(keys));
    keys.SetInt("upgradesData1", 3);
    ASSERT_TRUE(save.Write(keys));
    EXPECT_EQ(syncs, 2);
    // The backup is taken before the second write's report, so the copy to storage holds it too.
    EXPECT_TRUE(std::filesystem::exists(save.BackupFile()));
    ASSERT_TRUE(save.Delete());
    EXPECT_EQ(syncs, 3);
}

TEST_F(StorageSyncTest, AFailedWriteIsNotReported) {
    LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(dir / "missing" / "a.json", "{}"));
    EXPECT_EQ(syncs, 0);
}

TEST_F(StorageSyncTest, WithoutAHookWritesGoOnAsBefore) {
    StorageSync::SetHook({});
    EXPECT_TRUE(AtomicFile::Write(dir / "a.json", "{}"));
    EXPECT_EQ(syncs, 0);
}

}  // namespace
}  // namespace rw::platform
