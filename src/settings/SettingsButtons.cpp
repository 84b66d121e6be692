/*
 * Loads and checks the settings screen's links, then opens them through App when their buttons are
 * clicked. Start gives App the support address, makes the loaded chat link the remote default and
 * connects the buttons. The privacy and terms links come straight from `links`, while the chat
 * link is read from ConfigManager at each click and so follows the remote value.
 */
#include "settings/SettingsButtons.h"

#include "core/DataFile.h"
#include "core/GameEvents.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {
bool IsWebLink(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && platform::App::IsAllowedUrl(url);
}
}  // namespace

std::optional<SettingsLinks> SettingsLinks::Load(const std::filesystem::path& file) {
    std::optional<DataFile> data = DataFile::Load(file);
    if (!data) return std::nullopt;
    SettingsLinks links;
    data->Read("discordUrl", links.discordUrl);
    data->Read("privacyPolicyUrl", links.privacyPolicyUrl);
    data->Read("termsOfServiceUrl", links.termsOfServiceUrl);
    data->Read("supportMail", links.supportMail);
    data->Read("supportMailSubject", links.supportMailSubject);
    // An empty chat link is accepted because its button hides without one; the two links in the
    // loop below have no such state.
    if (!links.discordUrl.empty() && !IsWebLink(links.discordUrl)) {
        data->Fail("discordUrl", "must be empty or an http:// or https:// link");
    }
    for (const auto& [key, url] : {std::pair{"privacyPolicyUrl", &links.privacyPolicyUrl},
                                   std::pair{"termsOfServiceUrl", &links.termsOfServiceUrl}}) {
        if (!IsWebLink(*url)) data->Fail(key, "must be an http:// or https:// link");
    }
    if (!platform::App::IsMailAddress(links.supportMail)) data->Fail("supportMail", "must be a mail address");
    // A failed check above does not stop the next one, so a single load reports all the bad links
    // before the result is refused.
    if (!data->ok()) return std::nullopt;
    return links;
}

void SettingsButtons::Start() {
    if (app) app->SetMailAddress(links.supportMail);
    // The default has to be in place before ShowDiscordButton asks for the link below; otherwise
    // the button could stay hidden until OnConfigReady.
    SetDefaultValues();
    if (discordButton) {
        discordButton->gameObject()->SetActive(false);
        discordButton->onClick.Add(this, [this] { OpenDiscord(); });
    }
    if (privacyButton) privacyButton->onClick.Add(this, [this] { OpenPrivacyPolicy(); });
    if (termsButton) termsButton->onClick.Add(this, [this] { OpenTermsOfService(); });
    if (supportMailButton) supportMailButton->onClick.Add(this, [this] { OpenSupportMail(); });
    ShowDiscordButton();
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.Add(this, [this] { ShowDiscordButton(); });
}

void SettingsButtons::SetDefaultValues() const {
    if (!ConfigManager::Instance || !ConfigManager::Instance->remoteConfig) return;
    ConfigManager::Instance->remoteConfig->SetDefaults({{std::string(kDiscordUrlKey), links.discordUrl}});
}

std::string SettingsButtons::DiscordUrl() const {
    // Without a manager this is empty even when links.discordUrl is set: the authored link counts
    // only as a remote default.
    return ConfigManager::Instance ? ConfigManager::Instance->GetString(kDiscordUrlKey, "") : std::string();
}

void SettingsButtons::ShowDiscordButton() {
    if (discordButton) discordButton->gameObject()->SetActive(!DiscordUrl().empty());
}

void SettingsButtons::OpenDiscord() {
    const std::string url = DiscordUrl();
    if (!url.empty() && app) app->OpenURL(url);
}

void SettingsButtons::OpenPrivacyPolicy() {
    if (app) app->OpenURL(links.privacyPolicyUrl);
}

void SettingsButtons::OpenTermsOfService() {
    if (app) app->OpenURL(links.termsOfServiceUrl);
}

void SettingsButtons::OpenSupportMail() {
    if (!app) return;
    if (app->MailAddress().empty()) {
        platform::Log::Warning("No support mail address is set; the mail is not written");
        return;
    }
    // The version follows the subject after a space: "Help" and version "1.2" give "Help 1.2".
    app->OpenURL(
        platform::App::MailLink(app->MailAddress(), links.supportMailSubject + " " + platform::App::Version()));
}

void SettingsButtons::CloseAllMenus() { GameEvents::CloseAllTabBarMenus.Raise(); }

}  // namespace rw
