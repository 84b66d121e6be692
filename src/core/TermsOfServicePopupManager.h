#pragma once
#include <string>
#include <string_view>

#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"

namespace rw {

// The terms-of-service popup of the first launch: shown until the player accepts, which is remembered
// in the stored preferences. Every reference is required.
class TermsOfServicePopupManager : public platform::Component {
public:
    static constexpr std::string_view kHasAcceptedKey = "HasAccepted";

    platform::GameObject* popupPanel = nullptr;
    platform::Button* acceptButton = nullptr;
    // Opens the full terms in the browser.
    platform::Button* termsButton = nullptr;
    std::string termsUrl;
    platform::App* app = nullptr;
    platform::Prefs* prefs = nullptr;

    static bool HasAccepted(const platform::Prefs& prefs);
    void AcceptTerms();
    void OpenTerms();

protected:
    void Start() override;
};

}  // namespace rw
