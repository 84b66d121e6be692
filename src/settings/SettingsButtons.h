#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace rw::platform {
class App;
class Button;
}  // namespace rw::platform

namespace rw {

// The addresses behind the settings screen's links, authored in assets/data/settings.json. The chat-server
// link is the default of the remote "discord_url".
struct SettingsLinks {
    std::string discordUrl;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string supportMail;
    std::string supportMailSubject;

    // Nothing, with an "Invalid data in" line for each fault, when the file is unusable: web links must be
    // http:// or https://, the mail a plain address.
    static std::optional<SettingsLinks> Load(const std::filesystem::path& file);
};

// The link buttons of the settings screen: the players' chat server (from the remote "discord_url", hidden
// while it is empty), the privacy policy, the terms of service and a support mail. Every link goes through
// App, which opens only web links and mail to the configured support address.
class SettingsButtons : public platform::Component {
public:
    static constexpr std::string_view kDiscordUrlKey = "discord_url";

    platform::Button* discordButton = nullptr;
    platform::Button* privacyButton = nullptr;
    platform::Button* termsButton = nullptr;
    platform::Button* supportMailButton = nullptr;
    platform::App* app = nullptr;
    SettingsLinks links;

    void OpenDiscord();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();
    void OpenSupportMail();
    void CloseAllMenus();
    // The chat-server address now in force; empty without a configuration manager.
    std::string DiscordUrl() const;

protected:
    void Start() override;

private:
    void SetDefaultValues() const;
    void ShowDiscordButton();
};

}  // namespace rw
