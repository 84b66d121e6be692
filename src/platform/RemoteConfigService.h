#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rw::platform {

// The remote configuration service: defaults registered by the game, values fetched from a remote
// document and activated, and reads by key. Every key has a text value (empty when neither a fetched
// value nor a default exists); the number and truth reads convert that text and fail on empty text.
// Completions may run later, but always on the main thread.
class RemoteConfigService {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure };

    using Value = std::variant<std::string, int64_t, double, bool>;
    using Defaults = std::map<std::string, Value>;

    struct Result {
        bool ok = false;
        std::string error;  // why it failed; empty on success
    };
    using Completion = std::function<void(const Result&)>;

    // A typed read: either a value or the error that explains why there is none.
    template <typename T>
    struct Read {
        std::optional<T> value;
        std::string error;
    };

    // Asks the service for fresh values whatever its cache holds.
    static constexpr std::chrono::seconds kNoCache{0};

    virtual ~RemoteConfigService() = default;

    // Prepares the service (its own dependencies, cached values); the game fetches only after success.
    virtual void Initialize(Completion done) = 0;
    // Adds to the defaults registered before: keys of earlier maps that this one lacks stay.
    virtual void SetDefaults(const Defaults& defaults) = 0;
    // Fetches unless the cached values are younger than `maxCacheAge`; Fetch(done) uses the service's
    // own minimum fetch interval instead.
    virtual void Fetch(std::chrono::seconds maxCacheAge, Completion done) = 0;
    virtual void Fetch(Completion done) = 0;
    // Makes the fetched values the ones that reads see.
    virtual void Activate(Completion done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Whether values activated earlier (on this start or a cached earlier one) are in force.
    virtual bool HasActivatedValues() const { return false; }

    void FetchAndActivate(std::chrono::seconds maxCacheAge, Completion done);

    std::string GetString(std::string_view key) const;
    Read<int64_t> GetLong(std::string_view key) const;
    Read<double> GetDouble(std::string_view key) const;
    Read<bool> GetBool(std::string_view key) const;

    // The text form under which a default is served: 5, 0.25, true, or the text itself.
    static std::string ToText(const Value& value);

protected:
    // The active value of `key`, else its default, else nothing.
    virtual std::optional<std::string> ValueText(std::string_view key) const = 0;
};

}  // namespace rw::platform
