#pragma once
#include <filesystem>
#include <string>

#include "platform/SaveFile.h"

namespace rw::platform {

// The save file on disk as JSON. A write goes to "<file>.tmp", is flushed and renamed over the file;
// the version it replaces is kept as "<file>.bak". At load, a missing, unreadable or corrupt file falls
// back to the backup with an error line; a damaged file is moved aside to "<file>.corrupt" so that no
// later save overwrites it. With both unusable the game starts empty, again with an error line.
class JsonSaveFile : public SaveFile {
public:
    explicit JsonSaveFile(std::filesystem::path file);

    bool Exists() override;
    const SaveKeySet& Keys() override;
    bool Write(const SaveKeySet& keys) override;
    bool Delete() override;

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path BackupFile() const { return WithSuffix(file_, ".bak"); }
    // Test hook: writes stop once the temporary file is complete, as if the game were killed there.
    void InterruptWritesAfterTemp(bool interrupt) { interruptAfterTemp_ = interrupt; }

private:
    static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
    void EnsureLoaded();
    bool LoadFrom(const std::filesystem::path& file, std::string& error);
    std::string SetAside(const std::filesystem::path& file);
    void KeepBackup();

    std::filesystem::path file_;
    SaveKeySet keys_;
    bool loaded_ = false;
    bool hasSave_ = false;
    bool fileIsGood_ = false;  // the file on disk is a valid save, so it may become the backup
    bool interruptAfterTemp_ = false;
};

}  // namespace rw::platform
