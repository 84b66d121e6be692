#pragma once

namespace rw::platform {
class GameObject;
class Localization;
}  // namespace rw::platform

namespace rw {

class BackButtonManager;

// The "leave the game?" pop-up that the back key offers when nothing else is open, on a canvas of its own
// at ScreenLayers::kConfirmations under `parent`. Quit calls back->ExitGame(); Cancel hides it. Returns the
// pop-up root (inactive), which the caller gives to back->exitConfirmationPopup.
platform::GameObject* BuildExitConfirmation(platform::GameObject* parent, BackButtonManager* back,
                                            platform::Localization& localization);

}  // namespace rw
