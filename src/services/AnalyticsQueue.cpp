#include "services/AnalyticsQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Log.h"

namespace rw {
namespace {
using platform::Log;

// One read of the queue; an event line is a few hundred bytes.
constexpr size_t kReadChunk = 1 << 20;

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::optional<uint64_t> ReadOffset(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return 0;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[32] = {};
    const ssize_t length = read(fd, text, sizeof text - 1);
    close(fd);
    uint64_t offset = 0;
    if (length <= 0) return std::nullopt;
    const auto [end, parsed] = std::from_chars(text, text + length, offset);
    if (parsed != std::errc() || (end != text + length && *end != '\n')) return std::nullopt;
    return offset;
}
}  // namespace

std::filesystem::path AnalyticsQueue::SentPath(const std::filesystem::path& file) { return file.string() + ".sent"; }

AnalyticsQueue::AnalyticsQueue(std::filesystem::path file, Report report)
    : file_(std::move(file)), report_(std::move(report)) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    fd_ = open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        Log::Error("Cannot open the analytics queue " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    const uint64_t size = Size();
    const std::optional<uint64_t> sent = ReadOffset(SentPath(file_));
    if (!sent) Log::Warning("The sent mark of " + file_.string() + " is unreadable; sending the whole queue again");
    // Beyond the end: the queue was emptied and the process stopped before the mark was reset.
    sent_ = sent && *sent <= size ? *sent : 0;
    if (size > 0) {
        char last = '\n';
        if (pread(fd_, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n') {
            // The process stopped in the middle of a line: end it, so that the next event starts a line of its own.
            WriteAll(fd_, "\n");
        }
    }
}

AnalyticsQueue::~AnalyticsQueue() {
    if (fd_ < 0) return;
    fdatasync(fd_);
    close(fd_);
}

uint64_t AnalyticsQueue::Size() const {
    struct stat info {};
    return fd_ >= 0 && fstat(fd_, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

bool AnalyticsQueue::Append(std::string_view line) {
    if (fd_ < 0) return false;
    std::string text(line);
    text += '\n';
    const std::lock_guard lock(appendMutex_);
    // One write per line: with O_APPEND it lands whole at the end, never interleaved with another.
    if (WriteAll(fd_, text)) return true;
    if (!reportedWriteFailure_) Log::Error("Cannot write the analytics queue " + file_.string());
    reportedWriteFailure_ = true;
    return false;
}

void AnalyticsQueue::Sync() {
    if (fd_ >= 0) fdatasync(fd_);
}

AnalyticsQueue::Batch AnalyticsQueue::Next(size_t maxLines) {
    Batch batch;
    batch.end = sent_;
    const uint64_t size = Size();
    std::string chunk;
    while (batch.lines.size() < maxLines && batch.end < size) {
        chunk.resize(static_cast<size_t>(std::min<uint64_t>(kReadChunk, size - batch.end)));
        const ssize_t length = pread(fd_, chunk.data(), chunk.size(), static_cast<off_t>(batch.end));
        if (length <= 0) break;
        chunk.resize(static_cast<size_t>(length));
        size_t start = 0;
        for (size_t newline = chunk.find('\n'); newline != std::string::npos && batch.lines.size() < maxLines;
             newline = chunk.find('\n', start)) {
            std::string line = chunk.substr(start, newline - start);
            start = newline + 1;
            if (line.empty()) continue;
            const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
            if (parsed.is_object()) {
                batch.lines.push_back(std::move(line));
            } else {
                report_(Log::Level::Warning, "Skipping a damaged line of the analytics queue " + file_.string());
            }
        }
        if (start == 0) {
            if (chunk.size() < kReadChunk) break;  // a line still being written
            report_(Log::Level::Warning, "Skipping an overlong line of the analytics queue " + file_.string());
            start = chunk.size();
        }
        batch.end += start;
    }
    return batch;
}

bool AnalyticsQueue::Acknowledge(uint64_t end) {
    if (fd_ < 0 || end <= sent_) return true;
    {
        const std::lock_guard lock(appendMutex_);
        if (end >= Size()) {
            // Everything was taken: empty the queue. A mark left beyond the end by a stop right after this
            // reads as 0 at the next start.
            if (ftruncate(fd_, 0) == 0) {
                fdatasync(fd_);
                sent_ = 0;
                return WriteSent(0);
            }
        }
    }
    sent_ = end;
    return WriteSent(end);
}

bool AnalyticsQueue::WriteSent(uint64_t offset) const {
    // Written beside the mark, flushed and renamed over it: a stop at any moment leaves one whole mark.
    const std::filesystem::path mark = SentPath(file_);
    const std::filesystem::path temp = mark.string() + ".tmp";
    const std::string text = std::to_string(offset) + "\n";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, text) && fdatasync(fd) == 0;
    if (fd >= 0) close(fd);
    ok = ok && rename(temp.c_str(), mark.c_str()) == 0;
    if (!ok) report_(Log::Level::Error, "Cannot write " + mark.string() + ": " + std::strerror(errno));
    return ok;
}

uint64_t AnalyticsQueue::Pending() const {
    const uint64_t size = Size();
    const uint64_t sent = sent_;
    return size > sent ? size - sent : 0;
}

}  // namespace rw
