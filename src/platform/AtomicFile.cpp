/*
 * Writes new content beside the target and then moves it into place. Write runs WriteTemp and,
 * only if that succeeded, CommitTemp; both take the temporary name from TempPath, which is what
 * links the two steps. The flush comes before the rename, so Write gives the target's name only to
 * content that has been flushed.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/StorageSync.h"

namespace rw::platform {
namespace {
// Reads errno, so call it straight after the failed call, before a close or unlink can overwrite
// it.
bool Fail(std::string_view what, const std::filesystem::path& file) {
    Log::Error(std::string(what) + " " + file.string() + ": " + std::strerror(errno));
    return false;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // One write may take only part: of 10 bytes with 4 taken, the next round offers the other
        // 6.
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename itself is only durable once the directory entry is flushed.
void SyncDirectory(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    // Appends to the whole name ("a.json" gives "a.json.tmp") and stays in the same directory,
    // since a rename cannot cross file systems.
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content) {
    return WriteTemp(file, content) && CommitTemp(file);
}

bool AtomicFile::WriteTemp(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temp = TempPath(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("Cannot create", temp);
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!ok) Fail("Cannot write", temp);
    // close runs even after a failure, to release the descriptor; testing ok keeps one failure
    // from being logged twice.
    if (::close(fd) != 0 && ok) ok = Fail("Cannot write", temp);
    // A full disk leaves a short or empty temporary file; it holds nothing worth keeping.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool AtomicFile::CommitTemp(const std::filesystem::path& file) {
    if (std::rename(TempPath(file).c_str(), file.c_str()) != 0) {
        Fail("Cannot replace", file);
        ::unlink(TempPath(file).c_str());
        return false;
    }
    SyncDirectory(file);
    StorageSync::NotifyWritten();
    return true;
}

}  // namespace rw::platform
