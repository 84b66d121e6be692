// The page sends no analytics to a server of its own: it has no worker threads, and no command line that
// could name one. Its events go to the data directory's file, as in the window.
#include "platform/Log.h"
#include "services/HttpAnalytics.h"

namespace rw {

std::unique_ptr<HttpAnalytics> HttpAnalytics::ForUrl(std::string_view url, const std::filesystem::path&, Options) {
    if (!url.empty()) platform::Log::Warning("The browser build sends no analytics to a server");
    return nullptr;
}

std::unique_ptr<HttpAnalytics> HttpAnalytics::ForUrl(std::string_view url, const std::filesystem::path& dataDir) {
    return ForUrl(url, dataDir, Options{});
}

bool HttpAnalytics::WaitUntilSent(std::chrono::milliseconds) { return true; }

}  // namespace rw
