/*
 * Reads a file into memory under a byte limit. Read opens the path once and does its checks on
 * that descriptor: first the type, then the reported size, then a running count as chunks arrive.
 * A failure fills error and leaves out as it was; Descriptor closes the file on whichever return
 * is taken.
 */
#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rw::platform {
namespace {
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// Owns one descriptor; copying is deleted because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

bool BoundedFile::Read(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string& error) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type check follows.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        error = "Cannot read " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read, even if the name is given to another meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        error = "Cannot read " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "Cannot read " + file.string() + ": it is " + KindOf(info.st_mode) + ", not a regular file";
        return false;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        error =
            "Cannot read " + file.string() + ": larger than the size limit of " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::string text;
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) {
            error = "Cannot read " + file.string() + ": " + std::strerror(errno);
            return false;
        }
        if (got == 0) break;
        text.append(chunk.data(), static_cast<size_t>(got));
        // A size equal to the limit passes. With a limit of 20000, a first chunk of 16384 is kept
        // and a second full one makes 32768, which is refused; the text exceeds the limit by at
        // most one chunk.
        if (text.size() > maxBytes) {
            error = "Cannot read " + file.string() + ": larger than the size limit of " + std::to_string(maxBytes) +
                    " bytes";
            return false;
        }
    }
    out = std::move(text);
    return true;
}

}  // namespace rw::platform
