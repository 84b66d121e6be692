/*
 * Downloads a flat JSON document of settings, holds it aside until it is activated, and answers
 * lookups from the activated values before the registered defaults. A download travels from the
 * transport through OnDownloaded into fetched_. Activate then moves it into active_ and saves it
 * to the disk cache, which the constructor reads back on the next start. Transport work may run
 * elsewhere, but members are changed only in the caller's own calls or in continuations posted to
 * the main-thread queue.
 */
#include "services/RemoteConfigClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace rw {
namespace {
constexpr std::string_view kNoAddress = "no usable remote config address";

std::filesystem::path CacheFileOf(const RemoteConfigClientOptions& options) {
    return options.cacheFile.empty() ? platform::Paths::DataDir() / RemoteConfigCache::kFileName : options.cacheFile;
}

// On failure the result is empty and `error` says why. An empty object is valid and gives an empty
// map.
std::optional<RemoteConfigCache::Values> ParseDocument(std::string_view body, std::string& error) {
    const std::optional<nlohmann::json> json = platform::Json::TryParse(body, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the configuration document is not a JSON object";
        return std::nullopt;
    }
    RemoteConfigCache::Values values;
    for (const auto& [key, value] : json->items()) {
        // Dumping a string as JSON would put quotes around it, so strings are taken as they are:
        // {"a": "x", "b": 5} gives x and 5.
        values.emplace(key, value.is_string() ? value.get<std::string>() : platform::Json::Dump(value));
    }
    return values;
}
}  // namespace

std::string RemoteConfigClient::DefaultUrl() {
    return "file://" + (platform::Paths::AssetsDir() / "remote" / "config.json").string();
}

std::unique_ptr<RemoteConfigClient> RemoteConfigClient::ForUrl(std::string_view url, MainThreadQueue& queue,
                                                               Options options) {
    std::string error;
    std::unique_ptr<ConfigTransport> transport = ConfigTransport::ForUrl(url, error);
    if (!transport) platform::Log::Error("Unusable remote config address \"" + std::string(url) + "\": " + error);
    return std::make_unique<RemoteConfigClient>(std::move(transport), queue, std::move(options), std::string(url));
}

// cache_ is built from the member options_, because the parameter has been moved from by then.
// options_ must therefore stay declared before cache_.
RemoteConfigClient::RemoteConfigClient(std::unique_ptr<ConfigTransport> transport, MainThreadQueue& queue,
                                       Options options, std::string source)
    : transport_(std::move(transport)),
      options_(std::move(options)),
      source_(std::move(source)),
      cache_(CacheFileOf(options_)),
      jobs_(queue) {
    LoadCache();
}

// Restores the fetch time, address and hash along with the values, so a restart within the
// interval needs no new download. Without a cache fetchTime_ stays empty, which IsFresh reads as
// stale.
void RemoteConfigClient::LoadCache() {
    std::optional<RemoteConfigCache::Contents> cached = cache_.Load();
    if (!cached) return;
    active_ = std::move(cached->values);
    fetchTime_ = cached->fetchTime;
    fetchSource_ = std::move(cached->source);
    fetchHash_ = std::move(cached->documentHash);
}

void RemoteConfigClient::Initialize(Completion done) {
    Complete(std::move(done), transport_ ? Result{true, ""} : Result{false, std::string(kNoAddress)});
}

// Keeps each default twice: as text for ValueText and with its kind for RegisteredDefaults. A key
// registered again is overwritten, and keys from earlier calls stay.
void RemoteConfigClient::SetDefaults(const Defaults& defaults) {
    for (const auto& [key, value] : defaults) {
        defaults_.insert_or_assign(key, ToText(value));
        registered_.insert_or_assign(key, value);
    }
}

void RemoteConfigClient::Fetch(Completion done) { Fetch(options_.minimumFetchInterval, std::move(done)); }

// The status changes at once in the first two branches, while the completion waits in the queue.
// Fresh values report success without a download and without touching fetched_ or active_.
void RemoteConfigClient::Fetch(std::chrono::seconds maxCacheAge, Completion done) {
    if (!transport_) {
        status_ = FetchStatus::Failure;
        Complete(std::move(done), {false, std::string(kNoAddress)});
    } else if (IsFresh(maxCacheAge)) {
        status_ = FetchStatus::Success;
        Complete(std::move(done), {true, ""});
    } else {
        Download(std::move(done));
    }
}

