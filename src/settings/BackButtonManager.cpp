/*
 * Polls the back key each frame and spends a press on exactly one step, in a fixed order that ends
 * in the exit confirmation. The confirmation's own buttons come back here to hide it or to quit.
 */
#include "settings/BackButtonManager.h"

#include "core/GameEvents.h"
#include "platform/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Theme.h"
#include "settings/PopUpAnimationManager.h"
#include "settings/TabGroup.h"

namespace rw {

void BackButtonManager::Update() {
    if (platform::EventSystem::Instance && platform::EventSystem::Instance->GetKeyDown(platform::Key::Back)) OnBack();
}

void BackButtonManager::OnBack() {
    // Checked first, so a second back press cancels the confirmation instead of leaving the game.
    if (isExitPopupShown) {
        HideExitConfirmationPopup();
        return;
    }
    for (platform::Button* button : closeButtons) {
        // A close button inside a hidden pop-up is inactive in the hierarchy, so only open pop-ups
        // count. Raising onClick runs the same handlers as a tap.
        if (button && button->gameObject()->activeInHierarchy()) {
            button->onClick.Raise();
            return;
        }
    }
    if (tabGroup && tabGroup->selectedTab) {
        GameEvents::CloseAllTabBarMenus.Raise();
        return;
    }
    // On a phone the back key with nothing left to close leaves the game; it asks first.
    ShowExitConfirmationPopup();
}

void BackButtonManager::ShowExitConfirmationPopup() {
    // Returning before the flag is set matters: otherwise the next press would be spent on hiding
    // a pop-up that does not exist.
    if (!exitConfirmationPopup) return;
    PopUpAnimationManager::ShowPanel(*exitConfirmationPopup, true, platform::Theme::shade.a);
    isExitPopupShown = true;
}

void BackButtonManager::HideExitConfirmationPopup() {
    isExitPopupShown = false;
    if (exitConfirmationPopup) PopUpAnimationManager::HidePanel(*exitConfirmationPopup, true, true);
}

void BackButtonManager::ExitGame() {
    if (app) app->Quit();
}

}  // namespace rw
