/*
 * Polls the configuration state each frame and switches the notice to match, touching the object
 * and its text only on a change.
 */
#include "core/ConfigProblemNotice.h"

#include <cmath>

#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "services/ConfigManager.h"
#include "services/InternetConnectionManager.h"

namespace rw {

void ConfigProblemNotice::Update() {
    if (!configManager || !noticeUI) return;
    // With no connection manager set, the connection counts as up.
    const bool show = configManager->phase() != ConfigManager::Phase::Ready && !configManager->problem().empty() &&
                      (!connection || connection->isConnected);
    if (noticeUI->activeSelf() != show) noticeUI->SetActive(show);
    if (!show || !reasonText || !localization) return;
    const std::optional<float> wait = configManager->retryIn();
    // Rounds up, so 2.1 seconds reads as 3; no pending retry reads as 0.
    const std::string seconds = std::to_string(wait ? static_cast<int>(std::ceil(*wait)) : 0);
    std::string text = localization->Get("Popups", kBodyKey, {configManager->problem(), seconds});
    if (text != reasonText->text) reasonText->text = std::move(text);
}

}  // namespace rw
