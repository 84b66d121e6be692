#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"
#include "platform/BoundedFile.h"
#include "platform/FilePrefs.h"
#include "platform/Json.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {

using testing::TempDir;

class FileGuardTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFile() const { return dir_ / "SaveFile.json"; }
    std::filesystem::path Backup() const { return dir_ / "SaveFile.json.bak"; }
    std::filesystem::path PrefsFile() const { return dir_ / "prefs.json"; }

    void SaveVersions(std::initializer_list<int32_t> versions) const {
        JsonSaveFile save(SaveFile());
        for (int32_t v : versions) {
            SaveKeySet keys;
            keys.SetInt("version", v);
            ASSERT_TRUE(save.Write(keys));
        }
    }

    TempDir dir_;
};

TEST_F(FileGuardTest, WhatIsNotARegularFileInPlaceOfTheSaveOrPrefsIsRefusedAtOnceAndNamed) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "it is a FIFO, not a regular file"},
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "it is a directory, not a regular file"},
        {"link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path save = dir / "SaveFile.json";
        const std::filesystem::path prefs = dir / "prefs.json";
        c.make(save);
        c.make(prefs);
        LogCapture log;

        JsonSaveFile saveFile(save);
        EXPECT_FALSE(saveFile.Exists());
        EXPECT_TRUE(log.ContainsSubstring("Cannot read " + save.string() + ": " + c.reason)) << c.reason;
        EXPECT_FALSE(log.ContainsSubstring("unexpected end of input"));
        // The next save still writes a good file.
        SaveKeySet keys;
        keys.SetInt("version", 3);
        EXPECT_TRUE(saveFile.Write(keys));
        EXPECT_EQ(JsonSaveFile(save).Keys().GetInt("version", -1), 3);

        FilePrefs filePrefs(prefs);
        EXPECT_TRUE(log.ContainsSubstring("Cannot read " + prefs.string() + ": " + c.reason));
    }
}

TEST_F(FileGuardTest, AFileOverTheSizeCapIsNotReadWhole) {
    // Sparse: costs no disk, but reads as megabytes of zero bytes.
    { std::ofstream(SaveFile(), std::ios::binary); }
    std::filesystem::resize_file(SaveFile(), BoundedFile::kDefaultMaxBytes + 1);
    std::string text;
    std::string error;

    EXPECT_FALSE(BoundedFile::Read(SaveFile(), BoundedFile::kDefaultMaxBytes, text, error));
    EXPECT_NE(error.find("larger than the size limit"), std::string::npos) << error;
    EXPECT_TRUE(text.empty());
    std::filesystem::resize_file(SaveFile(), 10);
    EXPECT_TRUE(BoundedFile::Read(SaveFile(), 10, text, error));
    EXPECT_EQ(text.size(), 10u);
}

}  // namespace
}  // namespace rw::platform
