#include "core/TermsOfServicePopupManager.h"

namespace rw {

bool TermsOfServicePopupManager::HasAccepted(const platform::Prefs& prefs) {
    return prefs.GetInt(kHasAcceptedKey, 0) != 0;
}

void TermsOfServicePopupManager::Start() {
    popupPanel->SetActive(!HasAccepted(*prefs));
    acceptButton->onClick.Add(this, [this] { AcceptTerms(); });
    termsButton->onClick.Add(this, [this] { OpenTerms(); });
}

void TermsOfServicePopupManager::AcceptTerms() {
    prefs->SetInt(kHasAcceptedKey, 1);
    // Written at once: a player who accepted must not be asked again after a crash.
    prefs->Save();
    popupPanel->SetActive(false);
}

void TermsOfServicePopupManager::OpenTerms() { app->OpenURL(termsUrl); }

}  // namespace rw
