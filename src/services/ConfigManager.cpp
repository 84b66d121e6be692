/*
 * Runs the remote configuration through initialize, fetch and activate, each step started from the
 * callback of the one before. attemptRunning_ is set when an attempt begins and cleared by
 * HandleActivation on success or EndFailedAttempt on failure, so a connection event and a retry
 * cannot run two at once. A failure may still make the game ready, on the values activated last or
 * on built-in defaults, and schedules another attempt until fresh values have arrived. The typed
 * getters are separate from this cycle: they read whatever the service holds and fall back to the
 * caller's default.
 */
#include "services/ConfigManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/Log.h"
#include "platform/Time.h"
#include "services/WhileAlive.h"

namespace rw {
namespace {
using platform::Log;
using platform::RemoteConfigService;

constexpr std::string_view kNoService = "the remote configuration service is not set";

// One overload for each type the getters serve, so that ReadOrDefault can put its default into the
// warning without knowing the type.
std::string DefaultText(const std::string& value) { return value; }
std::string DefaultText(int32_t value) { return std::to_string(value); }
std::string DefaultText(double value) { return RemoteConfigService::ToText(value); }
std::string DefaultText(bool value) { return RemoteConfigService::ToText(value); }
// Prints the shortest digits that read back as the same float. Widened to double first, 0.1f could
// come out as 0.10000000149011612.
std::string DefaultText(float value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

void WarnDefault(std::string_view key, const std::string& defaultText, std::string_view error) {
    Log::Warning("Key " + std::string(key) + " not found in remote config. Using default value: " + defaultText +
                 ". Error: " + std::string(error));
}
}  // namespace

// The handler is added before the state is checked. If both lead to InitializeRemoteConfig,
// attemptRunning_ turns the second call away.
void ConfigManager::Start() {
    if (!connectionManager) return;
    connectionManager->OnInternetConnected.Add(this, [this] { InitializeRemoteConfig(); });
    // A watcher that answered before this start would otherwise never be heard.
    if (connectionManager->isConnected) InitializeRemoteConfig();
}

bool ConfigManager::HasService() const {
    if (!remoteConfig) Log::Error("Remote config unavailable: " + std::string(kNoService));
    return remoteConfig != nullptr;
}

// Reached from a connection event and from RetryAfter. It also runs when a connection returns
// after the values are ready, which fetches again.
void ConfigManager::InitializeRemoteConfig() {
    if (!HasService() || attemptRunning_) return;
    // A connection that comes back does not wait for the retry.
    if (retry_) StopCoroutine(*retry_);
    // Cleared so that retryIn gives none while the attempt runs.
    retry_.reset();
    attemptRunning_ = true;
    // A refresh after Ready keeps that phase, so code that looks at phase() does not see the game
    // fall back to fetching.
    if (phase_ != Phase::Ready) phase_ = Phase::Fetching;
    remoteConfig->Initialize(WhileAlive(this, [this](const RemoteConfigService::Result& result) {
        if (!result.ok) {
            EndFailedAttempt("Remote config initialization failed: " + result.error, result.error);
            return;
        }
        Log::Info("Fetching Data");
        // A build other than the one stored last bypasses the cache, so it does not start on a
        // document fetched for its predecessor.
        FetchData(HasVersionChanged());
    }));
}

// Without the override or debugMode, the service's own rule decides whether its cache is recent
// enough.
void ConfigManager::FetchData(bool overrideFetchInterval) {
    if (!HasService()) return;
    auto done = WhileAlive(this, [this](const RemoteConfigService::Result& result) { HandleFetchResults(result); });
    if (overrideFetchInterval || debugMode) {
        remoteConfig->Fetch(RemoteConfigService::kNoCache, done);
    } else {
        remoteConfig->Fetch(done);
    }
}

void ConfigManager::HandleFetchResults(const RemoteConfigService::Result& result) {
    if (!result.ok) {
        // Registered before EndFailedAttempt, because that call may raise OnConfigReady and the
        // handlers then read these defaults.
        SetBasicDefaultValues();
        EndFailedAttempt("Failed to fetch remote data.", result.error);
        return;
    }
    remoteConfig->Activate(
        WhileAlive(this, [this](const RemoteConfigService::Result& activated) { HandleActivation(activated); }));
}

void ConfigManager::HandleActivation(const RemoteConfigService::Result& result) {
    if (!result.ok) {
        SetBasicDefaultValues();
        EndFailedAttempt("Failed to activate remote data.", result.error);
        return;
    }
    // All state is settled before the event is raised, so a handler already sees Ready, an empty
    // problem and no failure count.
    attemptRunning_ = false;
    fresh_ = true;
    failedAttempts_ = 0;
    nextDelay_ = 0;
    problem_.clear();
    phase_ = Phase::Ready;
    Log::Info("Remote config ready");
    OnConfigReady.Raise();
    // Stored only after a successful activation. If the fetch fails, the old version stays and the
    // next attempt bypasses the cache again.
    SaveCurrentVersion();
}

// Ends an attempt that failed at any step. With values from an earlier activation, the first
// failure already makes the game ready. With none and attemptsBeforeDefaults at 5, failures one to
// four leave the phase at WaitingForNetwork and the fifth goes on with the defaults. Once Ready,
// later failures skip that block and do not raise OnConfigReady again.
void ConfigManager::EndFailedAttempt(std::string_view message, const std::string& reason) {
    Log::Error(message);
    attemptRunning_ = false;
    ++failedAttempts_;
    problem_ = reason.empty() ? std::string(message) : reason;
    // Once ready, the values activated then stay in force.
    if (phase_ == Phase::Fetching) phase_ = Phase::WaitingForNetwork;
    if (phase_ != Phase::Ready) {
        if (remoteConfig && remoteConfig->HasActivatedValues()) {
            ReadyWithoutFreshValues("the values activated last");
        } else if (failedAttempts_ >= attemptsBeforeDefaults) {
            SetBasicDefaultValues();
            ReadyWithoutFreshValues("the built-in defaults");
        }
    }
    // Being ready on old values or defaults does not stop the retries; fresh values do. After
    // those, a failed refresh waits for the next connection event.
    if (!fresh_) ScheduleRetry();
}

// The version check and every handler run on these values as on fetched ones; "last_version_rm" is left
// alone, so the next start of a new build still bypasses the cache.
void ConfigManager::ReadyWithoutFreshValues(const std::string& source) {
    Log::Warning("Remote config ready with " + source + " (" + problem_ + ")");
    phase_ = Phase::Ready;
    OnConfigReady.Raise();
}

// With the default settings the waits are 2, 4, 8, 16, 32, 60 and then 60 seconds. Only a
// successful activation resets nextDelay_, so an attempt started early by a connection and failing
// continues the series.
void ConfigManager::ScheduleRetry() {
    nextDelay_ = nextDelay_ <= 0 ? retryDelay : std::min(nextDelay_ * 2, maxRetryDelay);
    Log::Info("Retrying the remote config in " + DefaultText(nextDelay_) + " s");
    // Unscaled time matches the realtime wait in RetryAfter, so a paused or slowed game does not
    // distort retryIn.
    retryAt_ = platform::Time::unscaledTime + nextDelay_;
    retry_ = StartCoroutine(RetryAfter(nextDelay_));
}

platform::Routine ConfigManager::RetryAfter(float seconds) {
    co_await platform::WaitForSecondsRealtime(seconds);
    // Must come before InitializeRemoteConfig, which would otherwise stop the very coroutine that
    // is calling it.
    retry_.reset();
    // While offline no new retry is scheduled; the OnInternetConnected handler starts the next
    // attempt. Without a connection manager the retry goes ahead regardless.
    if (!connectionManager || connectionManager->isConnected) InitializeRemoteConfig();
}

std::optional<float> ConfigManager::retryIn() const {
    if (!retry_) return std::nullopt;
    // The due time can pass shortly before the coroutine resumes, hence the floor of zero.
    return static_cast<float>(std::max(0.0, retryAt_ - platform::Time::unscaledTime));
}

// The two handlers receive their defaults even when the service is missing; only the version keys
// need it.
void ConfigManager::SetBasicDefaultValues() {
    if (upgradeConfigHandler) upgradeConfigHandler->SetDefaultValues();
    if (achievementConfigHandler) achievementConfigHandler->SetDefaultValues();
    if (!HasService()) return;
    remoteConfig->SetDefaults({{std::string(kMinAllowedVersionKey), remoteConfigDefaults.min_allowed_version},
                               {std::string(kRecommendedVersionKey), remoteConfigDefaults.recommended_version}});
}

void ConfigManager::SaveCurrentVersion() {
    if (!prefs) return;
    prefs->SetString(kLastVersionKey, appVersion);
    prefs->Save();
}

bool ConfigManager::HasVersionChanged() const {
    const std::string stored =
        prefs ? prefs->GetString(kLastVersionKey, std::string(kUnrecordedVersion)) : std::string(kUnrecordedVersion);
    return stored != appVersion;
}

// The shared path of the typed getters. `read` returns an optional value and an error text; a
// missing service or an empty value logs a warning and gives the default. A value that is present
// is cast without a range check, so GetInt on 4294967297 gives 1, not the default.
template <typename T, typename Read>
T ConfigManager::ReadOrDefault(std::string_view key, T defaultValue, Read read) const {
    if (!remoteConfig) {
        WarnDefault(key, DefaultText(defaultValue), kNoService);
        return defaultValue;
    }
    const auto answer = read(*remoteConfig);
    if (!answer.value) {
        WarnDefault(key, DefaultText(defaultValue), answer.error);
        return defaultValue;
    }
    // Deliberate narrowing for GetInt (64-bit read, cut to 32 bits) and GetFloat (double to f32).
    return static_cast<T>(*answer.value);
}

// The value is always filled in here, so the default serves only when there is no service. For a
// key the service does not know, the caller gets whatever text the service returns.
std::string ConfigManager::GetString(std::string_view key, const std::string& defaultValue) const {
    return ReadOrDefault(key, defaultValue, [key](const RemoteConfigService& service) {
        return RemoteConfigService::Read<std::string>{service.GetString(key), ""};
    });
}

int32_t ConfigManager::GetInt(std::string_view key, int32_t defaultValue) const {
    return ReadOrDefault(key, defaultValue, [key](const RemoteConfigService& service) { return service.GetLong(key); });
}

double ConfigManager::GetDouble(std::string_view key, double defaultValue) const {
    return ReadOrDefault(key, defaultValue,
                         [key](const RemoteConfigService& service) { return service.GetDouble(key); });
}

float ConfigManager::GetFloat(std::string_view key, float defaultValue) const {
    return ReadOrDefault(key, defaultValue,
                         [key](const RemoteConfigService& service) { return service.GetDouble(key); });
}

bool ConfigManager::GetBool(std::string_view key, bool defaultValue) const {
    return ReadOrDefault(key, defaultValue, [key](const RemoteConfigService& service) { return service.GetBool(key); });
}

std::optional<ConfigManager::SummonButtonConfig> ConfigManager::GetSummonButtonConfig(std::string_view key) const {
    return GetConfigRecord<SummonButtonConfig>(key, "summon button config");
}

void ConfigManager::LogRecordError(std::string_view key, std::string_view what, const std::string& error) {
    Log::Error("Error retrieving " + std::string(what) + " for key " + std::string(key) + ": " + error);
}

void ReadFields(const platform::JsonReader& reader, ConfigManager::SummonButtonConfig& config) {
    reader.Read("summonAmount", config.summonAmount);
    reader.Read("summonCost", config.summonCost);
}

}  // namespace rw
