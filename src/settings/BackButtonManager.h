#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw::platform {
class App;
class Button;
}  // namespace rw::platform

namespace rw {

class TabGroup;

// The device back key: it closes the exit confirmation, else the first open pop-up of closeButtons (listed
// topmost first), else the open menu of the bottom bar; with nothing open it offers the exit confirmation.
class BackButtonManager : public platform::Component {
public:
    std::vector<platform::Button*> closeButtons;  // in priority order
    TabGroup* tabGroup = nullptr;                 // the bottom bar
    platform::GameObject* exitConfirmationPopup = nullptr;
    bool isExitPopupShown = false;
    platform::App* app = nullptr;  // quit by ExitGame

    void ShowExitConfirmationPopup();
    void HideExitConfirmationPopup();
    void ExitGame();

protected:
    void Update() override;

private:
    void OnBack();
};

}  // namespace rw
