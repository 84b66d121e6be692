// A data directory of its own for a benchmark, so that no run touches a player's files or sees another run's.
#pragma once
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ScratchDir.h"

namespace rw::bench {

class BenchDataDir {
public:
    BenchDataDir() {
        platform::Paths::SetDataDir(dir_.path());
        platform::Log::SetQuiet(true);
    }
    ~BenchDataDir() { platform::Paths::SetDataDir({}); }
    BenchDataDir(const BenchDataDir&) = delete;
    BenchDataDir& operator=(const BenchDataDir&) = delete;

private:
    platform::ScratchDir dir_{"rw-bench"};
};

}  // namespace rw::bench
