#include "platform/DesktopApp.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace rw::platform {

bool DesktopApp::Launch(const std::string& url) {
    if (IsStoreLink(url)) {
        Log::Info("Store link (no store on this platform): " + url);
        return true;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Cannot start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    // Reap it in the background so that no zombie is left while the game runs.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace rw::platform
