/*
 * Start waits for the first initialization before it subscribes to locale changes, so
 * LocalizationLoaded goes out ahead of the LanguageChanged events raised here.
 */
#include "settings/LocalizationLoadChecker.h"

#include "core/GameEvents.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace rw {

void LocalizationLoadChecker::Start() {
    if (!localization) return;
    localization->WhenInitialized([this](bool) {
        platform::Log::Info("Localization is ready, proceeding with tasks...");
        GameEvents::LocalizationLoaded.Raise();
        token_ = localization->LocaleChanged().Add(
            [this] { localization->WhenInitialized([](bool) { GameEvents::LanguageChanged.Raise(); }); });
        subscribed_ = true;
    });
}

void LocalizationLoadChecker::OnDestroy() {
    // Until that first initialization completes, subscribed_ is false and there is no token to
    // remove.
    if (subscribed_ && localization) localization->LocaleChanged().Remove(token_);
}

}  // namespace rw
