#pragma once
#include "platform/Component.h"
#include "platform/Ease.h"

namespace rw {

// Moves the battle camera rig between its place beside an open menu and its place over the game.
// The screen's vertical is world z for the top-down camera, so the "heights" are z positions.
class CameraAnimation : public platform::Component {
public:
    platform::Transform* Transform = nullptr;  // the rig; the own transform when unset
    float yPosInMenu = 0;
    float yPosOutsideMenu = 0;
    float tweenDuration = 0.5f;
    platform::Ease tweenEase = platform::Ease::OutBack;

    void MoveCameraToMenu();
    void MoveCameraToGame();

private:
    void MoveTo(float height);
};

}  // namespace rw
