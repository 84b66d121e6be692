#pragma once
#include <filesystem>
#include <string>

namespace rw::platform {

// Where every program keeps the player's files and finds the bundled assets. The data directory is
// chosen once at start-up (--data-dir keeps tests and simulations away from a real player's files).
class Paths {
public:
    // Takes "--data-dir <dir>" or "--data-dir=<dir>" from the command line; other arguments are left alone.
    static void ApplyArguments(int argc, const char* const argv[]);
    static void SetDataDir(std::filesystem::path dir);
    // The user data directory, created when missing.
    static std::filesystem::path DataDir();
    static std::filesystem::path AssetsDir();

private:
    static std::filesystem::path DefaultDataDir();
};

}  // namespace rw::platform
