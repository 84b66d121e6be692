/*
 * Tweens the rig's local z to one of two set positions, leaving x and y as they are.
 */
#include "settings/CameraAnimation.h"

#include "platform/Transform.h"
#include "platform/Tween.h"

namespace rw {

void CameraAnimation::MoveCameraToMenu() { MoveTo(yPosInMenu); }

void CameraAnimation::MoveCameraToGame() { MoveTo(yPosOutsideMenu); }

void CameraAnimation::MoveTo(float height) {
    platform::Transform& rig = Transform ? *Transform : transform();
    // Stops a move still under way, so that two tweens never pull on the rig; the new one starts
    // from wherever it stands.
    platform::Tween::KillTarget(&rig);
    platform::Vector3 target = rig.localPosition();
    target.z = height;
    platform::Tween::MoveLocal(rig, target, tweenDuration).SetEase(tweenEase);
}

}  // namespace rw
