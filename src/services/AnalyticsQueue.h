#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace rw {

// The events waiting for the analytics server: an append-only file of JSON lines and, beside it, the byte
// offset up to which the server has acknowledged them ("<queue>.sent", replaced atomically). Appending is a
// plain write, so an event is in the file (the system's cache) the moment it was logged and a killed process
// loses nothing; Sync() makes it durable for a power cut too. Lines are removed only when every line was
// acknowledged, by emptying the file. Append may be called on any thread; the rest on one sending thread.
class AnalyticsQueue {
public:
    struct Batch {
        std::vector<std::string> lines;  // whole JSON objects, in the order they were appended
        uint64_t end = 0;                // the offset to acknowledge once the server took them
    };

    // How the sending thread's problems are told (the log belongs to the main thread).
    using Report = std::function<void(platform::Log::Level, std::string)>;

    explicit AnalyticsQueue(std::filesystem::path file, Report report = platform::Log::Write);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    static std::filesystem::path SentPath(const std::filesystem::path& file);

    bool IsOpen() const { return fd_ >= 0; }
    // One event, `line` without its line break. False (logged once) when it could not be written.
    bool Append(std::string_view line);
    // Flushes what was appended to the device.
    void Sync();
    // Up to `maxLines` unacknowledged lines from the front; a line that is no JSON object (left by a crash in
    // the middle of a write) is passed over with a warning.
    Batch Next(size_t maxLines);
    // The server took everything before `end`.
    bool Acknowledge(uint64_t end);
    // The offset acknowledged so far.
    uint64_t Sent() const { return sent_; }
    // Bytes not yet acknowledged.
    uint64_t Pending() const;

private:
    uint64_t Size() const;

    bool WriteSent(uint64_t offset) const;

    std::filesystem::path file_;
    Report report_;
    int fd_ = -1;
    std::atomic<uint64_t> sent_{0};  // read by any thread, written by the sending one
    mutable std::mutex appendMutex_;
    bool reportedWriteFailure_ = false;
};

}  // namespace rw
