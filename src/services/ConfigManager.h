#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/App.h"
#include "platform/Event.h"
#include "platform/JsonReader.h"
#include "platform/Prefs.h"
#include "platform/RemoteConfigService.h"
#include "platform/Singleton.h"
#include "services/ConfigDefaultsProvider.h"
#include "services/ConfigJson.h"
#include "services/InternetConnectionManager.h"

namespace rw {

// The built-in version defaults, registered when a fetch fails.
struct RemoteConfigDefaults {
    std::string min_allowed_version = "0.0.2";
    std::string recommended_version = "0.1.2";
};

// The game's one access point to the remote configuration: starts the service once the connection is up,
// fetches and activates, raises OnConfigReady each time fresh values are active, and serves typed reads
// that never fail (a read that cannot be served logs a warning and gives the caller's default).
class ConfigManager : public platform::Singleton<ConfigManager> {
public:
    struct SummonButtonConfig {
        int32_t summonAmount = 0;
        int32_t summonCost = 0;
    };

    enum class Phase { WaitingForNetwork, Fetching, Ready };

    static constexpr std::string_view kMinAllowedVersionKey = "min_allowed_version";
    static constexpr std::string_view kRecommendedVersionKey = "recommended_version";
    static constexpr std::string_view kLastVersionKey = "last_version_rm";
    // Compared when no version was stored yet, so the first run of any other build fetches fresh values.
    static constexpr std::string_view kUnrecordedVersion = "0.1.15";

    InternetConnectionManager* connectionManager = nullptr;
    bool debugMode = false;  // every fetch bypasses the service's cache
    ConfigDefaultsProvider* upgradeConfigHandler = nullptr;
    ConfigDefaultsProvider* achievementConfigHandler = nullptr;
    RemoteConfigDefaults remoteConfigDefaults;
    platform::Event<> OnConfigReady;
    platform::RemoteConfigService* remoteConfig = nullptr;
    platform::Prefs* prefs = nullptr;  // holds "last_version_rm"
    std::string appVersion = platform::App::Version();
    // A failed attempt is tried again while no freshly fetched values are in force: first after
    // `retryDelay` seconds, then after twice the wait before, at most `maxRetryDelay`.
    float retryDelay = 2;
    float maxRetryDelay = 60;
    // A start whose attempts fail goes on at once with the values activated last (the cache), or, with none,
    // with the built-in defaults after this many failed attempts, so that a bad document never locks the
    // player out.
    int32_t attemptsBeforeDefaults = 5;

    void FetchData(bool overrideFetchInterval);
    void SetBasicDefaultValues();
    void SaveCurrentVersion();
    bool HasVersionChanged() const;
    Phase phase() const { return phase_; }
    // Why the last attempt failed; empty once one has succeeded.
    const std::string& problem() const { return problem_; }
    // Seconds until the next retry; none when no retry is waiting.
    std::optional<float> retryIn() const;

    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::optional<SummonButtonConfig> GetSummonButtonConfig(std::string_view key) const;

    // A record from the JSON text of `key`. Empty text gives none quietly; text that does not read as the
    // record gives none, with the error "Error retrieving " + what + " for key " + key + ": " + reason
    // unless `what` is empty.
    template <platform::JsonReadable T>
    std::optional<T> GetConfigRecord(std::string_view key, std::string_view what = {}) const {
        const std::string text = GetString(key, "");
        if (text.empty()) return std::nullopt;
        std::string error;
        std::optional<T> record = ConfigJson::TryRead<T>(key, text, error);
        if (!record && !what.empty()) LogRecordError(key, what, error);
        return record;
    }

protected:
    void Start() override;

private:
    bool HasService() const;
    void InitializeRemoteConfig();
    void HandleFetchResults(const platform::RemoteConfigService::Result& result);
    void HandleActivation(const platform::RemoteConfigService::Result& result);
    void EndFailedAttempt(std::string_view message, const std::string& reason);
    void ReadyWithoutFreshValues(const std::string& reason);
    void ScheduleRetry();
    platform::Routine RetryAfter(float seconds);
    template <typename T, typename Read>
    T ReadOrDefault(std::string_view key, T defaultValue, Read read) const;
    static void LogRecordError(std::string_view key, std::string_view what, const std::string& error);

    Phase phase_ = Phase::WaitingForNetwork;
    bool attemptRunning_ = false;
    bool fresh_ = false;  // values fetched and activated during this run are in force
    int32_t failedAttempts_ = 0;
    float nextDelay_ = 0;
    std::optional<platform::Component::RoutineId> retry_;
    double retryAt_ = 0;  // unscaled time
    std::string problem_;
};

void ReadFields(const platform::JsonReader& reader, ConfigManager::SummonButtonConfig& config);

}  // namespace rw
