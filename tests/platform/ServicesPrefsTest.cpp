/*
 * Checks that preferences survive from one prefs object to the next, and how missing, mistyped and
 * unsaved values are treated. The FilePrefs tests share one path in a temporary directory: an
 * object writes it on Save or on destruction, and a second object built on the same path plays the
 * next session.
 */
#include <gtest/gtest.h>

#include "platform/FilePrefs.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "TempDir.h"

namespace rw::platform {
namespace {

using testing::TempDir;

class FilePrefsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "prefs.json"; }
    TempDir dir_;
};

TEST_F(FilePrefsTest, SavedValuesReadBackInANewSession) {
    {
        FilePrefs prefs(File());
        prefs.SetInt("HasAccepted", 1);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetString("Language", "pt-BR");
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    FilePrefs prefs(File());
    EXPECT_EQ(prefs.GetInt("HasAccepted"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.3f);
    EXPECT_EQ(prefs.GetString("Language"), "pt-BR");
    EXPECT_FALSE(prefs.HasKey("LoadGame"));
    EXPECT_EQ(prefs.GetInt("LoadGame", 1), 1);
}

TEST_F(FilePrefsTest, UnsavedChangesAreSavedWhenThePrefsGoAway) {
    // The temporary is destroyed at the end of this statement, which writes the file before the
    // next line opens it.
    FilePrefs(File()).SetString("last_version_rm", "0.1.0");
    EXPECT_EQ(FilePrefs(File()).GetString("last_version_rm"), "0.1.0");
}

TEST_F(FilePrefsTest, DeletedKeysStayDeleted) {
    {
        FilePrefs prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.Save();
        // Deleted after Save, so the file still holds "a" until the destructor at the end of the
        // block writes it again.
        prefs.DeleteKey("a");
    }
    EXPECT_FALSE(FilePrefs(File()).HasKey("a"));
    EXPECT_TRUE(FilePrefs(File()).HasKey("b"));
    FilePrefs(File()).DeleteAll();
    EXPECT_FALSE(FilePrefs(File()).HasKey("b"));
}

TEST_F(FilePrefsTest, ACorruptFileStartsEmptyWithAnErrorLine) {
    // JSON cut off after the colon, as a half-written file would be.
    TempDir::WriteText(File(), "{\"LoadGame\":");
    LogCapture log;
    FilePrefs prefs(File());
    EXPECT_FALSE(prefs.HasKey("LoadGame"));
    EXPECT_TRUE(log.ContainsSubstring("Invalid JSON in " + File().string()));
}

TEST(PrefsTest, AKeyOfAnotherTypeGivesTheDefaultWithAWarning) {
    MemoryPrefs prefs;
    prefs.SetString("hasAskedNotificationPermission", "yes");
    LogCapture log;
    EXPECT_EQ(prefs.GetInt("hasAskedNotificationPermission", 0), 0);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}

TEST(PrefsTest, MemoryPrefsCountSaves) {
    MemoryPrefs prefs;
    prefs.SetInt("LoadGame", 0);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    prefs.Save();
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(prefs.GetInt("LoadGame", 1), 0);
}

}  // namespace
}  // namespace rw::platform
