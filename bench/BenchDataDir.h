// A data directory of its own for a benchmark, so that no run touches a player's files or sees another run's.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace rw::bench {

class BenchDataDir {
public:
    BenchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rw-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        platform::Paths::SetDataDir(path_);
        platform::Log::SetQuiet(true);
    }
    ~BenchDataDir() {
        platform::Paths::SetDataDir({});
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace rw::bench
