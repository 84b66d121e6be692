#pragma once
#include <filesystem>

#include "platform/Prefs.h"

namespace rw::platform {

// Preferences in a small JSON file (normally "prefs.json" in the data directory), replaced atomically
// on Save(). Unsaved changes are saved when the object goes away.
class FilePrefs : public Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    explicit FilePrefs(std::filesystem::path file);
    ~FilePrefs() override;
    FilePrefs(const FilePrefs&) = delete;
    FilePrefs& operator=(const FilePrefs&) = delete;

    bool Save() override;

private:
    std::filesystem::path file_;
};

}  // namespace rw::platform
