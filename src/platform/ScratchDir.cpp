/*
 * Creates a uniquely named directory and deletes it with its contents on destruction.
 */
#include "platform/ScratchDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/Log.h"

namespace rw::platform {

ScratchDir::ScratchDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) Log::Error("Cannot create a temporary directory " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rw::platform
