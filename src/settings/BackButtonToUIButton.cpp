/*
 * Finds the button on its own object once at wake-up, then raises that button's click on each back
 * key press; without a button it logs one error and stays idle.
 */
#include "settings/BackButtonToUIButton.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace rw {

void BackButtonToUIButton::Awake() {
    myButton = GetComponent<platform::Button>();
    if (!myButton) platform::Log::Error("BackButtonToUIButton on \"" + gameObject()->name + "\" has no button");
}

void BackButtonToUIButton::Update() {
    if (!myButton || !platform::EventSystem::Instance) return;
    if (platform::EventSystem::Instance->GetKeyDown(platform::Key::Back)) myButton->onClick.Raise();
}

}  // namespace rw
