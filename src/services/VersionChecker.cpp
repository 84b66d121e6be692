/*
 * Compares the running app's version with a minimum and a recommended one from the configuration,
 * then either stops at a prompt or lets loading begin. Awake reads the app version and Start
 * subscribes CheckVersion to the configuration's ready event, so the version is known before a
 * check runs.
 */
#include "services/VersionChecker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/Log.h"

namespace rw {
namespace {
using platform::Log;

constexpr std::string_view kStorePage = "market://details?id=";
constexpr std::string_view kUnknownVersion = "0.0.0";

void Show(platform::GameObject* screen) {
    if (screen) screen->SetActive(true);
}
}  // namespace

// "1.2" fails because its third piece is empty, and "1.2.3b" because the number stops before the
// piece ends. A part too large for int32_t fails too.
std::optional<std::array<int32_t, 3>> VersionChecker::Parse(std::string_view text) {
    std::array<int32_t, 3> parts{};
    for (int32_t& part : parts) {
        const std::string_view piece = text.substr(0, text.find('.'));
        const char* const pieceEnd = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), pieceEnd, part);
        if (piece.empty() || error != std::errc() || stop != pieceEnd) return std::nullopt;
        // The last piece has no dot after it, so min keeps the removal within the text.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return parts;
}

void VersionChecker::Awake() { currentAppVersion = platform::App::Version(); }

void VersionChecker::Start() {
    if (configManager) configManager->OnConfigReady.Add(this, [this] { CheckVersion(); });
}

void VersionChecker::CheckVersion() {
    // The fallback 0.0.0 is older than or equal to an ordinary version, so an unset key blocks
    // nobody.
    const std::string minimum =
        configManager->GetString(ConfigManager::kMinAllowedVersionKey, std::string(kUnknownVersion));
    const std::string recommended =
        configManager->GetString(ConfigManager::kRecommendedVersionKey, std::string(kUnknownVersion));
    Log::Info("Current App Version: " + currentAppVersion);
    Log::Info("Minimum Allowed Version: " + minimum);
    Log::Info("Recommended Version: " + recommended);
    if (IsOlderVersion(currentAppVersion, minimum)) {
        outcome_ = Outcome::ForceUpdate;
        Show(forceUpdatePromptUI);
        // Leaving here skips both the loading event and correctVersion.
        return;
    }
    outcome_ = IsOlderVersion(currentAppVersion, recommended) ? Outcome::UpdateAvailable : Outcome::UpToDate;
    if (outcome_ == Outcome::UpdateAvailable) Show(updateAvailableUI);
    OnGameLoadingStart.Raise();
    correctVersion = true;
}

bool VersionChecker::IsOlderVersion(std::string_view current, std::string_view compare) {
    const auto a = Parse(current);
    const auto b = Parse(compare);
    if (!a || !b) {
        Log::Warning("Cannot compare the versions \"" + std::string(current) + "\" and \"" + std::string(compare) +
                     "\"; treating it as not older");
        return false;
    }
    // Parts compare as numbers from the left, so 1.9.5 is older than 1.10.0, which a text
    // comparison would reverse.
    return *a < *b;
}

void VersionChecker::OnUpdateButtonPressed() {
    if (app) app->OpenURL(std::string(kStorePage) + app->Identifier());
}

}  // namespace rw