bool RemoteConfigClient::IsFresh(std::chrono::seconds maxCacheAge) const {
    if (!fetchTime_) return false;
    // A new address, or a document edited since (where that shows without a download), fetches at once.
    if (fetchSource_ != source_) return false;
    // A transport that gives no hash leaves the decision to the age alone.
    if (const std::optional<std::string> hash = transport_->CurrentHash(); hash && *hash != fetchHash_) return false;
    // A clock set back makes the age negative; such values are not trusted as fresh.
    const auto age = options_.clock() - *fetchTime_;
    // The limit itself is already stale: with 12 hours, 11:59 is fresh and 12:00 is not. A
    // maxCacheAge of 0 always downloads.
    return age >= std::chrono::seconds(0) && age < maxCacheAge;
}

void RemoteConfigClient::Download(Completion done) {
    if (transport_->Asynchronous()) {
        // The callback changes no member itself; it posts the result, so OnDownloaded runs from
        // the queue.
        transport_->FetchAsync(
            [this, post = jobs_.Poster(), done = std::move(done)](ConfigTransport::Download download) {
                post([this, download = std::move(download), done] { OnDownloaded(download, done); });
            });
        return;
    }
    // Fetch runs while the inner closure is being built, that is, when the work is called. Only
    // the returned closure touches this object's state.
    RunTransport([this, transport = transport_.get(), done = std::move(done)]() mutable {
        return [this, download = transport->Fetch(), done = std::move(done)] { OnDownloaded(download, done); };
    });
}

// A failed download or parse leaves the pending values and the fetch time, address and hash as
// they were.
void RemoteConfigClient::OnDownloaded(const ConfigTransport::Download& download, const Completion& done) {
    std::string error = download.error;
    std::optional<Values> values = download.ok ? ParseDocument(download.body, error) : std::nullopt;
    if (!values) {
        status_ = FetchStatus::Failure;
        platform::Log::Warning("Remote config fetch failed: " + error);
        done({false, error});
        return;
    }
    // A second fetch before Activate replaces the values still pending.
    fetched_ = std::move(values);
    fetchTime_ = options_.clock();
    fetchSource_ = source_;
    fetchHash_ = ConfigTransport::HashOf(download.body);
    status_ = FetchStatus::Success;
    done({true, ""});
}

void RemoteConfigClient::Activate(Completion done) {
    if (fetched_) {
        active_ = std::move(*fetched_);
        // A moved-from optional still counts as filled, so without the reset the next Activate
        // would replace active_ with the leftover map.
        fetched_.reset();
        // The time saved is that of the download, not of the activation, so freshness after a
        // restart counts from the download.
        cache_.Save({active_, fetchTime_.value_or(options_.clock()), fetchSource_, fetchHash_});
    }
    Complete(std::move(done), {true, ""});
}

void RemoteConfigClient::CheckReachable(std::function<void(bool)> done) {
    if (!transport_) {
        jobs_.Post([done = std::move(done)] { done(false); });
        return;
    }
    if (transport_->Asynchronous()) {
        transport_->IsReachableAsync([post = jobs_.Poster(), done = std::move(done)](bool reachable) {
            post([done, reachable] { done(reachable); });
        });
        return;
    }
    RunTransport([transport = transport_.get(), done = std::move(done)]() mutable {
        return [reachable = transport->IsReachable(), done = std::move(done)] { done(reachable); };
    });
}

// An activated key hides its default even when its text is empty.
std::optional<std::string> RemoteConfigClient::ValueText(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

void RemoteConfigClient::Complete(Completion done, Result result) {
    jobs_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

// Calling `work` does the transport's part and returns the continuation. When the transport does
// not block, that first part runs right here and only the continuation is queued.
void RemoteConfigClient::RunTransport(BackgroundJobs::Work work) {
    if (transport_->BlocksCaller()) {
        jobs_.Run(std::move(work));
    } else {
        jobs_.Post(work());
    }
}

}  // namespace rw
