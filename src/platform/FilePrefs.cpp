/*
 * Keeps preferences in one JSON file, read whole on construction and written whole by Save, which
 * the destructor calls if changes are pending.
 */
#include "platform/FilePrefs.h"

#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace rw::platform {

FilePrefs::FilePrefs(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return;
    const std::optional<nlohmann::json> json = Json::LoadFile(file_);
    if (json && !MutableValues().FromJson(*json, file_.string())) {
        Log::Error("Preferences file " + file_.string() + " does not hold a key set; starting with none");
    }
}

FilePrefs::~FilePrefs() {
    if (HasUnsavedChanges()) Save();
}

bool FilePrefs::Save() {
    // A failed write leaves the values marked as unsaved, so the destructor tries once more.
    if (!AtomicFile::Write(file_, Json::Dump(Values().ToJson()))) return false;
    MarkSaved();
    return true;
}

}  // namespace rw::platform
