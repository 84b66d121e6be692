/*
 * Resolves the data and asset directories from the command line, the environment and built-in
 * fallbacks. A directory given through ApplyArguments() or SetDataDir() takes precedence over the
 * default, so it must be set before DataDir() is first used. DataDir() works out its answer again
 * on each call and tries to create the directory each time.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/Log.h"

namespace rw::platform {
namespace {
constexpr std::string_view kDataDirOption = "--data-dir";

std::filesystem::path& ChosenDataDir() {
    static std::filesystem::path dir;
    return dir;
}

// An unset variable and an empty one both come back as "", so callers treat them alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path ExecutableDir() {
    std::error_code error;
    // On Linux this link names the running executable; where it cannot be read, the current
    // directory is used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : exe.parent_path();
}
}  // namespace

void Paths::ApplyArguments(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing "--data-dir" without a value is ignored, and a repeated option overrides the
        // earlier one.
        if (arg == kDataDirOption && i + 1 < argc) {
            SetDataDir(argv[++i]);
        } else if (arg.starts_with(kDataDirOption) && arg.size() > kDataDirOption.size() &&
                   arg[kDataDirOption.size()] == '=') {
            // In "--data-dir=/tmp/a" the '=' is at index 10 and the value starts at 11. An empty
            // value selects the default directory.
            SetDataDir(std::string(arg.substr(kDataDirOption.size() + 1)));
        }
    }
}

void Paths::SetDataDir(std::filesystem::path dir) { ChosenDataDir() = std::move(dir); }

std::filesystem::path Paths::DataDir() {
    const std::filesystem::path dir = ChosenDataDir().empty() ? DefaultDataDir() : ChosenDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A failure is only logged and the path is still returned, so callers may receive a directory
    // that does not exist.
    if (error) Log::Error("Cannot create the data directory " + dir.string() + ": " + error.message());
    return dir;
}

std::filesystem::path Paths::DefaultDataDir() {
    // XDG allows only absolute paths here; a relative one is to be ignored.
    const std::filesystem::path xdg = Env("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "ringward";
    const std::string home = Env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "ringward";
    Log::Error("Neither XDG_DATA_HOME nor HOME is set; keeping user data in ./ringward-data");
    return std::filesystem::current_path() / "ringward-data";
}

std::filesystem::path Paths::AssetsDir() {
    const std::string fromEnv = Env("RW_ASSETS_DIR");
    if (!fromEnv.empty()) return fromEnv;
    const std::filesystem::path fromSource = std::filesystem::path(RW_SOURCE_DIR) / "assets";
    std::error_code error;
    // The source tree's assets win when that directory exists; otherwise they are expected beside
    // the executable.
    if (std::filesystem::is_directory(fromSource, error)) return fromSource;
    return ExecutableDir() / "assets";
}

}  // namespace rw::platform
