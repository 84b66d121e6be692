/*
 * Puts files in place of the save and the preferences that must not be loaded as they stand, and
 * makes writes fail halfway. Loading is expected to go on with the backup or with defaults and to
 * log the reason. Writes go through a temporary file, so a failed one leaves the old content. The
 * fixture gives each test a fresh directory, and results are read back through new objects so that
 * they come from disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/FilePrefs.h"
#include "platform/Json.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {

using testing::TempDir;

// Wraps inner in depth arrays or, for '{', in depth objects with the single key k: Nested(2, '{',
// '}') gives {"k":{"k":1}}. The caller must pass a matching pair of brackets.
std::string Nested(size_t depth, char open, char close, const std::string& inner = "1") {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"k\":") : std::string(1, open);
    text += inner;
    text += std::string(depth, close);
    return text;
}

TEST(JsonDepthTest, DocumentsDeeperThanTheLimitAreRefusedAndShallowerOnesRead) {
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // The limit itself is still readable and one level more is not. The unclosed text has to fail
    // for its depth, not for its missing brackets.
    const Case cases[] = {
        {"arrays at the limit", Nested(Json::kMaxDepth, '[', ']'), true},
        {"objects at the limit", Nested(Json::kMaxDepth, '{', '}'), true},
        {"arrays one deeper", Nested(Json::kMaxDepth + 1, '[', ']'), false},
        {"objects thousands deep", Nested(5000, '{', '}'), false},
        {"arrays thousands deep, unclosed", std::string(100000, '['), false},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        {"brackets in a string", "[\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(Json::TryParse(c.text, error).has_value(), c.readable);
        if (!c.readable) {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
    }
}

class FileGuardTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFile() const { return dir_ / "SaveFile.json"; }
    std::filesystem::path Backup() const { return dir_ / "SaveFile.json.bak"; }
    std::filesystem::path PrefsFile() const { return dir_ / "prefs.json"; }

    // Each write keeps the previous file as the backup, so {1, 2} leaves 2 in the save and 1 in
    // the backup.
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

TEST_F(FileGuardTest, ADeeplyNestedSaveIsDamagedAndTheBackupLoads) {
    SaveVersions({1, 2});
    // Replaces just the main file; the backup still holds version 1.
    TempDir::WriteText(SaveFile(), R"({"playerData": {"type": "record", "value": )" + Nested(5000, '[', ']') + "}}");
    LogCapture log;

    JsonSaveFile save(SaveFile());

    // Getting 1 and not 2 or the default proves that the value came from the backup.
    EXPECT_EQ(save.Keys().GetInt("version", -1), 1);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than 64 levels"));
    EXPECT_TRUE(log.ContainsSubstring("loaded the backup"));
}

TEST_F(FileGuardTest, DeeplyNestedPreferencesStartEmptyWithAnErrorLine) {
    TempDir::WriteText(PrefsFile(), R"({"HasAccepted": )" + Nested(5000, '{', '}') + "}");
    LogCapture log;

    FilePrefs prefs(PrefsFile());

    EXPECT_EQ(prefs.GetInt("HasAccepted", 0), 0);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than 64 levels"));
}

// Each of these would block the start (a FIFO without a writer) or read without end (a device) if opened
// as a plain file.
TEST_F(FileGuardTest, WhatIsNotARegularFileInPlaceOfTheSaveOrPrefsIsRefusedAtOnceAndNamed) {
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros leave the function with a plain return.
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
        // A directory for each case, since the paths must be free before the next kind of object
        // is created there.
        TempDir dir;
        const std::filesystem::path save = dir / "SaveFile.json";
        const std::filesystem::path prefs = dir / "prefs.json";
        c.make(save);
        c.make(prefs);
        LogCapture log;

        JsonSaveFile saveFile(save);
        EXPECT_FALSE(saveFile.Exists());
        EXPECT_TRUE(log.ContainsSubstring("Cannot read " + save.string() + ": " + c.reason)) << c.reason;
        // This message would mean that the object was read as empty text and then parsed, rather
        // than refused beforehand.
        EXPECT_FALSE(log.ContainsSubstring("unexpected end of input"));
        // The next save still writes a good file.
        SaveKeySet keys;
        keys.SetInt("version", 3);
        EXPECT_TRUE(saveFile.Write(keys));
        // A second object reads the file again, so the 3 cannot come from the memory of the first.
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
    // A refused read hands back no partial content.
    EXPECT_TRUE(text.empty());
    std::filesystem::resize_file(SaveFile(), 10);
    // A file exactly as large as the cap is accepted.
    EXPECT_TRUE(BoundedFile::Read(SaveFile(), 10, text, error));
    EXPECT_EQ(text.size(), 10u);
}

// A file size limit fails writes as a full disk does (EFBIG instead of ENOSPC), without a disk to fill.
class FullDisk {
public:
    // SIGXFSZ would end the process by default, so it is ignored before the limit drops; the write
    // then returns an error. Lowering just the soft limit lets the destructor raise it again
    // without special rights.
    explicit FullDisk(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal handler, so no write in between can meet the low limit
    // with the default action in force.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    // A copy would restore the limit a second time, possibly while another object still needs it
    // lowered.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST_F(FileGuardTest, AWriteOnAFullDiskLeavesTheOldFileAndNoTemporaryFile) {
    SaveVersions({1});
    {
        FilePrefs prefs(PrefsFile());
        prefs.SetInt("HasAccepted", 1);
        ASSERT_TRUE(prefs.Save());
    }
    SaveKeySet big;
    // 4096 characters cannot fit under the 1024 bytes allowed below, so the write fails partway.
    big.SetString("padding", std::string(4096, 'x'));
    // Loaded and changed before the limit applies, so that Save is the only step that can fail.
    FilePrefs prefs(PrefsFile());
    prefs.SetString("Language", std::string(4096, 'x'));
    LogCapture log;
    {
        // The limit holds for the whole process, so the scope covers just the two writes.
        const FullDisk full(1024);
        EXPECT_FALSE(JsonSaveFile(SaveFile()).Write(big));
        EXPECT_FALSE(prefs.Save());
    }

    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(SaveFile())));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(PrefsFile())));
    EXPECT_EQ(JsonSaveFile(SaveFile()).Keys().GetInt("version", -1), 1);
    EXPECT_EQ(FilePrefs(PrefsFile()).GetInt("HasAccepted", 0), 1);
    EXPECT_TRUE(log.ContainsSubstring("Cannot write " + AtomicFile::TempPath(SaveFile()).string()));
}

}  // namespace
}  // namespace rw::platform
