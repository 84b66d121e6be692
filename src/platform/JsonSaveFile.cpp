/*
 * Keeps one set of save keys in a JSON file with a backup beside it. The disk is read once, by the
 * first call that needs the keys, and the backup steps in when the main file is missing or
 * damaged. Write stores the new text in a temporary file, makes the current file the backup and
 * then commits, so the old save is not given up before its replacement is complete. hasSave_ tells
 * whether there is a save at all, fileIsGood_ whether the main file may become the backup.
 */
#include "platform/JsonSaveFile.h"

#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/StorageSync.h"

namespace rw::platform {

JsonSaveFile::JsonSaveFile(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path JsonSaveFile::WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    // += extends the file name itself, giving "save.json.corrupt"; the / operator would add a path
    // level.
    result += std::string(suffix);
    return result;
}

bool JsonSaveFile::Exists() {
    EnsureLoaded();
    return hasSave_;
}

const SaveKeySet& JsonSaveFile::Keys() {
    EnsureLoaded();
    return keys_;
}

void JsonSaveFile::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a failed load is not tried again and its error is logged once.
    loaded_ = true;
    std::error_code ignored;
    const std::filesystem::path backup = BackupFile();
    std::string problem;
    if (std::filesystem::exists(file_, ignored)) {
        if (LoadFrom(file_, problem)) {
            hasSave_ = fileIsGood_ = true;
            return;
        }
        // Moves the damaged file away under another name, which keeps its contents from being
        // overwritten by the next Write.
        problem += SetAside(file_);
    } else if (std::filesystem::exists(backup, ignored)) {
        problem = "Save file " + file_.string() + " is missing";
    } else {
        return;  // never saved: a new game
    }
    std::string backupProblem;
    if (LoadFrom(backup, backupProblem)) {
        // fileIsGood_ stays false: the main file is missing or unusable, and the next Write must
        // not replace the good backup with it.
        hasSave_ = true;
        Log::Error(problem + "; loaded the backup " + backup.string());
        return;
    }
    backupProblem += SetAside(backup);
    Log::Error(problem + "; the backup is unusable too (" + backupProblem + "); starting a new game");
}

bool JsonSaveFile::LoadFrom(const std::filesystem::path& file, std::string& error) {
    const std::optional<nlohmann::json> json = Json::TryLoadFile(file, error);
    if (!json) return false;
    if (keys_.FromJson(*json, file.string())) return true;
    error = "Save file " + file.string() + " does not hold a key set";
    return false;
}

std::string JsonSaveFile::SetAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = WithSuffix(file, ".corrupt");
    std::error_code error;
    // The rename replaces an earlier file of that name, so only the latest damaged copy is kept.
    std::filesystem::rename(file, aside, error);
    if (error) return " (could not move it aside: " + error.message() + ")";
    return " (kept as " + aside.string() + ")";
}

bool JsonSaveFile::Write(const SaveKeySet& keys) {
    // Loading first settles fileIsGood_, which decides below whether the file on disk becomes the
    // backup.
    EnsureLoaded();
    if (!AtomicFile::WriteTemp(file_, Json::Dump(keys.ToJson()))) return false;
    // Leaves with the temporary file written and both the save and its backup untouched.
    if (interruptAfterTemp_) return false;
    if (fileIsGood_) KeepBackup();
    if (!AtomicFile::CommitTemp(file_)) return false;
    // Memory changes only after the commit, so after a failed Write, Keys() still returns the
    // former set.
    keys_ = keys;
    hasSave_ = fileIsGood_ = true;
    return true;
}

// The current file becomes the backup through a hard link renamed into place: no data is copied, and
// at every moment both the file and the backup hold a complete save. A file system without hard links
// (the browser's) gets a copy in the same place instead.
void JsonSaveFile::KeepBackup() {
    const std::filesystem::path backup = BackupFile();
    const std::filesystem::path link = AtomicFile::TempPath(backup);
    std::error_code error;
    // A link left over from an interrupted run would make create_hard_link fail.
    std::filesystem::remove(link, error);
    std::filesystem::create_hard_link(file_, link, error);
    if (error) {
        error.clear();
        std::filesystem::copy_file(file_, link, std::filesystem::copy_options::overwrite_existing, error);
    }
    if (!error) std::filesystem::rename(link, backup, error);
    // A failed backup is only logged; Write still commits the new save.
    if (error) Log::Error("Cannot keep the backup " + backup.string() + ": " + error.message());
}

bool JsonSaveFile::Delete() {
    bool ok = true;
    // The temporary file goes too, while files set aside as ".corrupt" stay. Removing a file that
    // does not exist is not an error, so deleting twice succeeds.
    for (const auto& file : {file_, BackupFile(), AtomicFile::TempPath(file_)}) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) {
            Log::Error("Cannot delete " + file.string() + ": " + error.message());
            ok = false;
        }
    }
    keys_.Clear();
    // Counts as loaded, so a file that could not be removed is not read back in by the next call.
    loaded_ = true;
    hasSave_ = fileIsGood_ = false;
    StorageSync::NotifyWritten();
    return ok;
}

}  // namespace rw::platform
