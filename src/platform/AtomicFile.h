#pragma once
#include <filesystem>
#include <string_view>

namespace rw::platform {

// Replaces a file so that a crash at any moment leaves either the old or the new content on disk:
// the content goes to "<file>.tmp", is flushed to the device, and is renamed over the file.
// Failures are logged with the file name and reported as false.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& file, std::string_view content);
    // The two halves of Write, separate so that a test can stop between them as a crash would.
    static bool WriteTemp(const std::filesystem::path& file, std::string_view content);
    static bool CommitTemp(const std::filesystem::path& file);
    static std::filesystem::path TempPath(const std::filesystem::path& file);
};

}  // namespace rw::platform
