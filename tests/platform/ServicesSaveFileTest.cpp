/*
 * Tests how save data is kept and recovered. A SaveKeySet holds typed values in memory, and a save
 * file loads such a set and replaces it as a whole on Write. The JSON implementation writes a
 * temporary file first, keeps the previous save as a backup, and falls back to that when the main
 * file is damaged or gone. Tests build a second JsonSaveFile on the same path to see what reached
 * the disk. The contract tests run the same steps against the JSON and the in-memory
 * implementation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/MemorySaveFile.h"
#include "TempDir.h"

namespace rw::platform {
namespace {

using testing::TempDir;

SaveKeySet Version(int32_t version) {
    SaveKeySet keys;
    keys.SetInt("version", version);
    return keys;
}

class JsonSaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "SaveFile.json"; }
    std::filesystem::path Backup() const { return dir_ / "SaveFile.json.bak"; }
    std::unique_ptr<JsonSaveFile> Reopen() const { return std::make_unique<JsonSaveFile>(File()); }
    // The default -1 is none of the versions the tests write, so an empty save stands out.
    int32_t LoadedVersion() const { return Reopen()->Keys().GetInt("version", -1); }

    // Writes the versions in turn through one object, so {1, 2} ends with 2 in the file and 1 in
    // the backup. A failed ASSERT_TRUE returns from this helper alone; the calling test goes on.
    void SaveVersions(std::initializer_list<int32_t> versions) {
        JsonSaveFile save(File());
        for (int32_t v : versions) ASSERT_TRUE(save.Write(Version(v)));
    }

    TempDir dir_;
};

TEST_F(JsonSaveFileTest, EveryTypeAndARecordSurviveAReload) {
    SaveKeySet keys;
    keys.SetInt("i32", std::numeric_limits<int32_t>::min());
    // Shift binds tighter than or, so this is 2^53 + 1 = 9007199254740993, the smallest positive
    // integer a double cannot hold. Passing through a double would turn it into 9007199254740992.
    keys.SetLong("i64", int64_t{1} << 53 | 1);
    keys.SetFloat("f32", 0.1f);
    keys.SetDouble("f64", 0.1);
    // JSON has no number for infinity, so the file needs another form for it that loads back as
    // infinite.
    keys.SetDouble("huge", std::numeric_limits<double>::infinity());
    keys.SetBool("flag", true);
    keys.SetString("text", "Grüße, 世界");
    keys.SetStringList("codes", {"A1", "", "B2"});
    keys.SetBoolList("claimed", {true, false, true});
    keys.SetRecord("PlayerData", {{"coins", 12.5}, {"CategoryDatas", {{{"CategoryEnum", 1}}}}});
    ASSERT_TRUE(JsonSaveFile(File()).Write(keys));

    const auto loaded = Reopen();
    EXPECT_TRUE(loaded->Exists());
    EXPECT_EQ(loaded->Keys(), keys);
    EXPECT_EQ(loaded->Keys().GetFloat("f32"), 0.1f);
    EXPECT_TRUE(std::isinf(loaded->Keys().GetDouble("huge")));
}

TEST_F(JsonSaveFileTest, AWriteInterruptedAfterTheTemporaryFileLeavesTheOldSave) {
    SaveVersions({1});
    JsonSaveFile save(File());
    // Stops a write once the temporary file exists and before it takes the place of the save, as a
    // crash at that point would.
    save.InterruptWritesAfterTemp(true);

    EXPECT_FALSE(save.Write(Version(2)));

    EXPECT_TRUE(std::filesystem::exists(dir_ / "SaveFile.json.tmp"));
    EXPECT_EQ(LoadedVersion(), 1);
    save.InterruptWritesAfterTemp(false);
    EXPECT_TRUE(save.Write(Version(3)));
    EXPECT_EQ(LoadedVersion(), 3);
}

TEST_F(JsonSaveFileTest, TheBackupHoldsThePreviousVersion) {
    SaveVersions({1, 2, 3});
    EXPECT_EQ(JsonSaveFile(Backup()).Keys().GetInt("version"), 2);
    EXPECT_EQ(LoadedVersion(), 3);
}

TEST_F(JsonSaveFileTest, ACorruptFileLoadsTheBackupWithAnErrorLine) {
    SaveVersions({1, 2});
    TempDir::WriteText(File(), "{\"version\": {\"type\": \"int32\", \"val");
    LogCapture log;

    EXPECT_EQ(LoadedVersion(), 1);

    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Invalid JSON in " + File().string()));
    EXPECT_TRUE(log.ContainsSubstring("loaded the backup " + Backup().string()));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "SaveFile.json.corrupt"));
}

TEST_F(JsonSaveFileTest, SavingAfterACorruptFileKeepsTheGoodBackup) {
    SaveVersions({1, 2});
    TempDir::WriteText(File(), "garbage");
    LogCapture log;
    JsonSaveFile save(File());
    ASSERT_EQ(save.Keys().GetInt("version"), 1);

    // If the damaged text were taken as the previous save here, it would replace the one good
    // copy. So version 1 must stay in the backup while the file moves to 7.
    ASSERT_TRUE(save.Write(Version(7)));

    EXPECT_EQ(JsonSaveFile(Backup()).Keys().GetInt("version"), 1);
    EXPECT_EQ(LoadedVersion(), 7);
}

TEST_F(JsonSaveFileTest, BothFilesCorruptStartsEmptyWithAnErrorLine) {
    TempDir::WriteText(File(), "not json");
    // Valid JSON, but an array rather than an object of entries, so it counts as damaged too.
    TempDir::WriteText(Backup(), "[1, 2]");
    LogCapture log;
    JsonSaveFile save(File());

    EXPECT_FALSE(save.Exists());
    EXPECT_EQ(save.Keys().Size(), 0u);
    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("the backup is unusable too"));
    EXPECT_TRUE(log.ContainsSubstring("starting a new game"));
    // Both damaged files stay on disk for recovery; the next save does not overwrite them.
    EXPECT_TRUE(save.Write(Version(1)));
    EXPECT_EQ(TempDir::ReadText(dir_ / "SaveFile.json.corrupt"), "not json");
    EXPECT_EQ(TempDir::ReadText(dir_ / "SaveFile.json.bak.corrupt"), "[1, 2]");
}

TEST_F(JsonSaveFileTest, ACorruptFileWithoutBackupStartsEmptyWithAnErrorLine) {
    // An existing file of no bytes counts as corrupt, unlike a missing file, which starts a new
    // game without a log line.
    TempDir::WriteText(File(), "");
    LogCapture log;

    EXPECT_FALSE(Reopen()->Exists());

    ASSERT_EQ(log.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("starting a new game"));
}

TEST_F(JsonSaveFileTest, AMissingFileWithABackupLoadsTheBackup) {
    SaveVersions({1, 2});
    std::filesystem::remove(File());
    LogCapture log;

    EXPECT_EQ(LoadedVersion(), 1);
    EXPECT_TRUE(log.ContainsSubstring("Save file " + File().string() + " is missing; loaded the backup"));
}

TEST_F(JsonSaveFileTest, NoFileIsANewGameWithoutLogLines) {
    LogCapture log;
    EXPECT_FALSE(Reopen()->Exists());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonSaveFileTest, AMalformedEntryIsSkippedWithAWarning) {
    // Damage inside one entry costs that entry and a warning, not the whole file. "bad" has text
    // where int32 is declared, and "odd" names an unknown type.
    TempDir::WriteText(File(), R"({"good": {"type": "int32", "value": 4},
                                   "bad": {"type": "int32", "value": "four"},
                                   "odd": {"type": "colour", "value": 1}})");
    LogCapture log;
    const auto save = Reopen();

    EXPECT_EQ(save->Keys().GetInt("good"), 4);
    EXPECT_FALSE(save->HasKey("bad"));
    EXPECT_FALSE(save->HasKey("odd"));
    EXPECT_TRUE(log.Contains("Skipped the malformed " + File().string() + " entry \"bad\""));
    EXPECT_TRUE(log.Contains("Skipped the malformed " + File().string() + " entry \"odd\""));
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(JsonSaveFileTest, DeleteRemovesTheFileAndItsBackup) {
    SaveVersions({1, 2});
    JsonSaveFile save(File());

    EXPECT_TRUE(save.Delete());

    EXPECT_FALSE(save.Exists());
    EXPECT_FALSE(save.HasKey("version"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(std::filesystem::exists(Backup()));
    EXPECT_FALSE(Reopen()->Exists());
}

TEST(SaveKeySetTest, AKeyOfAnotherTypeGivesTheDefaultWithAWarning) {
    SaveKeySet keys;
    keys.SetDouble("coins", 5);
    LogCapture log;

    // No conversion takes place, even though 5 would fit an int32: the stored type has to match
    // the one asked for.
    EXPECT_EQ(keys.GetInt("coins", 9), 9);
    EXPECT_EQ(keys.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_TRUE(keys.GetRecord("coins").empty());

    EXPECT_TRUE(log.Contains("Save key \"coins\" holds double, not int32; using the default"));
    EXPECT_TRUE(log.Contains("Save key \"coins\" holds double, not float; using the default"));
    EXPECT_EQ(log.Count(Log::Level::Warning), 3u);
}

TEST(SaveKeySetTest, MissingKeysGiveTheDefaultQuietlyAndKeysAreCaseSensitive) {
    SaveKeySet keys;
    keys.SetRecord("PlayerData", {{"a", 1}});
    LogCapture log;

    EXPECT_FALSE(keys.HasKey("playerData"));
    EXPECT_EQ(keys.GetRecord("playerData", {{"b", 2}}), nlohmann::json({{"b", 2}}));
    EXPECT_EQ(keys.GetString("Language", "en"), "en");
    EXPECT_TRUE(log.Lines().empty());
}

// The contract every save file keeps, whatever holds the bytes.
class SaveFileContractTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "json") {
            save_ = std::make_unique<JsonSaveFile>(dir_ / "SaveFile.json");
        } else {
            save_ = std::make_unique<MemorySaveFile>();
        }
    }

    TempDir dir_;
    // Declared after dir_, so the save is destroyed while its directory still exists.
    std::unique_ptr<SaveFile> save_;
};

TEST_P(SaveFileContractTest, AWholeSetWriteKeepsKeysWrittenDirectlyBefore) {
    ASSERT_FALSE(save_->Exists());
    ASSERT_TRUE(save_->Update([](SaveKeySet& keys) { keys.SetInt("DaysCount", 3); }));

    // Open gives the current keys, DaysCount among them. Write replaces the whole set, so starting
    // from an empty SaveKeySet would lose that key.
    SaveKeySet keys = save_->Open();
    keys.SetInt("upgradesData1", 4);
    ASSERT_TRUE(save_->Write(keys));

    EXPECT_TRUE(save_->Exists());
    EXPECT_EQ(save_->Keys().GetInt("DaysCount"), 3);
    EXPECT_EQ(save_->Keys().GetInt("upgradesData1"), 4);
}

TEST_P(SaveFileContractTest, AnOpenedSetChangesNothingUntilWritten) {
    ASSERT_TRUE(save_->Update([](SaveKeySet& keys) { keys.SetBool("isClaimed1", false); }));
    // Open hands out a copy, and the edit stays in it until Write.
    SaveKeySet keys = save_->Open();
    keys.SetBool("isClaimed1", true);
    EXPECT_FALSE(save_->Keys().GetBool("isClaimed1"));
}

TEST_P(SaveFileContractTest, DeleteKeyAndDelete) {
    ASSERT_TRUE(save_->Update([](SaveKeySet& keys) {
        keys.SetInt("a", 1);
        keys.SetInt("b", 2);
    }));
    ASSERT_TRUE(save_->DeleteKey("a"));
    EXPECT_FALSE(save_->HasKey("a"));
    EXPECT_TRUE(save_->HasKey("b"));

    ASSERT_TRUE(save_->Delete());
    EXPECT_FALSE(save_->Exists());
    EXPECT_FALSE(save_->HasKey("b"));
}

// The names select the branch in SetUp, where any name but "json" gets the memory file; a further
// implementation needs a branch there and a name here.
INSTANTIATE_TEST_SUITE_P(Implementations, SaveFileContractTest, ::testing::Values("json", "memory"));

}  // namespace
}  // namespace rw::platform
