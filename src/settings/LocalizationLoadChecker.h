#pragma once
#include "platform/CallbackList.h"
#include "platform/Component.h"

namespace rw::platform {
class Localization;
}

namespace rw {

// Tells the game when the string tables are ready (GameEvents::LocalizationLoaded) and, from then on,
// each time the language has changed and its tables are ready again (GameEvents::LanguageChanged).
class LocalizationLoadChecker : public platform::Component {
public:
    platform::Localization* localization = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::CallbackList<>::Token token_ = 0;
    bool subscribed_ = false;
};

}  // namespace rw
