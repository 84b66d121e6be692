#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/App.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "services/ConfigManager.h"

namespace rw {

// The boot scene's version gate, run on every configuration readiness: a build older than
// "min_allowed_version" shows the forced-update prompt and never lets the game load; one older than
// "recommended_version" shows the update offer and loads anyway.
class VersionChecker : public platform::Component {
public:
    enum class Outcome { NotChecked, ForceUpdate, UpdateAvailable, UpToDate };

    ConfigManager* configManager = nullptr;
    platform::GameObject* forceUpdatePromptUI = nullptr;
    platform::GameObject* updateAvailableUI = nullptr;
    platform::Event<> OnGameLoadingStart;
    // Set once the build may be played; the boot scene's start gate waits for it.
    bool correctVersion = false;
    std::string currentAppVersion;
    platform::App* app = nullptr;  // opens the store page

    void CheckVersion();
    // Versions are three dot-separated whole numbers compared part by part; a text that is not such
    // a version is never older (it is logged as a warning).
    static bool IsOlderVersion(std::string_view current, std::string_view compare);
    // "1.2.3" (further parts ignored); none for fewer than three parts or a part that is not a whole number.
    static std::optional<std::array<int32_t, 3>> Parse(std::string_view text);
    void OnUpdateButtonPressed();
    Outcome outcome() const { return outcome_; }

protected:
    void Awake() override;
    void Start() override;

private:
    Outcome outcome_ = Outcome::NotChecked;
};

}  // namespace rw
