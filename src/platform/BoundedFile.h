#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace rw::platform {

// Reads a whole file only when it is a regular file no larger than a cap. A FIFO, a device or a directory
// in its place is refused at once instead of blocking or reading forever, and the size is counted while
// reading, so a file that grows (or a link to an endless one) stops at the cap.
class BoundedFile {
public:
    // Enough for every document the game reads; a save is a few hundred keys.
    static constexpr size_t kDefaultMaxBytes = size_t{16} << 20;

    // False with the reason in `error` (naming the file) when the file cannot be read whole.
    static bool Read(const std::filesystem::path& file, size_t maxBytes, std::string& out, std::string& error);
};

}  // namespace rw::platform
