#pragma once
#include <filesystem>
#include <string_view>

namespace rw::platform {

// A new, empty directory under the system's temporary directory, removed with everything in it when
// this goes: for runs that must keep nothing and touch no player's files.
class ScratchDir {
public:
    explicit ScratchDir(std::string_view prefix);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rw::platform
