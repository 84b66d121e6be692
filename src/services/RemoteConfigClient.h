#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/RemoteConfigService.h"
#include "services/BackgroundJobs.h"
#include "services/ConfigTransport.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigCache.h"

namespace rw {

struct RemoteConfigClientOptions {
    // How long fetched values count as fresh for a plain Fetch.
    std::chrono::seconds minimumFetchInterval = std::chrono::hours(12);
    // Empty: RemoteConfigCache::kFileName in the data directory.
    std::filesystem::path cacheFile;
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
};

// The remote configuration service of the programs. The document is a flat JSON object of key to text
// (values that hold JSON hold it as text; a number or truth value written bare is served as its JSON
// text). Activated values are cached on disk and served from the next start on, until a later fetch is
// activated. Network work runs on worker threads; every completion runs in a drain of the main-thread queue.
class RemoteConfigClient : public platform::RemoteConfigService {
public:
    using Options = RemoteConfigClientOptions;

    // The bundled document, assets/remote/config.json.
    static std::string DefaultUrl();
    // A client for a file://, http:// or https:// address. Any other address is logged as an error and
    // gives a client whose start-up and fetches fail, so the game keeps its defaults and cache.
    static std::unique_ptr<RemoteConfigClient> ForUrl(std::string_view url, MainThreadQueue& queue,
                                                      Options options = {});

    // A null transport stands for an unusable address. `source` names the document's address: values
    // cached from another address are served but never count as fresh.
    RemoteConfigClient(std::unique_ptr<ConfigTransport> transport, MainThreadQueue& queue, Options options = {},
                       std::string source = {});

    void Initialize(Completion done) override;
    void SetDefaults(const Defaults& defaults) override;
    void Fetch(std::chrono::seconds maxCacheAge, Completion done) override;
    void Fetch(Completion done) override;
    void Activate(Completion done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    bool HasActivatedValues() const override { return !active_.empty(); }

    // Every default registered so far, with its kind: the keys the game knows.
    const Defaults& RegisteredDefaults() const { return registered_; }

    // Whether the document's host answers; `done` runs on the main thread.
    void CheckReachable(std::function<void(bool)> done);

protected:
    std::optional<std::string> ValueText(std::string_view key) const override;

private:
    using Values = RemoteConfigCache::Values;
    using TimePoint = std::chrono::system_clock::time_point;

    void LoadCache();
    bool IsFresh(std::chrono::seconds maxCacheAge) const;
    void Download(Completion done);
    void OnDownloaded(const ConfigTransport::Download& download, const Completion& done);
    void Complete(Completion done, Result result);
    // Runs `work` where the transport wants it and its continuation on the main thread.
    void RunTransport(BackgroundJobs::Work work);

    std::unique_ptr<ConfigTransport> transport_;
    Options options_;
    std::string source_;
    RemoteConfigCache cache_;
    Values defaults_;
    Defaults registered_;
    Values active_;
    std::optional<Values> fetched_;
    std::optional<TimePoint> fetchTime_;  // of the newest values fetched, activated or not
    std::string fetchSource_;             // and where they came from
    std::string fetchHash_;               // and the hash of their document
    FetchStatus status_ = FetchStatus::NoFetchYet;
    // Last, so that worker threads are joined before the state they report to goes away.
    BackgroundJobs jobs_;
};

}  // namespace rw
