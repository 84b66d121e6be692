/*
 * Creates a uniquely named directory under the system's temporary one and removes it with its
 * contents on destruction.
 */
#include "scenes/ScratchDataDir.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/Log.h"

namespace rw {

ScratchDataDir::ScratchDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ringward-sim-XXXXXX").string();
    // mkdtemp writes the chosen name over the Xs, so it needs a modifiable buffer.
    if (mkdtemp(pattern.data()) == nullptr) platform::Log::Error("Cannot create a temporary data directory");
    path_ = pattern;
}

ScratchDataDir::~ScratchDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rw
